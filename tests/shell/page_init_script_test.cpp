/*
 * Compares whole pages and whole script texts: with_init_script() has to put its element ahead of
 * what the page runs itself, and init_script() has to write both texts so that they stay inside
 * their quotes.
 */
#include <gtest/gtest.h>

#include "shell/page_init_script.hpp"

namespace {

TEST(PageInitScript, GoesBeforeThePagesOwnScripts) {
    const std::string script = R"(<script>window.__BRIVEL_SHELL__ = {"key": "k", "label": "main"}</script>)";
    struct Case {
        const char* page;
        std::string want;
    };
    // In order: before the first of two scripts, before a tag in capitals, before the closing head
    // tag of a page without scripts, and at the very front without a head.
    const Case cases[] = {
        {"<head><title>t</title><script src=a></script><script src=b></script></head>",
         "<head><title>t</title>" + script + "<script src=a></script><script src=b></script></head>"},
        {"<head><SCRIPT src=a></SCRIPT></head>", "<head>" + script + "<SCRIPT src=a></SCRIPT></head>"},
        {"<head><link rel=stylesheet></HEAD><body></body>", "<head><link rel=stylesheet>" + script + "</HEAD><body></body>"},
        {"<p>no head</p>", script + "<p>no head</p>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(with_init_script(c.page, "k", "main"), c.want);
    }
}

TEST(PageInitScript, TextsCannotEndTheScriptEarly) {
    EXPECT_EQ(init_script("a\"b\\</script><!--&>", "crosshair"),
              R"(<script>window.__BRIVEL_SHELL__ = {"key": "a\"b\\\u003c/script\u003e\u003c!--\u0026\u003e", )"
              R"("label": "crosshair"}</script>)");
}

}  // namespace
