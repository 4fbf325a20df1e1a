# brivel_room(<room> [DEPS <rooms>...])
# Builds src/<room>/*.cpp into the library brivel_<room> and tests/<room>/*.cpp into the
# test program test_<room>. A room without sources (only headers, or none yet) is an
# interface library, so the rooms after it can name it all the same. Rooms are declared
# bottom up, each after the rooms it uses (DEPS). Every room may use the JSON library.
#
# A room sees only itself and the rooms below it. Its sources are compiled against a folder
# of its own, rooms/<room>/ in the build tree, which holds a link to each of those rooms and
# nothing else, so an #include of a room above it, or of one it does not name, fails to
# compile. Of the platform, the rooms above it see only the seam (the headers at the top of
# src/platform/), never its sim/, posix/ or win32/ parts. A room passes on its libraries but
# not what it sees: what links a room from outside the rooms (a test, a benchmark, the
# program's entry) sees the whole of src/.
#
# The platform room is src/platform/*.cpp plus, for Windows, win32/*.cpp, and for Linux,
# posix/*.cpp (the real machine) with sim/*.cpp (the simulated one, which the Linux program
# runs on) and sim/world/*.cpp (the readers of the world file that sets it up). The simulated
# machine is portable: the Windows build compiles it too, into brivel_sim, so that every test
# program runs under Wine as well.

# The folder of links through which `target` sees `rooms`.
function(brivel_room_view target rooms)
  set(view ${CMAKE_BINARY_DIR}/rooms/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(seen IN LISTS rooms)
    if(seen STREQUAL "platform" AND NOT target STREQUAL "platform")
      file(MAKE_DIRECTORY ${view}/platform)
      file(GLOB seam CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.hpp)
      foreach(header IN LISTS seam)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${view}/platform/${name} SYMBOLIC)
      endforeach()
    else()
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${seen} ${view}/${seen} SYMBOLIC)
    endif()
  endforeach()
  set(BRIVEL_ROOM_VIEW ${view} PARENT_SCOPE)
endfunction()

function(brivel_room room)
  cmake_parse_arguments(ROOM "" "" "DEPS" ${ARGN})
  set(seen ${room})
  set(dep_targets)
  foreach(dep IN LISTS ROOM_DEPS)
    get_property(below GLOBAL PROPERTY BRIVEL_ROOM_SEES_${dep})
    if(NOT below)
      message(FATAL_ERROR "The room ${room} names ${dep}, which is not declared before it.")
    endif()
    list(APPEND seen ${below})
    list(APPEND dep_targets $<LINK_ONLY:brivel_${dep}>)
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set_property(GLOBAL PROPERTY BRIVEL_ROOM_SEES_${room} ${seen})
  brivel_room_view(${room} "${seen}")

  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${room}/*.cpp)
  set(sim_globs ${PROJECT_SOURCE_DIR}/src/platform/sim/*.cpp ${PROJECT_SOURCE_DIR}/src/platform/sim/world/*.cpp)
  if(room STREQUAL "platform")
    if(WIN32)
      file(GLOB platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/win32/*.cpp)
    else()
      file(GLOB platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/posix/*.cpp ${sim_globs})
    endif()
    list(APPEND sources ${platform_sources})
  endif()

  if(sources)
    add_library(brivel_${room} STATIC ${sources})
    target_include_directories(brivel_${room} PRIVATE ${BRIVEL_ROOM_VIEW} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(brivel_${room} PUBLIC ${dep_targets} brivel_json brivel_options)
    if(room STREQUAL "platform" AND WIN32)
      target_link_libraries(brivel_${room} PUBLIC ${BRIVEL_WIN32_LIBS})
    endif()
  else()
    add_library(brivel_${room} INTERFACE)
    target_include_directories(brivel_${room} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(brivel_${room} INTERFACE ${dep_targets} brivel_json brivel_options)
  endif()

  if(room STREQUAL "platform" AND WIN32)
    file(GLOB sim_sources CONFIGURE_DEPENDS ${sim_globs})
    add_library(brivel_sim STATIC ${sim_sources})
    target_include_directories(brivel_sim PRIVATE ${BRIVEL_ROOM_VIEW})
    target_link_libraries(brivel_sim PUBLIC brivel_platform)
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${room}/*.cpp)
  if(tests)
    add_executable(test_${room} ${tests})
    target_include_directories(test_${room} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${room} PRIVATE brivel_${room} ${BRIVEL_GTEST} ${BRIVEL_GTEST_MAIN})
    if(WIN32)
      target_link_libraries(test_${room} PRIVATE brivel_sim)
    endif()
    add_test(NAME ${room} COMMAND test_${room})
    set_tests_properties(${room} PROPERTIES TIMEOUT 600)
  endif()
endfunction()
