// The built program on Linux, started as a user would start it: on a simulated screen, with
// a stand-in browser that notes where it was sent, in a data folder of the test's own.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/program_process.hpp"
#include "http/test_client.hpp"
#include "platform/eventually.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/sim/world.hpp"

namespace {
// None means the file could not be opened, which callers keep apart from an empty file; binary
// mode keeps the bytes as written.
std::optional<std::string> read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every path lies in this test's scratch folder, the runtime folder with the single instance's
// socket included, so programs of different tests don't find each other. `folder` must stay the
// first member, because the paths after it are built from it as they are initialised.
struct Program : testing::Test {
    ScratchFolder folder{"app-program"};
    std::filesystem::path log_file = folder.path() / "appdata" / "Brivel Hueloft" / "logs" / "brivel-hueloft.log";
    std::filesystem::path screen_file = folder.path() / "screen.json";
    std::filesystem::path browser_calls = folder.path() / "browser-calls";
    std::map<std::string, std::string> environment;

    void SetUp() override {
        // The gamma of 1.2 is what the first test expects back on the display at the end, as
        // gamma_ramp(1.2).
        std::ofstream(folder.path() / "world.json") << R"({"displays": [{"device": "\\\\.\\DISPLAY1", "gamma": 1.2}]})";
        // A browser that stays open, as a real one does, after noting its arguments.
        const auto browser = folder.path() / "browser";
        // Each start appends one line, so the file exists only once a browser was started. With
        // exec the sleep takes over the shell's process, so ending that process leaves no child
        // behind.
        std::ofstream(browser) << "#!/bin/sh\necho \"$@\" >> '" << browser_calls.string() << "'\nexec sleep 60\n";
        std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
        // This is the child's whole environment, nothing is inherited: without PATH the browser
        // script would have to find `sleep` by the shell's own default.
        environment = {
            {"PATH", "/usr/bin:/bin"},
            {"HOME", folder.str()},
            {"APPDATA", (folder.path() / "appdata").string()},
            {"XDG_CONFIG_HOME", (folder.path() / "xdg").string()},
            {"XDG_RUNTIME_DIR", (folder.path() / "run").string()},
            {"BRIVEL_BROWSER", browser.string()},
            {"BRIVEL_SIM_WORLD", (folder.path() / "world.json").string()},
            {"BRIVEL_SIM_SCREEN", screen_file.string()},
        };
        // Sanitizer settings are the exception: they are passed on if set, so an instrumented
        // program runs under the same options as the tests.
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(name)) environment[name] = value;
    }

    std::vector<std::string> log_lines() {
        std::vector<std::string> lines;
        std::istringstream in(read_text(log_file).value_or(""));
        // The stamp "YYYY-MM-DD HH:MM:SS " takes 10 + 1 + 8 + 1 = 20 bytes. A missing log gives no
        // lines, while a line shorter than the stamp would make substr throw.
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(20));
        return lines;
    }
    // A file not written yet reads as JSON null, on which contains() is false, so the screen can
    // be polled from the moment the program starts.
    nlohmann::json screen() { return nlohmann::json::parse(read_text(screen_file).value_or("null")); }
};

uint16_t port_of(const std::string& address_line) {
    const auto colon = address_line.rfind(':');
    return static_cast<uint16_t>(std::stoi(address_line.substr(colon + 1)));
}

nlohmann::json ramp_json(const Ramp& ramp) {
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& channel : ramp) channels.push_back(channel);
    return channels;
}
}  // namespace

