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
source "$(dirname "$0")/bureau_commun.sh" xdotool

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
