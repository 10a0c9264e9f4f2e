# Sourced by the scripts of this folder: a real display for the test, Xvfb
# with openbox, ended with everything the script started.
#   source "$(dirname "$0")/bureau_commun.sh" [X tools the script uses...]
# Exits 77 (skipped) when Xvfb, openbox, xprop or a tool named is missing.
# Sets travail (a temporary folder, removed at the end), pids (processes
# killed at the end: add yours), largeur_ecran and hauteur_ecran (the
# screen's size) and DISPLAY; defines echec (fails the test with its words
# and the program's output, the file $journal) and attendre.
for outil in Xvfb openbox xprop "$@"; do
    command -v "$outil" >/dev/null || { echo "$outil absent : test sauté"; exit 77; }
done

travail=$(mktemp -d)
pids=()
fin() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$travail"
}
trap fin EXIT

largeur_ecran=1024
hauteur_ecran=768
exec 3>"$travail/affichage"
Xvfb -displayfd 3 -screen 0 "${largeur_ecran}x${hauteur_ecran}x24" -nolisten tcp \
    >"$travail/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$travail/affichage")"
exec 3>&-

HOME="$travail" openbox >"$travail/openbox.log" 2>&1 &
pids+=($!)
# openbox is up when it has put its check window on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

journal=/dev/null
echec() {
    echo "ÉCHEC : $*"
    echo "--- sortie du programme :"
    cat "$journal" 2>/dev/null || true
    exit 1
}

# Runs "$@" every 0.1 s until it succeeds, at most $1 times.
attendre() {
    local fois=$1
    shift
    for _ in $(seq "$fois"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
