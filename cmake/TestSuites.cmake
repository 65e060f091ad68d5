# Read by ctest: one test per suite of a test executable, each suite in one process. Starting a
# process per case cost more than the cases themselves (the screens' QML is compiled again in every
# process), and every executable passes run whole in one process. A parameterized suite runs one
# process per test, so that its many cases do not run on one core at the end of the run.
function(tivora_add_test_suites executable working_directory environment timeout)
  execute_process(COMMAND env ${environment} ${executable} --gtest_list_tests
    WORKING_DIRECTORY ${working_directory} OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
  get_filename_component(name ${executable} NAME)
  if(NOT status EQUAL 0)
    # Listed as a failing test rather than left out.
    add_test(${name}_lists_its_tests ${executable} --gtest_list_tests)
    return()
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(filters "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
      set(suite ${CMAKE_MATCH_1})
      if(suite MATCHES "^DISABLED_")
        set(suite "")
      elseif(NOT suite MATCHES "/")
        list(APPEND filters ${suite}.*)
      endif()
    elseif(suite MATCHES "/" AND line MATCHES "^  ([^ /]+)/")
      list(APPEND filters ${suite}.${CMAKE_MATCH_1}/*)
    elseif(suite MATCHES "/" AND line MATCHES "^  ")
      # A typed suite: its parameter is in the suite's name.
      list(APPEND filters ${suite}.*)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES filters)
  foreach(filter IN LISTS filters)
    string(REGEX REPLACE "\\.\\*$|/\\*$" "" test ${filter})
    add_test(${test} ${executable} --gtest_filter=${filter})
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "${environment}" TIMEOUT ${timeout} WORKING_DIRECTORY ${working_directory})
  endforeach()
endfunction()
