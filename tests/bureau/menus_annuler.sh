#!/usr/bin/env bash
# The menu bar, the history and the close of the main window driven with real
# X events (xdotool) on the real program under Xvfb with openbox: each click
# and key goes through the window system and the window's own event routing,
# as a user's do. Checks:
#  - a click on "Fichier", and Alt+F, open the File menu (a menu window of the
#    program appears just below the menu bar); Escape closes it;
#  - a drag of the horizontal position's slider is one step of the history:
#    after Ctrl+Z the value stored at close is the one before the drag,
#    Ctrl+Shift+Z and Ctrl+Y bring the drag back, and without Ctrl+Z the
#    stored value is the dragged one (so the drag itself moved the slider);
#  - closing with unsaved changes to the configuration file given on the
#    command line asks first: Annuler keeps the program running, "Ne pas
#    enregistrer" ends it and leaves the file as it was.
# Exits 77 (skipped) when Xvfb, openbox or the X tools are missing.
#   menus_annuler.sh <kalvix program>
set -euo pipefail
programme=$(readlink -f "$1")
source "$(dirname "$0")/bureau_commun.sh" xdotool xwininfo

# The client area of the specified layout, under the menu bar.
largeur_client=623
hauteur_client=418
# Places in the client area (x y w h).
read -r curseur_x curseur_y _ _ <<<"32 280 369 25"    # TBposHor
read -r quitter_x quitter_y _ _ <<<"546 276 71 25"    # BoutonQuitter

# One field of xwininfo for window $1 ("Width", "Absolute upper-left X"...).
champ() { xwininfo -id "$1" | sed -n "s/^ *$2: *//p"; }

# Whether window $1 is centred on the screen with its frame (openbox's
# _NET_FRAME_EXTENTS): the program has then put it at its final place.
centree() {
    local id=$1 x y l h g d hh b
    x=$(champ "$id" "Absolute upper-left X")
    y=$(champ "$id" "Absolute upper-left Y")
    l=$(champ "$id" Width)
    h=$(champ "$id" Height)
    read -r g d hh b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',') ||
        return 1
    [ -n "$b" ] || return 1
    [ "$((x - g))" = "$(((largeur_ecran - l - g - d) / 2))" ] &&
        [ "$((y - hh))" = "$(((hauteur_ecran - h - hh - b) / 2))" ]
}

# The program's windows on the screen besides the main one: with $1 = yes,
# its menus (override-redirect popups, which the window manager leaves
# alone; their _NET_WM_WINDOW_TYPE depends on how they were opened); with
# $1 = no, its boxes (managed by the window manager).
autres_fenetres() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$w" = "$fenetre" ] && continue
        xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: *$1" && echo "$w"
    done
    return 0
}
menu_ouvert() { [ -n "$(autres_fenetres yes)" ]; }
menu_ferme() { [ -z "$(autres_fenetres yes)" ]; }
boite_ouverte() { [ -n "$(autres_fenetres no)" ]; }
boite_fermee() { [ -z "$(autres_fenetres no)" ]; }

