/*
 * Records each requested run and, when the chosen ending lets the tool work, carries out the
 * registry write that the command line asks for. The text passes through words_of and
 * read_reg_add, and only a fully understood command reaches the registry. The ending and the
 * recorded calls share one guard, so a run notes its call and picks up its ending in a single
 * step.
 */
#include "platform/sim/elevated_runner.hpp"

#include <charconv>
#include <optional>

namespace {

// The words of a command line: split at blanks, a double-quoted stretch kept whole.
std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, in_word = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote begins a word by itself, so a pair of quotes with nothing between them gives
            // an empty word instead of none, and the word count stays right.
            in_word = true;
        } else if (c == ' ' && !quoted) {
            if (in_word) words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // grows in it.
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(std::move(word));
    return words;
}

struct RegAdd {
    RegistryRoot root;
    std::string key;
    std::string name;
    uint32_t number;
};

// reg.exe's `add <root>\<key> /v <name> /t REG_DWORD /d <number> /f`, the one form it knows.
std::optional<RegAdd> read_reg_add(std::string_view tool, std::string_view parameters) {
    if (tool != "reg.exe") return std::nullopt;
    const auto words = words_of(parameters);
    if (words.size() != 9 || words[0] != "add" || words[2] != "/v" || words[4] != "/t" || words[5] != "REG_DWORD" ||
        words[6] != "/d" || words[8] != "/f")
        return std::nullopt;
    RegAdd add;
    const std::string_view place = words[1];
    if (place.starts_with("HKLM\\")) add.root = RegistryRoot::local_machine;
    else if (place.starts_with("HKCU\\")) add.root = RegistryRoot::current_user;
    else return std::nullopt;
    // Both accepted prefixes are five characters long: "HKLM\SOFTWARE\X" leaves "SOFTWARE\X".
    add.key = place.substr(5);
    add.name = words[3];
    const std::string& number = words[7];
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), add.number);
    // The whole word has to be a decimal number that fits 32 bits: "0x10" stops at the x, "-1" has
    // no valid start and "4294967296" overflows, so each is refused.
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return add;
}

}  // namespace

SimElevatedRunner::SimElevatedRunner(std::shared_ptr<SimRegistry> registry, ElevatedRun ending)
    : registry_(std::move(registry)), runs_(Runs{ending, {}}) {}

void SimElevatedRunner::end_runs_with(ElevatedRun ending) {
    runs_.with([&](Runs& runs) { runs.ending = ending; });
}

std::vector<SimElevatedRunner::Call> SimElevatedRunner::calls() {
    return runs_.with([](const Runs& runs) { return runs.calls; });
}

ElevatedRun SimElevatedRunner::run_system_tool(std::string_view tool, std::string_view parameters, uint32_t wait_ms) {
    const ElevatedRun ending = runs_.with([&](Runs& runs) {
        runs.calls.push_back({std::string(tool), std::string(parameters), wait_ms});
        return runs.ending;
    });
    if (ending.outcome == ElevatedRun::Outcome::refused) return ending;
    // A run without a process handle has no exit code to judge, so it counts as working. A
    // finished run with code 5, say, leaves the registry as it was and returns that code.
    const bool works = ending.outcome == ElevatedRun::Outcome::no_process || ending.exit_code == 0 ||
                       ending.exit_code == still_active_exit_code;
    if (!works) return ending;
    const auto add = read_reg_add(tool, parameters);
    // A command line reg.exe doesn't understand ends it with its failure code.
    if (!add) return ending.outcome == ElevatedRun::Outcome::waited ? ElevatedRun{ending.outcome, 1} : ending;
    registry_->set_value(add->root, add->key, add->name, dword_value(add->number));
    return ending;
}