TEST_F(Program, ASecondStartHandsOverAndTheFirstShowsItsWindowAndPutsTheScreenBackAtTheEnd) {
    ProgramProcess first(BRIVEL_EXE, {"--tray"}, environment);
    ASSERT_TRUE(first.started());
    // The port is known only from this line, so the test waits for it before it can talk to the
    // page.
    const auto address = first.line_starting("Brivel Hueloft: http://127.0.0.1:");
    ASSERT_TRUE(address) << first.output();
    const uint16_t port = port_of(*address);
    EXPECT_EQ(*address, "Brivel Hueloft: http://127.0.0.1:" + std::to_string(port) + "/");
    // The look must be on the screen before the snapshot below is taken; otherwise the first
    // instance could change the file while the second start is being judged.
    ASSERT_TRUE(eventually([&] { return screen().contains("colorEffect") && !screen()["colorEffect"].is_null(); }))
        << "the first look reaches the screen";
    EXPECT_FALSE(std::filesystem::exists(browser_calls)) << "started for the tray, it shows no window";

    const auto screen_before = read_text(screen_file);
    ProgramProcess second(BRIVEL_EXE, {"--tray"}, environment);
    ASSERT_TRUE(second.started());
    // exit_code() also reads the rest of the output, so it has to come before the comparison of
    // the whole text.
    EXPECT_EQ(second.exit_code(), 0);
    EXPECT_EQ(second.output(), "Brivel Hueloft is running already: it brings its window forward.\n")
        << "the second start starts no page host";
    EXPECT_EQ(read_text(screen_file), screen_before) << "the second start leaves the running one's screen alone";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "run" / "app.brivel.hueloft.sock"))
        << "the single instance lives in the runtime folder";

    const std::string app_address = "--app=http://127.0.0.1:" + std::to_string(port) + "/";
    // The second process may be gone before the first has acted on the handover, hence the
    // polling. The window shows although both were started with "--tray".
    EXPECT_TRUE(eventually([&] { return read_text(browser_calls).value_or("").find(app_address) != std::string::npos; }))
        << "the first instance shows its window: " << read_text(browser_calls).value_or("(no browser started)");

    // The page holds the invoke key; neither the output nor the log does.
    const auto page = test_http::ask(
        port, "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n");
    ASSERT_EQ(page.status, 200);
    const std::string marker = "__BRIVEL_SHELL__ = {\"key\": \"";
    const auto at = page.body.find(marker);
    ASSERT_NE(at, std::string::npos) << page.body;
    // The first 20 characters after the marker are what is searched for in the output and the log.
    const std::string key = page.body.substr(at + marker.size(), 20);

    // The program is ended before the search, so that output() holds everything it printed and the
    // log is complete.
    first.signal(SIGTERM);
    EXPECT_EQ(first.exit_code(), 0);
    EXPECT_EQ(first.output().find(key), std::string::npos);
    EXPECT_EQ(read_text(log_file).value_or("").find(key), std::string::npos);

    const auto lines = log_lines();
    // Both starts share one data folder, so a count of one shows that the second wrote no start
    // line.
    EXPECT_EQ(std::ranges::count(lines, "start v1.0.0"), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit: colors and vibrance restored");
    const auto shown = screen();
    // No colour effect and the ramp from world.json: the screen is as it was before the first
    // start.
    EXPECT_TRUE(shown["colorEffect"].is_null());
    EXPECT_EQ(shown["displays"][0]["ramp"], ramp_json(gamma_ramp(1.2)));
}

