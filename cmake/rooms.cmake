# brivel_room(<room> DEPS <targets>...)
# Builds src/<room>/*.cpp into the library brivel_<room> and tests/<room>/*.cpp into the
# test program test_<room>. A room without sources (only headers, or none yet) is an
# interface library, so the rooms after it can name it all the same.
#
# The platform room is src/platform/*.cpp plus, for Windows, win32/*.cpp, and for Linux,
# posix/*.cpp (the real machine) with sim/*.cpp (the simulated one, which the Linux program
# runs on). The simulated machine is portable: the Windows build compiles it too, into
# brivel_sim, so that every test program runs under Wine as well.
function(brivel_room room)
  cmake_parse_arguments(ROOM "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${room}/*.cpp)
  if(room STREQUAL "platform")
    if(WIN32)
      file(GLOB platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/win32/*.cpp)
    else()
      file(GLOB platform_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/platform/posix/*.cpp ${PROJECT_SOURCE_DIR}/src/platform/sim/*.cpp)
    endif()
    list(APPEND sources ${platform_sources})
  endif()

  if(sources)
    add_library(brivel_${room} STATIC ${sources})
    target_include_directories(brivel_${room} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(brivel_${room} PUBLIC ${ROOM_DEPS} brivel_options)
    if(room STREQUAL "platform" AND WIN32)
      target_link_libraries(brivel_${room} PUBLIC ${BRIVEL_WIN32_LIBS})
    endif()
  else()
    add_library(brivel_${room} INTERFACE)
    target_include_directories(brivel_${room} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(brivel_${room} INTERFACE ${ROOM_DEPS} brivel_options)
  endif()

  if(room STREQUAL "platform" AND WIN32)
    file(GLOB sim_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sim/*.cpp)
    add_library(brivel_sim STATIC ${sim_sources})
    target_link_libraries(brivel_sim PUBLIC brivel_platform)
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${room}/*.cpp)
  if(tests)
    add_executable(test_${room} ${tests})
    target_include_directories(test_${room} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${room} PRIVATE brivel_${room} ${BRIVEL_GTEST} ${BRIVEL_GTEST_MAIN})
    if(WIN32)
      target_link_libraries(test_${room} PRIVATE brivel_sim)
    endif()
    add_test(NAME ${room} COMMAND test_${room})
    set_tests_properties(${room} PROPERTIES TIMEOUT 600)
  endif()
endfunction()
