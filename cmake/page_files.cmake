# The page's built files (ui/dist), compressed with Brotli at build time and embedded into
# the shell as the table behind embedded_page_files(). No page build yet: an empty table.
set(BRIVEL_PAGE_DIST ${PROJECT_SOURCE_DIR}/ui/dist)
set(page_files_dir ${CMAKE_BINARY_DIR}/page_files)
set(page_files_table ${page_files_dir}/page_files_table.cpp)

file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS ${BRIVEL_PAGE_DIST}/*)
list(SORT page_sources)
if(page_sources)
  find_program(BRIVEL_BROTLI brotli REQUIRED)
endif()

set(page_compressed)
set(page_manifest "")
foreach(source IN LISTS page_sources)
  file(RELATIVE_PATH relative ${BRIVEL_PAGE_DIST} ${source})
  set(compressed ${page_files_dir}/brotli/${relative}.br)
  get_filename_component(compressed_dir ${compressed} DIRECTORY)
  # --no-copy-stat: the output takes the time it was made, not its source's, so a build with
  # nothing changed finds it newer than its source and leaves it be.
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed_dir}
    COMMAND ${BRIVEL_BROTLI} --quality=11 --force --no-copy-stat --output=${compressed} ${source}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND page_compressed ${compressed})
  string(APPEND page_manifest "${relative}\n")
endforeach()

# The list of files, rewritten only when it changes, so that a file removed from the page
# build leaves the table too.
set(page_manifest_file ${page_files_dir}/manifest.txt)
file(CONFIGURE OUTPUT ${page_manifest_file} CONTENT "@page_manifest@" @ONLY)

add_custom_command(OUTPUT ${page_files_table}
  COMMAND ${CMAKE_COMMAND}
    -DDIST=${BRIVEL_PAGE_DIST} -DCOMPRESSED=${page_files_dir}/brotli
    -DMANIFEST=${page_manifest_file} -DOUTPUT=${page_files_table}
    -P ${PROJECT_SOURCE_DIR}/tools/embed-page-files.cmake
  DEPENDS ${page_sources} ${page_compressed} ${page_manifest_file}
    ${PROJECT_SOURCE_DIR}/tools/embed-page-files.cmake
  COMMENT "Embedding the page files"
  VERBATIM)

add_library(brivel_page_files STATIC ${page_files_table})
target_include_directories(brivel_page_files PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(brivel_page_files PRIVATE brivel_options)
# The files are string literals far past the length that ISO C++ promises to take. Set on
# the source, so that it comes after -Wpedantic, which would turn it back on for clang.
set_source_files_properties(${page_files_table} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)

get_target_property(shell_type brivel_shell TYPE)
if(shell_type STREQUAL "INTERFACE_LIBRARY")
  target_link_libraries(brivel_shell INTERFACE brivel_page_files)
else()
  target_link_libraries(brivel_shell PUBLIC brivel_page_files)
endif()
