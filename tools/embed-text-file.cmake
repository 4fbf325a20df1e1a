# Writes a C++ source that gives one file's bytes as a std::string_view from the function
# NAME, declared in the header HEADER. Run as `cmake -DINPUT=... -DOUTPUT=... -DNAME=...
# -DHEADER=... -P embed-text-file.cmake`.
include(${CMAKE_CURRENT_LIST_DIR}/bytes-literal.cmake)

bytes_literal("${INPUT}" bytes)
file(SIZE "${INPUT}" size)
get_filename_component(source_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new"
  "// Made by tools/embed-text-file.cmake from ${source_name}.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace {\nconstexpr char bytes[] =\n        ${bytes};\n}  // namespace\n\n"
  "std::string_view ${NAME}() { return {bytes, ${size}}; }\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
