# Configures the project without its tests and benchmarks where the packages that only they use
# cannot be found: the configuration must not look for them. ctest runs it with -P, given
# SOURCE_DIR, WORK_DIR and GENERATOR.
set(packages_for_tests_and_benchmarks ZLIB Qt6HttpServer Qt6Test Qt6QuickTest GTest benchmark)
set(hidden_packages "")
foreach(package IN LISTS packages_for_tests_and_benchmarks)
  list(APPEND hidden_packages -DCMAKE_DISABLE_FIND_PACKAGE_${package}=ON)
endforeach()

# pkg-config as it is, but without libuuid, which only a benchmark links.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(pkg_config ${WORK_DIR}/pkg-config-without-uuid)
file(WRITE ${pkg_config} "#!/bin/sh\ncase \" $* \" in *\" uuid \"*) exit 1;; esac\nexec pkg-config \"$@\"\n")
file(CHMOD ${pkg_config} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DTIVORA_BUILD_TESTS=OFF -DTIVORA_BUILD_BENCH=OFF ${hidden_packages} -DPKG_CONFIG_EXECUTABLE=${pkg_config}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "A build without tests and benchmarks looks for what only they use:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
