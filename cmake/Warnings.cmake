# Warnings are shown in our own code (outside headers come in as system headers). They stop the build
# only where TIVORA_WARNINGS_AS_ERRORS is on, as scripts/test and scripts/bench set it:
# another compiler or library version may warn where ours does not, and should not stop a packager.
option(TIVORA_WARNINGS_AS_ERRORS "Stop the build at a warning of the compiler or of qmllint" OFF)

function(tivora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${TIVORA_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
