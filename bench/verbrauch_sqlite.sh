#!/usr/bin/env bash
# Reference of the entry "verbrauch": the consumption window's query of the refuellings over the trip with
# the most Diesel refuellings, first to last full tank, in the sqlite3 shell, every row printed. The shell's
# own timer takes the query alone; prints "bench_ns <nanoseconds>".
set -euo pipefail
db="$1"
auswahl="$(sqlite3 -separator '|' "$db" "SELECT tblereignis.reise_id_f, \
  MIN(CASE WHEN tbltanken.tank_voll = 'Ja' THEN tblereignis.erg_dat_von END), \
  MAX(CASE WHEN tbltanken.tank_voll = 'Ja' THEN tblereignis.erg_dat_von END) FROM tblereignis \
  INNER JOIN tbltanken ON tbltanken.tank_id = tblereignis.tank_id_f \
  INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f \
  WHERE tblereignis.reisekost_id_f = 6 AND tbltanken.tankKat_id_f = 1 \
  GROUP BY tblereignis.reise_id_f ORDER BY COUNT(*) DESC, tblereignis.reise_id_f LIMIT 1")"
IFS='|' read -r reise von bis <<<"$auswahl"
[ -n "$reise" ] || { echo "verbrauch_sqlite.sh: keine Diesel-Tankungen" >&2; exit 1; }

# The window binds every value as text; so does the query here. The shell times statements it reads as
# input, not those given as arguments.
sqlite3 "$db" <<SQL | awk '/^Run Time: real / { printf "bench_ns %.0f\n", $4 * 1e9; gefunden = 1 } END { exit !gefunden }'
.timer on
SELECT tblereignis.erg_id, tblereignis.reise_id_f, tbltanken.tankKat_id_f, tblereignis.kost_id_f,
  tblereignis.tank_id_f, tblereignis.erg_dat_von, tblereignis.erg_km, tbltanken.tank_mengeLiter, tbltanken.tank_voll,
  tblkosten.kost_betragEuro, tbltanken.tank_kostenLuecke, tbltanken.tank_reiheNeustart
  FROM tblereignis LEFT JOIN tblkosten ON tblkosten.kost_id = tblereignis.kost_id_f
  INNER JOIN tbltanken ON tbltanken.tank_id = tblereignis.tank_id_f
  WHERE tblereignis.reise_id_f = '$reise' AND tblereignis.reisekost_id_f = '6' AND tbltanken.tankKat_id_f = '1'
  AND tblereignis.erg_dat_von BETWEEN '$von' AND '$bis' ORDER BY tblereignis.erg_dat_von, tblereignis.erg_id;
SQL
