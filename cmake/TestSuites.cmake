# Read by ctest: one test per suite of a test executable, each suite in one process. Starting a
# process per case cost more than the cases themselves (the screens' QML is compiled again in every
# process), and every executable passes run whole in one process.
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
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
      set(suite ${CMAKE_MATCH_1})
    else()
      continue()
    endif()
    if(NOT suite MATCHES "^DISABLED_")
      add_test(${suite} ${executable} --gtest_filter=${suite}.*)
      set_tests_properties(${suite} PROPERTIES
        ENVIRONMENT "${environment}" TIMEOUT ${timeout} WORKING_DIRECTORY ${working_directory})
    endif()
  endforeach()
endfunction()
