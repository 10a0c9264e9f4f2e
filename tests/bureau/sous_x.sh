#!/usr/bin/env bash
# Runs a test program on a real display: Xvfb with openbox, the program on
# the xcb platform; it sends its own real X events with xdotool. Exits 77
# (skipped) when Xvfb, openbox or xdotool are missing; else with the
# program's status.
#   sous_x.sh <test program> [arguments...]
set -euo pipefail
source "$(dirname "$0")/bureau_commun.sh" xdotool

statut=0
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= "$@" || statut=$?
exit "$statut"
