#!/usr/bin/env bash
# Runs a test program on a real display: Xvfb with openbox, the program on
# the xcb platform; it sends its own real X events with xdotool. Exits 77
# (skipped) when Xvfb, openbox or xdotool are missing; else with the
# program's status.
#   sous_x.sh <test program> [arguments...]
set -euo pipefail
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
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= "$@" || statut=$?
exit "$statut"
