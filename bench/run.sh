#!/usr/bin/env bash
# Benchmark harness of Kavi-Vivar (timings never go into the tests). Builds a Release build in build-bench,
# makes the default sample journal once (kept there, made again when the generator or the seed changes),
# and runs every entry of bench/eintraege.sh N times, ours and the reference in turn, on a fresh copy of
# that journal. Prints per entry: what was timed, our median, the reference's median, ours/reference, the
# target. See bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
ARGUMENTE=("$@")

LAEUFE=5
PLATTFORM=offscreen
NUR=""
XVFB=0
FOTOGROESSE=klein
BAU=build-bench

hilfe() {
    cat <<'TEXT'
Aufruf: bash bench/run.sh [-n LAEUFE] [--nur NAME] [--xvfb] [--fotogroesse GROESSE]
  -n, --laeufe N  gezählte Läufe je Eintrag und Seite (Standard 5; dazu ein Aufwärmlauf)
  --nur NAME      nur den Eintrag NAME messen
  --xvfb          unter einem X-Server (xvfb-run, Plattform xcb) statt der Plattform offscreen
  --fotogroesse G Fotos des Beispieljournals: klein (Standard), gross (4000x3000, je etwa 1-3 MB)
                  oder BREITExHOEHE; jede Größe hat ihr eigenes Journal
TEXT
}

while [ $# -gt 0 ]; do
    case "$1" in
        -n | --laeufe) LAEUFE="${2:-}"; shift 2 || { hilfe >&2; exit 2; } ;;
        --nur) NUR="${2:-}"; shift 2 || { hilfe >&2; exit 2; } ;;
        --xvfb) XVFB=1; shift ;;
        --fotogroesse) FOTOGROESSE="${2:-}"; shift 2 || { hilfe >&2; exit 2; } ;;
        -h | --help) hilfe; exit 0 ;;
        *) echo "run.sh: unbekannte Option: $1" >&2; hilfe >&2; exit 2 ;;
    esac
done
if ! [[ "$FOTOGROESSE" =~ ^(klein|gross|[0-9]+x[0-9]+)$ ]]; then
    echo "run.sh: --fotogroesse erwartet klein, gross oder BREITExHOEHE" >&2
    exit 2
fi
if ! [[ "$LAEUFE" =~ ^[1-9][0-9]*$ ]]; then
    echo "run.sh: -n erwartet eine positive ganze Zahl" >&2
    exit 2
fi

# One X server for the whole run, so that its start is timed nowhere.
if [ "$XVFB" = 1 ]; then
    if [ -z "${KAVI_BENCH_IM_XVFB:-}" ]; then
        command -v xvfb-run >/dev/null || { echo "run.sh: xvfb-run fehlt (bash scripts/setup.sh)" >&2; exit 2; }
        exec env KAVI_BENCH_IM_XVFB=1 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "${ARGUMENTE[@]}"
    fi
    PLATTFORM=xcb
fi

echo "== Release-Build in $BAU"
cmake -S . -B "$BAU" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVI_BENCH=ON >/dev/null
cmake --build "$BAU" --target kavi kavi_beispieljournal kavi_bench kavi_bench_leer | tail -n 1

# ---- The default sample journal, made once per generator and seed ----
JOURNAL="$BAU/bench-daten/journal"
[ "$FOTOGROESSE" = klein ] || JOURNAL="$JOURNAL-$FOTOGROESSE"
stempel="$(sha256sum "$BAU/kavi_beispieljournal" "$BAU/seed/kavi_reise.db" | cut -d' ' -f1 | tr '\n' ' ')"
if [ ! -f "$JOURNAL.stempel" ] || [ "$(cat "$JOURNAL.stempel")" != "$stempel" ] \
    || [ ! -f "$JOURNAL/Kavi-Vivar/kavi_reise.db" ]; then
    echo "== Beispieljournal wird erzeugt"
    rm -rf "$JOURNAL" "$JOURNAL.stempel" "$JOURNAL.info"
    mkdir -p "$(dirname "$JOURNAL")"
    "$BAU/kavi_beispieljournal" --fotogroesse "$FOTOGROESSE" "$JOURNAL/Kavi-Vivar" | tee "$JOURNAL.info"
    echo "$stempel" >"$JOURNAL.stempel"
else
    echo "== Beispieljournal aus $JOURNAL"
    cat "$JOURNAL.info"
fi

