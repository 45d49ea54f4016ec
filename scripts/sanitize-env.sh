# Sourced by the scripts that run the sanitizer build's tests
# (scripts/sanitize-tests.sh, scripts/two-core-proof.sh); $root is the
# source folder.
# Whole stacks for every allocation, so that the leak suppressions can name
# the system libraries' functions rather than whole libraries.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
# the end-to-end tests' deadlines, for an exit that checks the heap for leaks
export KERBWICK_E2E_SLOW=10
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
