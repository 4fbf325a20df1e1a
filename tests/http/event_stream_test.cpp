/*
 * Checks the exact bytes `event_stream_message` builds for a named event.
 */
#include <gtest/gtest.h>

#include "http/event_stream.hpp"

namespace {

TEST(EventStream, OneDataLineForEachLineOfTheData) {
    struct Case {
        const char* data;
        const char* want;
    };
    // CR LF counts as one line end and a lone CR as another, so `a\r\nb\rc\n` gives a, b, c and a
    // last empty data line.
    const Case cases[] = {
        {R"({"on":true})", "event: active\ndata: {\"on\":true}\n\n"},
        {"", "event: active\ndata: \n\n"},
        {"a\nb", "event: active\ndata: a\ndata: b\n\n"},
        {"a\r\nb\rc\n", "event: active\ndata: a\ndata: b\ndata: c\ndata: \n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(event_stream_message("active", c.data), c.want);
    }
}

}  // namespace