# Whether the program has ended (gone, or a zombie not yet waited for).
termine() {
    local etat
    etat=$(sed -n 's/^State:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) || true
    [ -z "$etat" ] || [[ $etat == Z* ]]
}
en_cours() { ! termine; }

titre() { xdotool getwindowname "$fenetre" 2>/dev/null; }
titre_marque() { [[ $(titre) == *" *" ]]; }
titre_sans_marque() { [[ $(titre) != *" *" ]]; }

# Starts the program in the folder $1 (its own HOME and XDG_CONFIG_HOME under
# it), with the arguments that follow; waits for the main window whose title
# holds $2, at its final place. Sets pid, fenetre and hauteur_menus (the menu
# bar's height: the window is the client area plus the menu bar).
lancer() {
    local racine=$1 nom=$2
    shift 2
    mkdir -p "$racine/config" "$racine/dossier"
    journal="$racine/kalvix.log"
    (cd "$racine/dossier" && XDG_CONFIG_HOME="$racine/config" HOME="$racine" LANGUAGE=fr \
        QT_QPA_PLATFORM=xcb exec "$programme" "$@" >"$journal" 2>&1) &
    pid=$!
    pids+=("$pid")
    fenetre=
    trouvee() {
        fenetre=$(xdotool search --onlyvisible --pid "$pid" --name "$nom" 2>/dev/null | head -n1) ||
            true
        [ -n "$fenetre" ]
    }
    attendre 150 trouvee || echec "fenêtre « $nom » introuvable"
    attendre 100 centree "$fenetre" || echec "la fenêtre principale n'arrive pas à sa place"
    [ "$(champ "$fenetre" Width)" = "$largeur_client" ] || echec "largeur de la fenêtre principale"
    hauteur_menus=$(($(champ "$fenetre" Height) - hauteur_client))
    [ "$hauteur_menus" -ge 10 ] && [ "$hauteur_menus" -le 60 ] ||
        echec "hauteur de la barre de menus : $hauteur_menus"
}

# Waits for the end of the program, which must succeed.
attendre_fin() {
    local boite
    if ! attendre 150 termine; then
        boite=$(autres_fenetres no | head -n1)
        [ -z "$boite" ] || echec "$1 : une boîte reste ouverte : « $(xdotool getwindowname "$boite") »"
        echec "$1 : le programme ne se termine pas"
    fi
    local statut=0
    wait "$pid" || statut=$?
    [ "$statut" = 0 ] || echec "$1 : le programme a fini avec le statut $statut"
}

touches() { xdotool windowactivate --sync "$fenetre" key --clearmodifiers "$@"; }
# A click at (x, y) of the client area under the menu bar.
cliquer() { xdotool mousemove --window "$fenetre" "$1" "$(($2 + hauteur_menus))" click 1; }

# A popup menu's place: just below the menu bar, at the window's left.
verifier_menu_fichier() {
    local comment=$1 menu mx my wx wy
    attendre 50 menu_ouvert || echec "$comment n'ouvre pas le menu Fichier"
    menu=$(autres_fenetres yes | head -n1)
    mx=$(champ "$menu" "Absolute upper-left X")
    my=$(champ "$menu" "Absolute upper-left Y")
    wx=$(champ "$fenetre" "Absolute upper-left X")
    wy=$(champ "$fenetre" "Absolute upper-left Y")
    [ "$mx" -ge "$wx" ] && [ "$mx" -le "$((wx + 10))" ] &&
        [ "$my" -ge "$((wy + hauteur_menus - 2))" ] && [ "$my" -le "$((wy + hauteur_menus + 2))" ] ||
        echec "$comment : menu en ($mx, $my), attendu sous la barre de menus en ($wx, $((wy + hauteur_menus)))"
    touches Escape
    attendre 50 menu_ferme || echec "Échap ne ferme pas le menu ouvert par $comment"
    echo "menu Fichier : ouvert par $comment en ($mx, $my), fermé par Échap"
}

valeur_stockee() {
    sed -n "s/^\"$2\"=entier://p" "$1/config/Tevrane/Kalvix/valeurs.txt" 2>/dev/null
}

# The menu bar, then a drag of the horizontal position with the keys that
# follow it, then Quitter: returns the stored position in `position`.
# The settings start with the slider at its lowest value (6): its handle is
# at the left end of the groove, whatever the style's handle length.
position_min=6
glisser_puis() {
    local racine=$1 fermeture=$2 menus=$3
    shift 3
    mkdir -p "$racine/config/Tevrane/Kalvix"
    printf 'KALVIX-MAGASIN 1\n"Position_horizontale"=entier:%d\n' "$position_min" \
        >"$racine/config/Tevrane/Kalvix/valeurs.txt"
    lancer "$racine" "Configuration de l'OSD"
    if [ "$menus" = menus ]; then
        xdotool mousemove --window "$fenetre" 20 "$((hauteur_menus / 2))" click 1
        verifier_menu_fichier "un clic sur « Fichier »"
        touches alt+f
        verifier_menu_fichier "Alt+F"
    fi
    # Pressed on the handle, then moved right in several steps (each one a
    # new value) and released: one gesture, one step.
    local x=$((curseur_x + 4)) y=$((curseur_y + hauteur_menus + 8)) pas
    xdotool mousemove --window "$fenetre" "$x" "$y" mousedown 1
    for pas in 1 2 3 4 5; do xdotool mousemove --window "$fenetre" "$((x + 30 * pas))" "$y"; done
    xdotool mouseup 1
    for touche in "$@"; do touches "$touche"; done
    case $fermeture in
        clic) cliquer "$((quitter_x + 35))" "$((quitter_y + 12))" ;;
        alt+q) touches alt+q ;;
    esac
    attendre_fin "glisser puis ${*:-rien}, fermé par $fermeture"
    position=$(valeur_stockee "$racine" Position_horizontale)
    [ -n "$position" ] || echec "Position_horizontale absente des réglages enregistrés"
}

