#!/usr/bin/env bash
# Reference for table cases: runs the SQL statements read from standard input in the sqlite3 shell on
# DATENBANK and prints the shell's own run time of them, added up, as "bench_ns <nanoseconds>". Like a
# case of kavi_bench it times the work inside a running program on an open file: the statements and
# writing their rows as text (to /dev/null), not the shell's start. The shell's timer counts milliseconds.
#
#   "$KAVI_BENCH" --sql FALL | bash bench/sqlite3_messen.sh "$KAVI_DB"
set -euo pipefail
db="${1:?Aufruf: sqlite3_messen.sh DATENBANK < ANWEISUNGEN}"
anweisungen="$(cat)"
if [ -z "$anweisungen" ]; then
    echo "sqlite3_messen.sh: keine Anweisungen" >&2
    exit 1
fi
ausgabe="$(printf '.timer on\n.output /dev/null\n%s\n' "$anweisungen" | sqlite3 -batch -bail "$db")"
# "Run Time: real 0.019 user 0.014249 sys 0.005277", one line per statement.
awk '/^Run Time: real / { s += $4; n++ }
     END { if (!n) { print "sqlite3_messen.sh: sqlite3 meldete keine Laufzeit" > "/dev/stderr"; exit 1 }
           printf "bench_ns %.0f\n", s * 1e9 }' <<<"$ausgabe"
