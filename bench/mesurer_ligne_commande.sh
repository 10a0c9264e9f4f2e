#!/usr/bin/env bash
# What the command line costs as whole processes, and what the window's
# start costs through it.
#
#   bash bench/mesurer_ligne_commande.sh [build folder] [runs] [other kalvix]
#
# 1. `kalvix --source F.kalvix > /dev/null`, `kalvix --version` and
#    /bin/true, each a whole process started by this shell, in turn, run
#    after run; median of the runs (goal: --source within 3 times /bin/true).
# 2. --source over 1,000 configuration files in a shell loop, one process
#    each, its output into a file: the total (and /bin/true in the same loop).
# 3. The window's start with KALVIX_QUITTER_APRES_AFFICHAGE=1 on the offscreen
#    platform (unless QT_QPA_PLATFORM says otherwise): the time from the
#    window program's main to its first painting, and the whole process,
#    started as bin/kalvix is (it becomes libexec/kalvix/kalvix-fenetre).
# 4. What going through bin/kalvix adds to the window's start: a copy of
#    bin/kalvix whose window program is a copy of /bin/true, against
#    /bin/true (median of the runs, in turn).
#
# "other kalvix" is another build's program to set beside this one, for
# instance the single program of a commit before the window was a program of
# its own (its ui/kalvix):
#   git archive COMMIT | tar -x -C DIR
#   cmake -S DIR -B DIR/build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVIX_BENCH=OFF
#   cmake --build DIR/build -j2 --target kalvix
# The two then run in turn in every measure, with the same files.
#
# Times come from bash's EPOCHREALTIME (no process of its own is started to
# read the clock), with a throw-away settings folder and working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-21}"
autre="${3:-}"
programme="$build/bin/kalvix"
if [ ! -x "$programme" ] || [ ! -x "$build/libexec/kalvix/kalvix-fenetre" ]; then
    cmake --build "$build" -j2 --target kalvix kalvix-fenetre
