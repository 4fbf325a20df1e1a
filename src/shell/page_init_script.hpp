// The shell's init script: what the page host puts into the page entry so that the page
// knows it runs inside the shell, with which invoke key and in which window.
#pragma once
#include <string>
#include <string_view>

// <script>window.__BRIVEL_SHELL__ = {"key": ..., "label": ...}</script>, the texts written
// as JSON strings that cannot end the script element early.
std::string init_script(std::string_view key, std::string_view label);

// The page with the init script put before its first <script> tag, so that it runs before
// the page's own scripts; else before </head>; else at the very start.
std::string with_init_script(std::string_view html, std::string_view key, std::string_view label);