# ---- A fresh copy for this run; HOME and XDG_* point into it ----
LAUF="$(pwd)/$BAU/bench-daten/lauf"
rm -rf "$LAUF"
mkdir -p "$LAUF/home" "$LAUF/config" "$LAUF/cache" "$LAUF/daten"
mkdir -m 700 "$LAUF/runtime"
cp -a "$JOURNAL/Kavi-Vivar" "$LAUF/daten/"
export HOME="$LAUF/home" XDG_CONFIG_HOME="$LAUF/config" XDG_CACHE_HOME="$LAUF/cache"
export XDG_DATA_HOME="$LAUF/daten" XDG_RUNTIME_DIR="$LAUF/runtime"
export QT_QPA_PLATFORM="$PLATTFORM"
export KAVI="$(pwd)/$BAU/kavi" KAVI_BENCH="$(pwd)/$BAU/kavi_bench" KAVI_LEER="$(pwd)/$BAU/kavi_bench_leer"
export KAVI_WURZEL="$XDG_DATA_HOME/Kavi-Vivar"
export KAVI_DB="$KAVI_WURZEL/kavi_reise.db"

# ---- Entries ----
E_NAME=() E_WAS=() E_ZIEL=() E_ART_U=() E_BEFEHL_U=() E_ART_R=() E_BEFEHL_R=()
eintrag() {
    if [ $# -ne 7 ]; then
        echo "run.sh: eintrag $1: sieben Angaben erwartet, $# erhalten" >&2
        exit 2
    fi
    E_NAME+=("$1") E_WAS+=("$2") E_ZIEL+=("$3") E_ART_U+=("$4") E_BEFEHL_U+=("$5") E_ART_R+=("$6") E_BEFEHL_R+=("$7")
}
# shellcheck source=bench/eintraege.sh
source bench/eintraege.sh

# One run; prints the time in microseconds, fails when the command fails.
messen() {
    local art="$1" befehl="$2" t0 t1 ausgabe ns
    case "$art" in
        prozess)
            t0=$EPOCHREALTIME
            timeout 120 bash -c "$befehl" >/dev/null 2>&1 || return 1
            t1=$EPOCHREALTIME
            echo $((${t1/./} - ${t0/./}))
            ;;
        intern)
            ausgabe="$(timeout 120 bash -c "$befehl" 2>/dev/null)" || return 1
            ns="$(sed -n 's/^bench_ns \([0-9][0-9]*\)$/\1/p' <<<"$ausgabe")"
            [ -n "$ns" ] || return 1
            echo $((ns / 1000))
            ;;
        *) echo "run.sh: unbekannte Art $art" >&2; return 1 ;;
    esac
}

median() { sort -n | awk '{ w[NR] = $1 } END { if (NR % 2) print w[(NR + 1) / 2]; else print (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }
komma() { tr '.' ','; }

echo "== $LAEUFE Läufe je Seite (abwechselnd, nach einem Aufwärmlauf), Plattform $PLATTFORM, $(nproc) Kerne"
printf '%-46s %14s %14s %11s %8s\n' "Was" "unser Median" "Referenz" "Verhältnis" "Ziel"
fehlgeschlagen=0
for i in "${!E_NAME[@]}"; do
    [ -z "$NUR" ] || [ "$NUR" = "${E_NAME[$i]}" ] || continue
    unser=() referenz=() ok=1
    for ((lauf = 0; lauf <= LAEUFE; ++lauf)); do
        # Alternating order, so that drifting machine load hits both sides alike.
        for seite in $(if ((lauf % 2)); then echo r u; else echo u r; fi); do
            if [ "$seite" = u ]; then
                t="$(messen "${E_ART_U[$i]}" "${E_BEFEHL_U[$i]}")" || { ok=0; break 2; }
                ((lauf == 0)) || unser+=("$t")
            else
                t="$(messen "${E_ART_R[$i]}" "${E_BEFEHL_R[$i]}")" || { ok=0; break 2; }
                ((lauf == 0)) || referenz+=("$t")
            fi
        done
    done
    if [ "$ok" = 0 ]; then
        printf '%-46s %s\n' "${E_WAS[$i]}" "FEHLGESCHLAGEN (Befehl endete mit Fehler oder lieferte keine Zeit)"
        fehlgeschlagen=1
        continue
    fi
    mu="$(printf '%s\n' "${unser[@]}" | median)"
    mr="$(printf '%s\n' "${referenz[@]}" | median)"
    zeile="$(awk -v u="$mu" -v r="$mr" -v z="${E_ZIEL[$i]/,/.}" 'BEGIN {
        v = r > 0 ? u / r : 0
        ziel = z == "-" ? "" : sprintf("≤ %.2g×", z)
        stand = z == "-" ? "" : (v <= z + 0 ? "erfüllt" : "VERFEHLT")
        printf "%11.1f ms %11.1f ms %10.2f× %8s %s", u / 1000, r / 1000, v, ziel, stand }' | komma)"
    printf '%-46s %s\n' "${E_WAS[$i]}" "$zeile"
done
exit "$fehlgeschlagen"
