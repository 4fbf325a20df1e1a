# Bytes as a C++ string literal of \x escapes, 64 bytes a line: every byte is escaped, so
# no character after an escape can be read as part of it.
function(bytes_literal file out)
  file(READ "${file}" hex HEX)
  string(REPEAT "." 128 line)
  string(REGEX REPLACE "(${line})" "\\1\"\n        \"" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" hex "${hex}")
  set(${out} "\"${hex}\"" PARENT_SCOPE)
endfunction()
