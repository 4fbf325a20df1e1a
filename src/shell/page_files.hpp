// The page's built files, embedded in the program at build time; the page host serves
// them from this table only, never from disk.
#pragma once
#include <span>
#include <string_view>

struct PageFile {
    std::string_view path;    // the key: the file's path under the page's root, "/index.html"
    std::string_view plain;   // the file's bytes
    std::string_view brotli;  // the same bytes compressed with Brotli
};

using PageFiles = std::span<const PageFile>;

// The table built from the page's build output; empty when the page was not built.
PageFiles embedded_page_files();

// The entry whose key is exactly `key` (case counts); null when there is none.
const PageFile* find_page_file(PageFiles files, std::string_view key);

// The entry that a request path is answered with: the path without one trailing "/",
// percent-decoded, without one leading "/" ("" means "index.html"), with "\" read as "/",
// tried as it is, then with ".html", then with "/index.html", and last "index.html"
// itself, so that every path the table lacks gets the page entry. A path whose escapes
// cannot be decoded gets the page entry too. Null only when the table has no page entry.
const PageFile* resolve_page_file(PageFiles files, std::string_view request_path);

// The Content-Type for a file by its extension; application/octet-stream for one unknown.
std::string_view page_content_type(std::string_view path);
