#!/usr/bin/env bash
# The tests of what a user does with real X events (EvenementsX.*, in the
# user-interface tests), run where they can be: Xvfb with openbox, the
# windows on the xcb platform, xdotool to press and type. The console of
# asm.bat answering clicks and Escape while the script runs, a click on the
# main window bringing it forward, the emulated screen keeping its place.
# Exits 77 (skipped) when Xvfb, openbox or xdotool are missing.
#   evenements_x.sh <test_ui program>
set -euo pipefail
programme=$(readlink -f "$1")
for outil in Xvfb openbox xdotool xprop; do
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

exec 3>"$travail/affichage"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$travail/xvfb.log" 2>&1 &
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

statut=0
HOME="$travail" QT_QPA_PLATFORM=xcb KALVIX_EVENEMENTS_X=1 LANGUAGE=fr \
    "$programme" --gtest_filter='EvenementsX.*' >"$travail/sortie" 2>&1 || statut=$?
cat "$travail/sortie"
# Here the tests must run: one skipped would pass unseen.
if grep -q '^\[  SKIPPED \]' "$travail/sortie"; then
    echo "ÉCHEC : un test EvenementsX a été sauté sous Xvfb"
    exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$travail/sortie" || { echo "ÉCHEC : aucun test EvenementsX passé"; exit 1; }
exit "$statut"
