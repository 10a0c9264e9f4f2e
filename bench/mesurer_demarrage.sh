#!/usr/bin/env bash
# Start-up, idle CPU and peak memory of the program.
#
#   bash bench/mesurer_demarrage.sh [build folder] [runs]
#
# 1. Start-up: the program (KALVIX_QUITTER_APRES_AFFICHAGE=1) and an empty Qt
#    window of the same size (bench/ui/demarrage_fenetre_vide, also with one
#    label to show what loading the fonts costs) each print the
#    time from main to their first painting and quit; the script also times
#    each whole process. Median of the runs; goal: the program within twice
#    the empty window.
# 2. Idle: the program runs with a still preview for a few seconds; the
#    process CPU time spent meanwhile should be nil.
# 3. Peak memory: VmHWM of the running program.
#
# Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, with
# a throw-away settings folder and working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-11}"
# bin/kalvix, as a user starts it: it becomes libexec/kalvix/kalvix-fenetre.
programme="$build/bin/kalvix"
vide="$build/bench/demarrage_fenetre_vide"
if [ ! -x "$programme" ] || [ ! -x "$vide" ]; then
    cmake --build "$build" -j2 --target kalvix kalvix-fenetre demarrage_fenetre_vide
fi
programme=$(realpath "$programme")
vide=$(realpath "$vide")

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config"
mkdir -p "$XDG_CONFIG_HOME" "$travail/dossier"
cd "$travail/dossier"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints "<ms to first painting> <ms to first input free> <ms of the whole
# process>" for one run.
une_mesure() {
    local debut fin sortie
    debut=$(date +%s%N)
    sortie=$("$@" 2>/dev/null)
    fin=$(date +%s%N)
    echo "$(sed -n 's/^premier affichage: \([0-9.]*\) ms$/\1/p' <<<"$sortie")" \
        "$(sed -n 's/^premiere entree: \([0-9.]*\) ms$/\1/p' <<<"$sortie")" \
        "$(( (fin - debut) / 1000000 ))"
}

mesurer() {
    local i
    for ((i = 0; i < runs; i++)); do une_mesure "$@"; done > "$travail/mesures"
    echo "$(cut -d' ' -f1 "$travail/mesures" | median)" \
        "$(cut -d' ' -f2 "$travail/mesures" | median)" \
        "$(cut -d' ' -f3 "$travail/mesures" | median)"
}

# The three, interleaved run by run would be fairer; in turn is close enough
# with the median of several runs.
read -r vide_interne vide_entree vide_total < <(mesurer "$vide")
read -r texte_interne texte_entree texte_total < <(mesurer "$vide" texte)
read -r prog_interne prog_entree prog_total < <(KALVIX_QUITTER_APRES_AFFICHAGE=1 mesurer "$programme")
echo "Start-up, median of $runs runs (main to first painting / to first input taken / whole process):"
printf '  empty Qt window : %8.1f ms / %8.1f ms / %5d ms\n' "$vide_interne" "$vide_entree" "$vide_total"
printf '  ... one label   : %8.1f ms / %8.1f ms / %5d ms\n' "$texte_interne" "$texte_entree" "$texte_total"
printf '  Kalvix          : %8.1f ms / %8.1f ms / %5d ms\n' "$prog_interne" "$prog_entree" "$prog_total"
awk -v p="$prog_interne" -v v="$vide_interne" -v pt="$prog_total" -v vt="$vide_total" \
    -v pe="$prog_entree" -v ve="$texte_entree" \
    'BEGIN { printf "  ratio to empty  : %8.2f / %8.2f (to one label) / %5.2f (goal <= 2)\n", p / v, pe / ve, pt / vt }'

# Idle: CPU ticks of the process over a few still seconds.
"$programme" >/dev/null 2>&1 &
pid=$!
sleep 2
temps_cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
avant=$(temps_cpu)
sleep 5
apres=$(temps_cpu)
hz=$(getconf CLK_TCK)
pic=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v t=$((apres - avant)) -v hz="$hz" \
    'BEGIN { printf "Idle, still preview: %.0f ms of CPU in 5 s\n", t * 1000 / hz }'
echo "Peak memory (VmHWM): $((pic / 1024)) MiB"