fi
programme=$(realpath "$programme")
[ -z "$autre" ] || autre=$(realpath "$autre")

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config"
mkdir -p "$XDG_CONFIG_HOME" "$travail/dossier" "$travail/fichiers"
cd "$travail/dossier"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Microseconds between two readings of EPOCHREALTIME ("seconds.microseconds"),
# taken as plain variables: no subshell between the two.
ecart() { local a=${1/[.,]/} b=${2/[.,]/}; echo $((10#$b - 10#$a)); }

# One configuration file: the example of the README with the message of `n`.
configuration() {
    printf 'KALVIX-MAGASIN 1\n"X_origine"=entier:334\n"Y_origine"=entier:184\n'
    printf '"Position_verticale"=entier:40\n"Position_horizontale"=entier:10\n'
    printf '"Hauteur_lettres"=entier:%d\n"Vitesse_defilement"=entier:25\n' $(($1 % 4 + 1))
    printf '"Choix_message"=entier:%d\n' $(($1 % 7))
    printf '"Message_defilant"="RELAIS F1ZZZ 145.600 MHz / ESSAI %d"\n' "$1"
    printf '"Message_1"="CLUB %d"\n"Message_2"="ANTENNE 2"\n"Message_3"=""\n' "$1"
    printf '"Message_4"="10 MHz"\n"Message_5"="JOUR '"'J'"'"\n"Message_6"="Z*Z*Z*Z*Z*Z"\n'
}
for ((n = 0; n < 1000; n++)); do configuration "$n" >"$travail/fichiers/$n.kalvix"; done
cp "$travail/fichiers/0.kalvix" club.kalvix

# Names and commands of what is compared, this build's program last.
noms=() commandes=()
[ -n "$autre" ] && { noms+=("other kalvix"); commandes+=("$autre"); }
noms+=("kalvix"); commandes+=("$programme")

echo "1. Whole process, median of $runs runs, in turn (microseconds):"
declare -A mesures
for ((r = 0; r < runs; r++)); do
    debut=$EPOCHREALTIME; /bin/true; fin=$EPOCHREALTIME
    mesures[true]+="$(ecart "$debut" "$fin") "
    for i in "${!commandes[@]}"; do
        debut=$EPOCHREALTIME; "${commandes[i]}" --source club.kalvix >/dev/null; fin=$EPOCHREALTIME
        mesures[source$i]+="$(ecart "$debut" "$fin") "
        debut=$EPOCHREALTIME; "${commandes[i]}" --version >/dev/null; fin=$EPOCHREALTIME
        mesures[version$i]+="$(ecart "$debut" "$fin") "
    done
done
vrai=$(tr ' ' '\n' <<<"${mesures[true]}" | grep . | median)
printf '  %-32s %8d\n' "/bin/true" "$vrai"
for i in "${!commandes[@]}"; do
    for quoi in source version; do
        m=$(tr ' ' '\n' <<<"${mesures[$quoi$i]}" | grep . | median)
        printf '  %-32s %8d   %5.1f x /bin/true\n' "${noms[i]} --$quoi" "$m" \
            "$(awk -v a="$m" -v b="$vrai" 'BEGIN { print a / b }')"
    done
done

echo "2. --source over 1,000 files in a shell loop, one process each (milliseconds):"
boucle() {
    local f debut fin
    debut=$EPOCHREALTIME
    for f in "$travail"/fichiers/*.kalvix; do "$@" --source "$f" >"$f.asm"; done
    fin=$EPOCHREALTIME
    echo $(($(ecart "$debut" "$fin") / 1000))
}
printf '  %-32s %8d\n' "/bin/true" "$(boucle /bin/true)"
for i in "${!commandes[@]}"; do
    printf '  %-32s %8d\n' "${noms[i]}" "$(boucle "${commandes[i]}")"
done

echo "3. The window's start, median of $runs runs, in turn (main to first painting / whole process, ms):"
une_fenetre() {
    local debut fin sortie
    debut=$EPOCHREALTIME
    sortie=$(KALVIX_QUITTER_APRES_AFFICHAGE=1 "$1" 2>/dev/null)
    fin=$EPOCHREALTIME
    echo "$(sed -n 's/^premier affichage: \([0-9.]*\) ms$/\1/p' <<<"$sortie") $(($(ecart "$debut" "$fin") / 1000))"
}
for ((r = 0; r < runs; r++)); do
    for i in "${!commandes[@]}"; do une_fenetre "${commandes[i]}" >>"$travail/fenetre$i"; done
done
for i in "${!commandes[@]}"; do
    printf '  %-32s %8.1f / %5d\n' "${noms[i]}" "$(cut -d' ' -f1 "$travail/fenetre$i" | median)" \
        "$(cut -d' ' -f2 "$travail/fenetre$i" | median)"
done

echo "4. What bin/kalvix adds before the window program (median of $runs runs, microseconds):"
mkdir -p "$travail/relais/bin"
cp "$programme" "$travail/relais/bin/kalvix"
cp /bin/true "$travail/relais/bin/kalvix-fenetre"  # found beside it
relais=() seul=()
for ((r = 0; r < runs; r++)); do
    debut=$EPOCHREALTIME; "$travail/relais/bin/kalvix"; fin=$EPOCHREALTIME
    relais+=("$(ecart "$debut" "$fin")")
    debut=$EPOCHREALTIME; "$travail/relais/bin/kalvix-fenetre"; fin=$EPOCHREALTIME
    seul+=("$(ecart "$debut" "$fin")")
done
a=$(printf '%s\n' "${relais[@]}" | median)
b=$(printf '%s\n' "${seul[@]}" | median)
printf '  %-32s %8d\n' "kalvix, then the window program" "$a"
printf '  %-32s %8d\n' "the window program alone" "$b"
printf '  %-32s %8d\n' "difference" "$((a - b))"
