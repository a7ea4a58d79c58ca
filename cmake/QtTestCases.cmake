# Run by ctest before the tests (TEST_INCLUDE_FILES): registers one test per
# Qt Test function of an executable, and one per data row of a data-driven
# function, so that the cases of a long executable run in parallel.
# Set by the caller: QM530_CMAKE, QM530_TEST_NAME, QM530_TEST_EXE, QM530_TEST_TIMEOUT.
if(NOT EXISTS "${QM530_TEST_EXE}")
  add_test("${QM530_TEST_NAME}_NOT_BUILT" "${QM530_TEST_NAME}_NOT_BUILT")
  return()
endif()
execute_process(
  COMMAND "${QM530_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "${QM530_TEST_EXE}" -datatags
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status EQUAL 0)
  # A listing that fails shows up as a failing test, never as no tests.
  add_test("${QM530_TEST_NAME}" "${QM530_TEST_EXE}")
  set_tests_properties("${QM530_TEST_NAME}" PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT "${QM530_TEST_TIMEOUT}")
  return()
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # "Class function" or "Class function data tag"
  if(NOT line MATCHES "^[^ ]+ ([A-Za-z_][A-Za-z0-9_]*)( (.*))?$")
    continue()
  endif()
  set(function "${CMAKE_MATCH_1}")
  set(tag "${CMAKE_MATCH_3}")
  if(tag STREQUAL "")
    set(name "${QM530_TEST_NAME}.${function}")
    set(argument "${function}")
  else()
    set(name "${QM530_TEST_NAME}.${function}:${tag}")
    set(argument "${function}:${tag}")
  endif()
  add_test("${name}" "${QM530_TEST_EXE}" "${argument}")
  set_tests_properties("${name}" PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT "${QM530_TEST_TIMEOUT}")
endforeach()
