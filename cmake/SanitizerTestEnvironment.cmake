# Read by ctest in a sanitizer build (-DFORTFALL_SANITIZE=ON) before it starts the tests: every
# test runs with these options unless the caller set the variable.
#   ASan: report leaks at exit, catch use of a function's stack after it returned and static
#         initialisation order faults, and abort at the first report.
#   UBSan: print the stack of a report (the build already stops at the first one).
if(NOT DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS}
      "detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1")
endif()
if(NOT DEFINED ENV{UBSAN_OPTIONS})
  set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
endif()
