# Writes the C++ table of the page files: for each file in MANIFEST (paths relative to
# DIST, one a line) its key "/<path>", its bytes, and its Brotli form from
# COMPRESSED/<path>.br. Run as `cmake -DDIST=... -DCOMPRESSED=... -DMANIFEST=... -DOUTPUT=...
# -P embed-page-files.cmake`, so that the cross build needs no tool built for the host.

include(${CMAKE_CURRENT_LIST_DIR}/bytes-literal.cmake)

# A key as it stands when it holds only characters that need no escape, else escaped.
function(text_literal text out)
  if(text MATCHES "^[A-Za-z0-9._/@+-]*$")
    set(${out} "\"${text}\"" PARENT_SCOPE)
    return()
  endif()
  string(HEX "${text}" hex)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" hex "${hex}")
  set(${out} "\"${hex}\"" PARENT_SCOPE)
endfunction()

file(READ "${MANIFEST}" files)
string(REGEX REPLACE "\n$" "" files "${files}")
string(REPLACE "\n" ";" files "${files}")
set(arrays "")
set(entries "")
set(index 0)
foreach(relative IN LISTS files)
  file(SIZE "${DIST}/${relative}" plain_size)
  file(SIZE "${COMPRESSED}/${relative}.br" brotli_size)
  bytes_literal("${DIST}/${relative}" plain)
  bytes_literal("${COMPRESSED}/${relative}.br" brotli)
  text_literal("/${relative}" key)
  string(APPEND arrays "constexpr char plain_${index}[] =\n        ${plain};\n")
  string(APPEND arrays "constexpr char brotli_${index}[] =\n        ${brotli};\n")
  string(APPEND entries
    "    {${key}, {plain_${index}, ${plain_size}}, {brotli_${index}, ${brotli_size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

if(index EQUAL 0)
  set(table "PageFiles embedded_page_files() { return {}; }\n")
else()
  set(table "namespace {\n${arrays}\n")
  string(APPEND table "constexpr PageFile files[] = {\n${entries}};\n}  // namespace\n\n")
  string(APPEND table "PageFiles embedded_page_files() { return files; }\n")
endif()

file(WRITE "${OUTPUT}.new"
  "// Made by tools/embed-page-files.cmake from the page's build output.\n"
  "#include \"shell/page_files.hpp\"\n\n"
  "${table}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
