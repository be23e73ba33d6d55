# Benchmark entries, read by bench/run.sh and run in this order. One call of `eintrag` per entry:
#
#   eintrag NAME "was gemessen wird" ZIEL  ART_UNSER 'BEFEHL_UNSER'  ART_REFERENZ 'BEFEHL_REFERENZ'
#
# ZIEL   highest acceptable ratio ours/reference, with a decimal comma ("1,5"), or "-" for none.
# ART    prozess: the wall-clock time of the whole command, from its start to its end;
#        intern:  the command measures itself and prints a line "bench_ns <nanoseconds>" (a case of
#                 kavi_bench, see bench/kavi_bench.cpp).
# BEFEHL a bash command line, in single quotes so that the variables below are expanded when it runs.
#        Its output is discarded except the bench_ns line; a non-zero exit code fails the entry.
#
# Every command runs with HOME and XDG_* pointing at a fresh copy of the default sample journal, under the
# chosen platform (QT_QPA_PLATFORM), with these variables:
#   $KAVI         the program (Release build)          $KAVI_BENCH   the case runner kavi_bench
#   $KAVI_LEER    the bare Qt Widgets window           $KAVI_WURZEL  the data root (…/Kavi-Vivar)
#   $KAVI_DB      the journal's database file          sqlite3, cp -a and the like for references
#
# Both commands of an entry must time the same kind of thing: a process against a process, or a case of
# kavi_bench against another case (for a table, e.g. the window against `"$KAVI_BENCH" sql 'SELECT …'`).

eintrag start "Programmstart bis sichtbare Startseite" "1,5" \
    prozess 'KAVI_BENCH_STARTSEITE_BEENDEN=1 "$KAVI"' \
    prozess '"$KAVI_LEER"'

eintrag startseite "Startseite bauen und zeigen (im Prozess)" "-" \
    intern '"$KAVI_BENCH" startseite' \
    intern '"$KAVI_BENCH" leeres_fenster'

# Backup and restore of the journal (database and photos) against cp -a of the same files on the same disk.
# The worker runs on its own thread behind the progress dialog, as in the backup window.
eintrag backup "Backup: Datenbank und PDF-Ordner" "1,1" \
    intern '"$KAVI_BENCH" backup' \
    intern '"$KAVI_BENCH" backup_cp'

eintrag restore "Restore: bereitlegen, prüfen, tauschen" "1,2" \
    intern '"$KAVI_BENCH" restore' \
    intern '"$KAVI_BENCH" restore_cp'
