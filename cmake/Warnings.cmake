# Warnings are errors in our own code; outside headers come in as system headers.
function(tivora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
