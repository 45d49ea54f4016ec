#!/usr/bin/env bash
# LeakSanitizer with the project's suppressions: a program that frees its
# picture passes, one that forgets it is reported, with the game's loader in
# the report. (Runs in the sanitizer build only.)
set -uo pipefail
build="$1" supp="$2"
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
failures=0
out="$(cd "$build" && ./kerbwick-leak-fixture 2>&1)"; rc=$?
if [ $rc -eq 0 ] && ! grep -q "leaked" <<<"$out"; then echo "ok   nothing forgotten, nothing reported"
else echo "FAIL nothing forgotten but: rc $rc: $out"; failures=$((failures + 1)); fi
out="$(cd "$build" && ./kerbwick-leak-fixture leak 2>&1)"; rc=$?
if [ $rc -ne 0 ] && grep -q "byte(s) leaked" <<<"$out" && grep -q "load_image" <<<"$out"; then
  echo "ok   a forgotten picture is reported: $(grep 'SUMMARY' <<<"$out")"
else echo "FAIL a forgotten picture went unseen: rc $rc: $out"; failures=$((failures + 1)); fi
[ $failures -eq 0 ]
