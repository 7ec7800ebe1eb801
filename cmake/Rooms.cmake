# A room is one static library made of every .cpp under its folder, so adding a
# file never needs a CMake edit. A room without sources yet is an interface target.
function(quib_room name)
  cmake_parse_arguments(R "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC quib_flags ${R_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE quib_flags ${R_DEPS})
  endif()
endfunction()

# Links a room whole: types that join a registry at static initialisation live in objects nothing
# else references, which a plain static link would drop.
function(quib_link_whole target room)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${room}>")
endfunction()

# One GoogleTest binary per room: every .cpp under tests/<folder>. WHOLE links the room as the
# executable does (quib_link_whole).
function(quib_room_tests folder room)
  cmake_parse_arguments(T "WHOLE" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${folder}_tests ${srcs})
  if(T_WHOLE)
    quib_link_whole(${folder}_tests ${room})
  else()
    target_link_libraries(${folder}_tests PRIVATE ${room})
  endif()
  target_link_libraries(${folder}_tests PRIVATE ${T_DEPS} quib_test_support GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QUIB_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
