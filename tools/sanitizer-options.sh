# Sourced by the scripts that run sanitized programs: every report stops the program with a
# failure, leaks are checked at exit, and only the leaks listed in tools/lsan.supp pass.
tools_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$tools_folder/lsan.supp:print_suppressions=0