# --- The drag, alone and followed by the history's keys: one table. ---
glisser_puis "$travail/glisser" alt+q menus
glissee=$position
echo "glisser : Position_horizontale $position_min -> $glissee"
# Pressed beside the handle, the slider would take one page step (5) only.
[ "$glissee" -ge "$((position_min + 8))" ] ||
    echec "le glisser n'a pas déplacé le curseur (Position_horizontale = $glissee)"

cas=(
    # keys after the drag       close    stored value expected
    "ctrl+z                      clic     $position_min"
    "ctrl+z ctrl+shift+z         alt+q    $glissee"
    "ctrl+z ctrl+y               clic     $glissee"
)
n=0
for ligne in "${cas[@]}"; do
    read -r -a mots <<<"$ligne"
    attendu=${mots[-1]}
    fermeture=${mots[-2]}
    cles=("${mots[@]:0:${#mots[@]}-2}")
    n=$((n + 1))
    glisser_puis "$travail/cas$n" "$fermeture" - "${cles[@]}"
    echo "glisser, ${cles[*]}, fermé par $fermeture : Position_horizontale = $position (attendu $attendu)"
    [ "$position" = "$attendu" ] ||
        echec "glisser puis ${cles[*]} : Position_horizontale = $position, attendu $attendu"
done

# --- Closing with unsaved changes to the configuration file: the question. ---
question_en_quittant() {
    local racine="$travail/question" boite
    mkdir -p "$racine"
    cat >"$racine/club.kalvix" <<'FIN'
KALVIX-MAGASIN 1
; Configuration Kalvix
"Auteur"="Equipe Kalvix"
"Position_verticale"=entier:40
"Position_horizontale"=entier:10
"Hauteur_lettres"=entier:2
"Vitesse_defilement"=entier:25
"Choix_message"=entier:0
"Message_defilant"="RELAIS F1ZZZ 145.600 MHz / ASSOCIATION"
"Message_1"="CLUB"
FIN
    cp "$racine/club.kalvix" "$racine/club.avant"
    lancer "$racine" "club.kalvix" "$racine/club.kalvix"
    attendre 50 titre_sans_marque || echec "club.kalvix ouvert et déjà marqué modifié"
    # Tab from Générer (the focus at start) to the vertical position, one step down.
    touches Tab Down
    attendre 50 titre_marque || echec "Tab puis Bas ne modifient pas la configuration : $(titre)"

    touches alt+q
    ouverte_ou_finie() { boite_ouverte || termine; }
    attendre 100 ouverte_ou_finie || echec "Alt+Q : ni question ni fin du programme"
    if termine; then
        cmp -s "$racine/club.avant" "$racine/club.kalvix" || echec "club.kalvix modifié à la fermeture"
        echec "Alt+Q avec des modifications non enregistrées de club.kalvix : fermé sans question"
    fi
    boite=$(autres_fenetres no | head -n1)
    echo "question à la fermeture : « $(xdotool getwindowname "$boite") »"
    xdotool windowactivate --sync "$boite" key --clearmodifiers Escape
    attendre 50 boite_fermee || echec "Échap ne ferme pas la question"
    en_cours || echec "Annuler (Échap) a fermé le programme"
    titre_marque || echec "après Annuler, la configuration n'est plus marquée modifiée : $(titre)"
    echo "question : Annuler (Échap) garde le programme ouvert"

    # Asked again: the program is still there and still holds the changes.
    touches alt+q
    attendre 100 ouverte_ou_finie || echec "Alt+Q une seconde fois : ni question ni fin du programme"
    ! termine || echec "Annuler (Échap) a laissé le programme se fermer"
    boite=$(autres_fenetres no | head -n1)
    xdotool windowactivate --sync "$boite" key --clearmodifiers alt+n
    attendre_fin "Ne pas enregistrer (Alt+N)"
    cmp -s "$racine/club.avant" "$racine/club.kalvix" ||
        echec "« Ne pas enregistrer » a modifié club.kalvix"
    echo "question : « Ne pas enregistrer » (Alt+N) ferme sans toucher à club.kalvix"
}

question_en_quittant
echo "menus, annulation d'un glisser et fermeture : conformes avec de vrais événements X"
