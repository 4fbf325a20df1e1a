# Third-party code: nlohmann-json (header only) and GoogleTest, both from Debian's packages.

if(CMAKE_CROSSCOMPILING)
  # Expose only the nlohmann folder to the cross compiler: the whole system include folder
  # would put the host's C library headers ahead of mingw's own.
  set(BRIVEL_JSON_INCLUDE ${CMAKE_BINARY_DIR}/deps/include)
  file(MAKE_DIRECTORY ${BRIVEL_JSON_INCLUDE})
  file(CREATE_LINK /usr/include/nlohmann ${BRIVEL_JSON_INCLUDE}/nlohmann SYMBOLIC)
  add_library(brivel_json INTERFACE)
  target_include_directories(brivel_json SYSTEM INTERFACE ${BRIVEL_JSON_INCLUDE})

  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(BRIVEL_GTEST GTest::gtest GTest::gmock)
  set(BRIVEL_GTEST_MAIN GTest::gtest_main)
else()
  find_package(nlohmann_json 3.10 REQUIRED)
  add_library(brivel_json INTERFACE)
  target_link_libraries(brivel_json INTERFACE nlohmann_json::nlohmann_json)

  find_package(GTest REQUIRED)
  set(BRIVEL_GTEST GTest::gtest GTest::gmock)
  set(BRIVEL_GTEST_MAIN GTest::gtest_main)
endif()
