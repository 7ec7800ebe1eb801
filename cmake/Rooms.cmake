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

# One GoogleTest binary per room: every .cpp under tests/<folder>.
function(quib_room_tests folder room)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${folder}_tests ${srcs})
  target_link_libraries(${folder}_tests PRIVATE ${room} ${T_DEPS} quib_test_support GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QUIB_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
