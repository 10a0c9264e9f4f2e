#!/usr/bin/env bash
# The two windows centred with their outer size (frame and title bar
# included) under a real window manager: Xvfb with openbox, the real program
# driven as a user would. On the way, Enter on the focused Generate button,
# without a terminal, opens the console window of asm.bat. Exits 77 (skipped) when Xvfb, openbox or the X
# tools are missing.
#   centrage_fenetres.sh <kalvix program>
set -euo pipefail
programme=$(readlink -f "$1")
source "$(dirname "$0")/bureau_commun.sh" xdotool xwininfo xev

# Every move of a window on the screen, to see that the main window is
# placed once, where it stays.
xev -root -event substructure >"$travail/xev.log" 2>&1 &
pids+=($!)

# A first run: no settings, so the main window opens centred.
mkdir -p "$travail/config" "$travail/dossier"
(cd "$travail/dossier" && XDG_CONFIG_HOME="$travail/config" HOME="$travail" \
    QT_QPA_PLATFORM=xcb exec "$programme" >"$travail/kalvix.log" 2>&1) &
pids+=($!)

# Outer rectangle of a window: its client area from xwininfo, widened by the
# frame that openbox announces in _NET_FRAME_EXTENTS (left, right, top, bottom).
cadre() {
    local id=$1 x y l h g d hh b
    x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
    l=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
    read -r g d hh b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')
    echo "$((x - g)) $((y - hh)) $((l + g + d)) $((h + hh + b)) $g $d $hh $b"
}

# Waits until the window named by $2 (a part of its title) is centred, with
# its frame; checks the client size $3 x $4 on the way, plus a menu bar's
# height (10 to 60 pixels, the style's) when $5 is "menus".
verifier() {
    local nom=$1 titre=$2 largeur=$3 hauteur=$4 menus=${5:-} id= mesure= x y l h attendu_x attendu_y
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$titre" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "ÉCHEC : fenêtre « $titre » introuvable"; cat "$travail/kalvix.log"; exit 1; }
    for _ in $(seq 60); do
        mesure=$(cadre "$id")
        read -r x y l h _ <<<"$mesure"
        attendu_x=$(((largeur_ecran - l) / 2))
        attendu_y=$(((hauteur_ecran - h) / 2))
        if [ "$x $y" = "$attendu_x $attendu_y" ] && [ "$l" -gt "$largeur" ] && [ "$h" -gt "$hauteur" ]; then
            break
        fi
        sleep 0.1
    done
    echo "$nom : cadre (x y largeur hauteur, bords g d h b) = $mesure ; attendu $attendu_x $attendu_y"
    [ "$x $y" = "$attendu_x $attendu_y" ] || { echo "ÉCHEC : $nom n'est pas centrée avec son cadre"; exit 1; }
    [ "$l" -gt "$largeur" ] && [ "$h" -gt "$hauteur" ] || { echo "ÉCHEC : $nom sans cadre"; exit 1; }
    [ "$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')" = "$largeur" ] || { echo "ÉCHEC : largeur de $nom"; exit 1; }
    local hauteur_vue barre=0
    hauteur_vue=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
    if [ "$menus" = menus ]; then
        barre=$((hauteur_vue - hauteur))
        [ "$barre" -ge 10 ] && [ "$barre" -le 60 ] ||
            { echo "ÉCHEC : hauteur de $nom ($hauteur_vue) : pas $hauteur et une barre de menus"; exit 1; }
    fi
    [ "$hauteur_vue" = "$((hauteur + barre))" ] || { echo "ÉCHEC : hauteur de $nom"; exit 1; }
    eval "id_$nom=$id"
}

verifier principale "Configuration de l'OSD" 623 418 menus

# The frame that openbox put around the main window: the child of the root
# window that holds it.
racine=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
cadre_principale=$id_principale
while :; do
    parent=$(xwininfo -id "$cadre_principale" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ "$parent" = "$racine" ] && break
    cadre_principale=$parent
done
cadre_principale=$(printf '0x%x' "$cadre_principale")
places=$(grep -A2 ConfigureNotify "$travail/xev.log" |
    grep -o "window $cadre_principale, ([0-9-]*,[0-9-]*)" | grep -v '(0,0)' | sort -u)
echo "principale : places de son cadre : $(echo $places)"
[ "$(grep -c . <<<"$places")" = 1 ] ||
    { echo "ÉCHEC : la fenêtre principale a bougé après s'être montrée"; exit 1; }

# Enter on the focused Generate button generates. The program has no
# terminal here (its output goes to a file), and the folder has no asm.bat:
# the console window opens and stays open with the shell's message.
xdotool windowactivate --sync "$id_principale" key --clearmodifiers Return
console=
for _ in $(seq 100); do
    console=$(xdotool search --onlyvisible --name "Assemblage de Kalvix.ASM" 2>/dev/null | head -n1) || true
    [ -n "$console" ] && break
    sleep 0.1
done
[ -n "$console" ] || { echo "ÉCHEC : pas de fenêtre de console après Entrée sur Générer"; exit 1; }
[ -f "$travail/dossier/Kalvix.ASM" ] || { echo "ÉCHEC : Kalvix.ASM non écrit"; exit 1; }
sleep 0.5
xdotool search --onlyvisible --name "Assemblage de Kalvix.ASM" >/dev/null ||
    { echo "ÉCHEC : la console s'est fermée sans Kalvix.HEX"; exit 1; }
echo "console : ouverte et restée ouverte après un asm.bat absent"
# The schematic button, as a user presses it: Alt+S in the main window.
xdotool windowactivate --sync "$id_principale" key --clearmodifiers alt+s
verifier schema "Schéma électrique de l'OSD" 633 432
# Close it (Alt+F), then quit (Alt+Q), which saves the settings.
xdotool windowactivate --sync "$id_schema" key --clearmodifiers alt+f
sleep 0.5
xdotool search --onlyvisible --name "Configuration de l'OSD" >/dev/null ||
    { echo "ÉCHEC : la fenêtre principale ne revient pas"; exit 1; }
xdotool windowactivate --sync "$id_principale" key --clearmodifiers alt+q
for _ in $(seq 50); do
    [ -f "$travail/config/Tevrane/Kalvix/valeurs.txt" ] && break
    sleep 0.1
done
[ -f "$travail/config/Tevrane/Kalvix/valeurs.txt" ] || { echo "ÉCHEC : réglages non écrits à la fermeture"; exit 1; }
echo "fenêtres centrées avec leur cadre sous openbox"
