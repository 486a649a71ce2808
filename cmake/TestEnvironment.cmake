# Every test runs through run-test-in-own-home.sh, which gives it a home,
# XDG folders, TMPDIR and working folder of its own, made fresh for each run
# and removed after it. Register tests with these functions, never with a
# bare add_test: the test "tests.EveryTestRunsInItsOwnHome" fails on any test
# that does not go through the launcher.
set(MERNIX_TEST_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/run-test-in-own-home.sh)

# add_test(NAME name COMMAND command...) run in a home of its own, which is
# also its working folder. A target's file is named $<TARGET_FILE:target>:
# after the launcher, a bare target name is not looked up.
function(mernix_add_test)
  cmake_parse_arguments(T "" "NAME" "COMMAND" ${ARGN})
  add_test(NAME ${T_NAME} COMMAND ${MERNIX_TEST_LAUNCHER} ${T_COMMAND})
endfunction()

# A program whose cases gtest_discover_tests registers: the launcher runs the
# listing of its cases and every case. CMake 3.29 has a property for exactly
# this; before it, gtest_discover_tests takes the emulator property.
function(mernix_run_tests_in_own_home target)
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
    set_property(TARGET ${target} PROPERTY TEST_LAUNCHER ${MERNIX_TEST_LAUNCHER})
  else()
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${MERNIX_TEST_LAUNCHER})
  endif()
endfunction()
