// The page that a phone opens from the link: one self-contained UTF-8 document, markup,
// style and script together, edited as control_page.html and embedded at build time.
#pragma once
#include <string_view>

std::string_view phone_control_page();
