#!/usr/bin/env bash
# A stop signal while a box of the start waits for the user, on the real
# program under Xvfb with openbox: the box is seen on the screen (xdotool),
# then SIGTERM, SIGHUP or SIGINT is sent to the program. Checks, for the box
# of a configuration file given that cannot be read and for that of damaged
# settings:
#  - the program ends, with status 0, without the main window ever showing;
#  - it saves what a signal saves once the window is up (the box answered
#    first): the same values, but for the window's place, which the window
#    manager decides; damaged settings kept aside whole as at any save.
# Exits 77 (skipped) when Xvfb, openbox or the X tools are missing.
#   signal_boite_demarrage.sh <kalvix program>
set -euo pipefail
programme=$(readlink -f "$1")
source "$(dirname "$0")/bureau_commun.sh" xdotool

# Whether the program has ended (gone, or a zombie not yet waited for).
termine() {
    local etat
    etat=$(sed -n 's/^State:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) || true
    [ -z "$etat" ] || [[ $etat == Z* ]]
}

# The program's visible window whose title holds $1, if any.
fenetre_nommee() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n1; }
boite_ouverte() {
    boite=$(fenetre_nommee "Programme de param")
    [ -n "$boite" ]
}
fenetre_principale() { [ -n "$(fenetre_nommee "Configuration de l'OSD")" ]; }

endommage='KALVIX-MAGASIN 1
"Position_verticale"=entier:40
"Message_1"="CLUB"
abime'

# Starts the program in the folder $1 for the case $2 (fichier: a file given
# that cannot be read; reglages: damaged settings) and waits for its box.
lancer() {
    local racine=$1 cas=$2
    local arguments=()
    mkdir -p "$racine/config/Tevrane/Kalvix" "$racine/dossier"
    journal="$racine/kalvix.log"
    case $cas in
        fichier)
            printf 'KALVIX-MAGASIN 1\n"Message_1"="A\n' >"$racine/dossier/abime.kalvix"
            arguments=(abime.kalvix)
            ;;
        reglages) printf '%s\n' "$endommage" >"$racine/config/Tevrane/Kalvix/valeurs.txt" ;;
    esac
    (cd "$racine/dossier" && XDG_CONFIG_HOME="$racine/config" HOME="$racine" LANGUAGE=fr \
        QT_QPA_PLATFORM=xcb exec "$programme" "${arguments[@]}" >"$journal" 2>&1) &
    pid=$!
    pids+=("$pid")
    attendre 150 boite_ouverte || echec "$cas : la boîte du démarrage n'apparaît pas"
}

# Waits for the end of the program, which must succeed.
attendre_fin() {
    attendre 150 termine || echec "$1 : le programme ne se termine pas"
    local statut=0
    wait "$pid" || statut=$?
    [ "$statut" = 0 ] || echec "$1 : le programme a fini avec le statut $statut"
}

# The saved values, but for the window's place.
valeurs() { grep -v '^"[XY]_origine"=' "$1/config/Tevrane/Kalvix/valeurs.txt"; }

for cas in fichier reglages; do
    # A signal once the window is up, the box answered: the reference.
    reference="$travail/$cas-reference"
    lancer "$reference" "$cas"
    xdotool windowactivate --sync "$boite" key --clearmodifiers Return
    attendre 150 fenetre_principale || echec "$cas : la fenêtre ne s'ouvre pas après la boîte"
    kill -TERM "$pid"
    attendre_fin "$cas, SIGTERM, fenêtre ouverte"
    valeurs "$reference" >"$travail/attendu" || echec "$cas : rien d'enregistré"
    grep -q '^"Message_defilant"=' "$travail/attendu" || echec "$cas : Message_defilant absent"

    for signal in TERM HUP INT; do
        racine="$travail/$cas-$signal"
        lancer "$racine" "$cas"
        titre=$(xdotool getwindowname "$boite")
        fenetre_principale && echec "$cas : la fenêtre est déjà là avec la boîte"
        kill -"$signal" "$pid"
        attendre_fin "$cas, SIG$signal pendant la boîte « $titre »"
        valeurs "$racine" >"$travail/obtenu" || echec "$cas, SIG$signal : rien d'enregistré"
        diff "$travail/attendu" "$travail/obtenu" ||
            echec "$cas, SIG$signal : pas les valeurs qu'enregistre un signal fenêtre ouverte"
        if [ "$cas" = reglages ]; then
            [ "$(cat "$racine/config/Tevrane/Kalvix/valeurs.txt.endommage")" = "$endommage" ] ||
                echec "reglages, SIG$signal : les réglages endommagés ne sont pas gardés à part"
        fi
        echo "$cas : SIG$signal pendant la boîte du démarrage : fin 0, valeurs enregistrées"
    done
done
echo "un signal pendant une boîte du démarrage termine le programme comme à tout autre moment"
