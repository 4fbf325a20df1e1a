#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/page_files.hpp"

namespace {

TEST(PageFiles, ContentTypeByExtension) {
    struct Case {
        const char* path;
        const char* type;
    };
    const Case cases[] = {
        {"/index.html", "text/html; charset=utf-8"},
        {"/assets/index-GK7ktW34.js", "text/javascript; charset=utf-8"},
        {"/assets/index-Ciq20-Us.css", "text/css; charset=utf-8"},
        {"/assets/logo-B9_2oMbH.svg", "image/svg+xml"},
        {"/icons/icon.PNG", "image/png"},
        {"/assets/font.woff2", "font/woff2"},
        {"/data.json", "application/json"},
        {"/README", "application/octet-stream"},
        {"/a.b/file", "application/octet-stream"},
        {"/archive.tar.zst", "application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(page_content_type(c.path), c.type);
    }
}

// The embedded table is whatever the page build left; what holds for any build is checked.
TEST(PageFiles, EmbeddedTableIsKeyedByAbsolutePaths) {
    const PageFiles files = embedded_page_files();
    std::set<std::string_view> keys;
    for (const PageFile& file : files) {
        SCOPED_TRACE(std::string(file.path));
        EXPECT_TRUE(file.path.starts_with('/'));
        EXPECT_TRUE(keys.insert(file.path).second);
        if (!file.plain.empty()) {
            EXPECT_FALSE(file.brotli.empty());
        }
    }
    if (!files.empty()) {
        const PageFile* page = find_page_file(files, "/index.html");
        ASSERT_NE(page, nullptr);
        EXPECT_NE(page->plain.find("<html"), std::string_view::npos);
    }
}

}  // namespace
