#!/usr/bin/env bash
# scripts/planted-faults.sh [BUILD]: takes out, one at a time, each guard of
# the saved values (the checksum, the ranges, the agreements, the checks of
# the values beside the fields, the street's length, the caps of the counts
# that only grow, the end of the black seconds), rebuilds, and requires the
# test named beside it to fail; then puts the guard back. Prints one line a
# guard and fails when a guard can be taken out with its test still
# passing. It edits the sources in place and restores them on any exit, so
# run it on a clean tree. Not part of ctest: each guard is a rebuild (some
# minutes in all).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cd "$root"
if ! git diff --quiet -- src tests; then
    echo "planted-faults: the tree has changes; commit or stash them first" >&2
    exit 2
fi
restore() { git checkout -q -- src tests; }
trap restore EXIT

unit() { (cd "$build" && ./kerbwick-unit --gtest_filter="$1" >/dev/null 2>&1); }
scenario() { (cd "$build" && ./kerbwick-scenario "$root/$1" >/dev/null 2>&1); }
mutated() { (cd "$build" && ./kerbwick-mutated-saves 200 1 >/dev/null 2>&1); }
rebuild() { cmake --build "$build" -j"${JOBS:-6}" --target kerbwick-unit kerbwick-scenario kerbwick-mutated-saves >/dev/null 2>&1; }

missed=0
# fault NAME FILE GUARD PLANTED TEST...: the text GUARD in FILE becomes
# PLANTED, and TEST must then fail.
fault() {
    local name="$1" file="$2" guard="$3" planted="$4"
    shift 4
    if ! grep -qF -- "$guard" "$file"; then
        echo "NOT FOUND  $name: the guard is no longer in $file"
        missed=1
        return
    fi
    GUARD="$guard" PLANTED="$planted" python3 -c '
import os, sys
p = sys.argv[1]
s = open(p).read()
open(p, "w").write(s.replace(os.environ["GUARD"], os.environ["PLANTED"], 1))
' "$file"
    if ! rebuild; then
        echo "NO BUILD   $name"
        missed=1
    elif "$@"; then
        echo "MISSED     $name: $* still passes without it"
        missed=1
    else
        echo "caught     $name: $* fails without it"
    fi
    git checkout -q -- "$file"
}

save=src/record/save_file.cpp
fault "the checksum" $save 'if (crc32(body, 0) != get_u32(bytes, 12)) return' 'if (false) return' unit 'SaveFile.*'
fault "every field's range" $save 'return number_in_range(f, number) ? "" : " out of range";' 'return "";' unit 'SaveFile.*'
fault "every field's range, in play" $save 'return number_in_range(f, number) ? "" : " out of range";' 'return "";' mutated
fault "one field's range (energy)" $save 'if (!f.saved) continue;' 'if (!f.saved || std::string(f.name) == "energy") continue;' unit 'SaveFile.*'
fault "the agreements" $save 'std::string odd = first_disagreement(play);' 'std::string odd;' unit 'SaveFile.*'
fault "the numbers beside the fields" $save 'return std::string("damaged (") + n.name + " out of range)";' 'continue;' unit 'SaveFile.*'
fault "the pixels' check" $save '!pixels_whole(it->second.bytes)' 'false' unit 'SaveFile.*'
fault "the caption's words" $save '!plain_words(caption->second)' 'false' unit 'SaveFile.*'
fault "the street's length" src/session/saves.cpp 'if (!street.empty()) return street;' '(void)street;' mutated
fault "the cap of the money" src/status/clock.cpp 'add_money(g, g.daily_income);' 'g.money += g.daily_income;' \
    scenario tests/scenarios/status/long_game_counts.txt
fault "the cap of the days" src/status/clock.cpp '        count_a_day(g);' '        g.day_number += 1;' \
    scenario tests/scenarios/status/long_game_counts.txt
fault "the warning's wrap" src/status/tell.cpp 'if (++told.warning_beat >= WARNING_BEAT_WRAP) told.warning_beat = 0;' \
    '++told.warning_beat;' scenario tests/scenarios/status/long_game_counts.txt
fault "the end of the black seconds" src/loop/main_loop.cpp 'if (!plat_end_requested()) make_it_blank(g.screen);' \
    'make_it_blank(g.screen);' mutated

rebuild
exit $missed