TEST_F(Program, AfterItsAddressItSaysWhatToDoNextAndWhereItKeepsThings) {
    ProgramProcess program(BRIVEL_EXE, {"--tray"}, environment);
    ASSERT_TRUE(program.started());
    // line_starting() answers only once the line's newline has arrived, so the text compared below
    // ends in a complete line.
    ASSERT_TRUE(program.line_starting("Settings are kept in ")) << program.output();
    const std::string data = (folder.path() / "appdata" / "Brivel Hueloft").string();
    const auto at = program.output().find("Brivel Hueloft: http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << program.output();
    // Skips the address line, whose port differs from run to run, and keeps what follows its
    // newline.
    const std::string after_address = program.output().substr(program.output().find('\n', at) + 1);
    EXPECT_EQ(after_address,
              "Open that address in a browser if no window opened. Ctrl+C ends Brivel Hueloft and puts the screen back.\n"
              "Settings are kept in " + data + "/config.json, the log in " + data + "/logs/brivel-hueloft.log.\n");
    EXPECT_FALSE(std::filesystem::exists(data + "/config.tmp"))
        << "the look whether settings can be written leaves nothing behind";
    // SIGINT is what Ctrl+C sends in a terminal, the way out the text above promises.
    program.signal(SIGINT);
    EXPECT_EQ(program.exit_code(), 0);
}

TEST_F(Program, ADataFolderThatCannotBeWrittenIsSaidToKeepTheSettingsOnlyUntilTheEnd) {
    struct Case {
        std::string name;
        std::filesystem::path appdata;
        bool logged;
    };
    std::ofstream(folder.path() / "a file") << "not a folder";
    // A folder where the settings' temporary file goes: the log can be written, the settings not.
    std::filesystem::create_directories(folder.path() / "appdata" / "Brivel Hueloft" / "config.tmp" / "taken");
    // In the first case no folder can be made below a plain file, so there is no log either. In
    // the second, `config.tmp` is a folder with something in it, so it can be neither opened for
    // writing nor removed as a file. The order matters: `log_lines()` reads the log below
    // "appdata", which only the second case writes.
    const Case cases[] = {
        {"a file in place of the folder", folder.path() / "a file", false},
        {"the settings' temporary file taken", folder.path() / "appdata", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto changed = environment;
        changed["APPDATA"] = c.appdata.string();
        ProgramProcess program(BRIVEL_EXE, {"--tray"}, changed);
        ASSERT_TRUE(program.started());
        const std::string line = "Settings can't be written to " + (c.appdata / "Brivel Hueloft").string() +
                                 ": they are kept only until the program ends.";
        // The short prefix matches the good message as well as the bad one, so a wrong message
        // shows up in the next comparison at once instead of after the full wait.
        ASSERT_TRUE(program.line_starting("Settings ")) << program.output();
        // Finds the same line again in the output already read, without waiting.
        EXPECT_EQ(program.line_starting("Settings "), line);
        EXPECT_EQ(std::ranges::count(log_lines(), line), c.logged ? 1 : 0);
        program.signal(SIGTERM);
        EXPECT_EQ(program.exit_code(), 0);
    }
}

TEST_F(Program, AStartThatCannotBeMadeSaysSoOnItsOutputAndInTheLog) {
    struct Case {
        std::string name;
        std::map<std::string, std::string> changes;
        std::string output;
        bool logged;
    };
    const Case cases[] = {
        {"a bad page port", {{"BRIVEL_PAGE_PORT", "port"}},
         "Brivel Hueloft couldn't start: BRIVEL_PAGE_PORT must be a port number from 1 to 65535, not \"port\".\n", true},
        // The world is what the log would be written through.
        {"a broken world file", {{"BRIVEL_SIM_WORLD", (folder.path() / "broken.json").string()}},
         "Brivel Hueloft couldn't start: BRIVEL_SIM_WORLD " + (folder.path() / "broken.json").string() +
             ": displays[0]: needs a \"device\"\n",
         false},
    };
    // The table above holds only the path; the file has to exist before the first program runs.
    // Its one display lacks the "device" the message asks for.
    std::ofstream(folder.path() / "broken.json") << R"({"displays": [{}]})";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto changed = environment;
        for (const auto& [name, value] : c.changes) changed[name] = value;
        // The log of the case before would otherwise still be there and break the check that
        // nothing was logged.
        std::filesystem::remove_all(folder.path() / "appdata");
        ProgramProcess program(BRIVEL_EXE, {}, changed);
        ASSERT_TRUE(program.started());
        EXPECT_EQ(program.exit_code(), 1);
        EXPECT_EQ(program.output(), c.output);
        if (c.logged) {
            ASSERT_FALSE(log_lines().empty());
            // The log has the sentence without the line end that the output carries.
            EXPECT_EQ(log_lines().back() + "\n", c.output);
        } else {
            EXPECT_FALSE(std::filesystem::exists(log_file));
        }
    }
}

TEST_F(Program, ADataFolderThatCannotBeWrittenOrIsTooLongForASocketStillRuns) {
    std::ofstream(folder.path() / "a file") << "not a folder";
    // A name of 120 characters is by itself longer than the 108 bytes Linux allows for a socket's
    // path.
    const std::string long_folder = (folder.path() / std::string(120, 'd')).string();
    for (const std::string& appdata : {(folder.path() / "a file").string(), long_folder}) {
        SCOPED_TRACE(appdata);
        auto changed = environment;
        changed["APPDATA"] = appdata;
        ProgramProcess program(BRIVEL_EXE, {"--tray"}, changed);
        ASSERT_TRUE(program.started());
        const auto address = program.line_starting("Brivel Hueloft: http://127.0.0.1:");
        ASSERT_TRUE(address) << program.output();
        const uint16_t port = port_of(*address);
        // An answered request shows that the program really serves its page, not only that it
        // printed an address.
        const auto asked = test_http::ask(
            port, "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(asked.status, 200);
        program.signal(SIGTERM);
        EXPECT_EQ(program.exit_code(), 0);
    }
}
#endif
