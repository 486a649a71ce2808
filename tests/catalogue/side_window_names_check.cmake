# A SideWindow value left out of namesSideWindow must stop the build in every
# configuration, not only where warnings are errors: kSideWindowCount counts
# only the named windows, and the windows' tables are indexed by it.
# Compiles catalogue/side_window.h as it is (it must build) and with one value
# added to the enum alone (it must not), with the project's warnings and no
# -Werror.
#   cmake -DCOMPILER=c++ -DSOURCE_DIR=<checkout> -P side_window_names_check.cmake
file(READ "${SOURCE_DIR}/catalogue/side_window.h" header)
string(FIND "${header}" "enum class SideWindow" enum_start)
string(SUBSTRING "${header}" ${enum_start} -1 enum_on)
string(FIND "${enum_on}" "\n};" enum_length)
if(enum_start EQUAL -1 OR enum_length EQUAL -1)
  message(FATAL_ERROR "no SideWindow enum in catalogue/side_window.h")
endif()
math(EXPR enum_end "${enum_start} + ${enum_length}")
string(SUBSTRING "${header}" 0 ${enum_end} before)
string(SUBSTRING "${header}" ${enum_end} -1 after)

set(work "${CMAKE_CURRENT_BINARY_DIR}/side_window_names")
file(MAKE_DIRECTORY "${work}/as_it_is/catalogue" "${work}/one_added/catalogue")
file(WRITE "${work}/as_it_is/catalogue/side_window.h" "${header}")
file(WRITE "${work}/one_added/catalogue/side_window.h" "${before}\n    AddedButNotNamed,${after}")
file(WRITE "${work}/use.cpp" "#include \"catalogue/side_window.h\"\nstatic_assert(mernix::kSideWindowCount > 1);\nint main() {}\n")

foreach(variant as_it_is one_added)
  execute_process(
    COMMAND "${COMPILER}" -std=c++20 -Wall -Wextra -Wpedantic -fsyntax-only -I "${work}/${variant}" "${work}/use.cpp"
    RESULT_VARIABLE status_${variant} OUTPUT_VARIABLE out_${variant} ERROR_VARIABLE out_${variant})
endforeach()
if(NOT status_as_it_is EQUAL 0)
  message(FATAL_ERROR "catalogue/side_window.h as it is does not build:\n${out_as_it_is}")
endif()
if(status_one_added EQUAL 0)
  message(FATAL_ERROR "a SideWindow value left out of namesSideWindow still builds:\n${out_one_added}")
endif()
if(NOT out_one_added MATCHES "AddedButNotNamed")
  message(FATAL_ERROR "the build stopped, but not at the value left out:\n${out_one_added}")
endif()
message(STATUS "the value left out stops the build:\n${out_one_added}")
