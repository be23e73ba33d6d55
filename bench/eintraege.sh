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

# The windows' tables against the sqlite3 shell: `kavi_bench --sql FALL` notes the statements that filled
# the case's timed tables (with the bound values written in), and the shell runs exactly these on the same
# file, timed by its own timer like a case (without its start and opening the file).
eintrag reisekosten "Reisekostenfenster, größte Vivar" "3" \
    intern '"$KAVI_BENCH" reisekosten' \
    intern '"$KAVI_BENCH" --sql reisekosten | bash bench/sqlite3_messen.sh "$KAVI_DB"'

eintrag abfragen "Abfragen Tagestrips+Kosten, größte Vivar" "3" \
    intern '"$KAVI_BENCH" abfragen' \
    intern '"$KAVI_BENCH" --sql abfragen | bash bench/sqlite3_messen.sh "$KAVI_DB"'

# The reference reads the rows of the day-trip table, photo and text lists included, of the same trip.
eintrag tagestrip "Tagestrip-Fenster: größte Vivar samt Tabelle" "3" \
    prozess '"$KAVI_BENCH" tagestrip' \
    prozess 'sqlite3 "$KAVI_DB" "SELECT e.erg_id, e.reise_id_f, e.ort_id_f, e.trip_id_f, e.foto_id_f,
        r.reise_bezeichnung, e.erg_dat_von, t.trip_startKm, t.trip_zielKm, t.trip_tagesKm, t.trip_gesamtKm,
        t.trip_von, t.trip_bis, o.ort_bezeichnung, o.ort_lat, o.ort_lon, o.ort_hoehe, o.ort_navDatei,
        t.trip_bemerkungen, t.wetter_allg, t.wetter_bem, t.wetter_min, t.wetter_max, f.foto_liste, f.foto_texte
        FROM tblereignis e JOIN tblreise r ON r.reise_id = e.reise_id_f JOIN tblorte o ON o.ort_id = e.ort_id_f
        JOIN tblreisetagestrip t ON t.trip_id = e.trip_id_f LEFT JOIN tblfotos f ON f.foto_id = e.foto_id_f
        WHERE e.reise_id_f = (SELECT reise_id_f FROM tblereignis WHERE trip_id_f IS NOT NULL
        GROUP BY reise_id_f ORDER BY COUNT(*) DESC, reise_id_f LIMIT 1) ORDER BY e.erg_id"'

eintrag verbrauch "Verbrauch der größten Vivar (Diesel) rechnen" "3" \
    intern '"$KAVI_BENCH" verbrauch' \
    intern 'bash bench/verbrauch_sqlite.sh "$KAVI_DB"'

# The refuelling window's three tables for all trips (no trip chosen), as the window reads them.
KAVI_TANKEN_KOPF="SELECT tblereignis.erg_id, tblereignis.reise_id_f, tblereignis.ort_id_f, tblereignis.kost_id_f, \
tblereignis.tank_id_f, tblreise.reise_bezeichnung, tblereignis.erg_dat_von, tblereignis.erg_km, tbltanken.tank_mengeLiter"
KAVI_TANKEN_JOINS="FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f \
LEFT JOIN tblkosten ON tblkosten.kost_id = tblereignis.kost_id_f INNER JOIN tbltanken ON tbltanken.tank_id = tblereignis.tank_id_f"
KAVI_TANKEN_FOLGE="ORDER BY tblereignis.erg_dat_von, tblereignis.erg_id"
export KAVI_TANKEN_SQL="$KAVI_TANKEN_KOPF, tbltanken.tank_voll, tblkosten.kost_betragEuro, tbltankenkategorie.tankKat_bez, \
tblereignis.erg_bemerkungen, tbltanken.tank_kostenLuecke, tbltanken.tank_reiheNeustart $KAVI_TANKEN_JOINS \
INNER JOIN tbltankenkategorie ON tbltankenkategorie.tankKat_id = tbltanken.tankKat_id_f \
WHERE tbltanken.tankKat_id_f != 3 AND tbltanken.tankKat_id_f != 4 $KAVI_TANKEN_FOLGE;
$KAVI_TANKEN_KOPF, tbltanken.tank_mengeKg, tbltanken.tank_voll, tblkosten.kost_betragEuro, tblereignis.erg_bemerkungen, \
tbltanken.tank_kostenLuecke $KAVI_TANKEN_JOINS WHERE tbltanken.tankKat_id_f = 3 $KAVI_TANKEN_FOLGE;
$KAVI_TANKEN_KOPF, tbltanken.tank_voll, tblkosten.kost_betragEuro, tblereignis.erg_bemerkungen, \
tbltanken.tank_kostenLuecke, tbltanken.tank_reiheNeustart $KAVI_TANKEN_JOINS WHERE tbltanken.tankKat_id_f = 4 $KAVI_TANKEN_FOLGE;"

# Ours: the window built on the journal until it is visible, all refuellings of all trips in its tables.
# Reference: the same three queries in the sqlite3 shell, its run timed from start to end.
eintrag tanken "Tankfenster mit allen Vivars öffnen" "3" \
    intern '"$KAVI_BENCH" tanken' \
    intern 'a=$EPOCHREALTIME; sqlite3 "$KAVI_DB" "$KAVI_TANKEN_SQL" >/dev/null || exit 1; b=$EPOCHREALTIME; echo "bench_ns $(( (${b/./} - ${a/./}) * 1000 ))"'

# The export of the trip whose events name the most files, by the export worker on its own thread behind the
# progress dialog, against cp of the same file lists into empty folders (the lists are read untimed).
eintrag export "Export: Dateien der größten Vivar" "1,1" \
    intern '"$KAVI_BENCH" export' \
    intern '"$KAVI_BENCH" export_cp'
