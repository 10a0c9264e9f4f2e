#!/usr/bin/env bash
# The configuration file changed on the disk by another program while the
# real program has it open, driven with real X events (xdotool) under Xvfb
# with openbox. Checks:
#  - with no edits in the window, the file replaced by another program (a new
#    file renamed over it, as a sync does): the box offering to read it again
#    comes up by itself; Enter takes its default, "Recharger": the window then
#    holds the new file's values (those stored at the close show it);
#  - with edits (keys on a slider), the file written again by another
#    program: Ctrl+S asks before writing over it; the two buttons beside the
#    default, reached with Tab and Enter, write over the file ("Écraser") and
#    open the save dialog ("Enregistrer sous..."); Escape ("Annuler") leaves
#    the other program's file as it is and the edits in the window;
#  - Alt+Q then asks about the edits; "Ne pas enregistrer" (Alt+N) leaves the
#    file as the other program wrote it.
# Exits 77 (skipped) when Xvfb, openbox or the X tools are missing.
#   fichier_modifie.sh <kalvix program>
set -euo pipefail
programme=$(readlink -f "$1")
source "$(dirname "$0")/bureau_commun.sh" xdotool xwininfo

# The program's boxes (managed windows other than the main one).
boites() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$w" = "$fenetre" ] && continue
        xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: *no" && echo "$w"
    done
    return 0
}
boite_ouverte() { [ -n "$(boites)" ]; }
boite_fermee() { [ -z "$(boites)" ]; }
termine() {
    local etat
    etat=$(sed -n 's/^State:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) || true
    [ -z "$etat" ] || [[ $etat == Z* ]]
}
titre() { xdotool getwindowname "$fenetre" 2>/dev/null; }
titre_marque() { [[ $(titre) == *" *" ]]; }
titre_sans_marque() { [[ $(titre) != *" *" ]]; }
touches() { xdotool windowactivate --sync "$fenetre" key --clearmodifiers "$@"; }
# Waits for a box, checks its caption, answers it with the key $2.
repondre() {
    local legende=$1 touche=$2 boite nom
    attendre 100 boite_ouverte || echec "aucune boîte « $legende »"
    boite=$(boites | head -n1)
    nom=$(xdotool getwindowname "$boite")
    [ "$nom" = "$legende" ] || echec "boîte « $nom », attendu « $legende »"
    xdotool windowactivate --sync "$boite" key --clearmodifiers "$touche"
    attendre 50 boite_fermee || echec "$touche ne ferme pas la boîte « $legende »"
    echo "boîte « $legende » : $touche"
}
valeur_stockee() {
    sed -n "s/^\"$1\"=entier://p" "$racine/config/Tevrane/Kalvix/valeurs.txt" 2>/dev/null
}
# Another program writes club.kalvix with the vertical position $1: a new
# file renamed over it.
ecrire_ailleurs() {
    sed "s/^\"Position_verticale\"=entier:40/\"Position_verticale\"=entier:$1/" \
        "$racine/club.avant" >"$racine/club.nouveau"
    printf '; ecrit ailleurs\n' >>"$racine/club.nouveau"
    mv "$racine/club.nouveau" "$racine/club.kalvix"
}

racine="$travail/club"
mkdir -p "$racine/config" "$racine/dossier"
cat >"$racine/club.avant" <<'FIN'
KALVIX-MAGASIN 1
; Configuration Kalvix
"Position_verticale"=entier:40
"Position_horizontale"=entier:10
"Hauteur_lettres"=entier:2
"Vitesse_defilement"=entier:25
"Choix_message"=entier:0
"Message_1"="CLUB"
FIN
cp "$racine/club.avant" "$racine/club.kalvix"
journal="$racine/kalvix.log"
(cd "$racine/dossier" && XDG_CONFIG_HOME="$racine/config" HOME="$racine" LANGUAGE=fr \
    QT_QPA_PLATFORM=xcb exec "$programme" "$racine/club.kalvix" >"$journal" 2>&1) &
pid=$!
pids+=("$pid")
fenetre=
trouvee() {
    fenetre=$(xdotool search --onlyvisible --pid "$pid" --name "club.kalvix" 2>/dev/null |
        head -n1) || true
    [ -n "$fenetre" ]
}
attendre 150 trouvee || echec "fenêtre « club.kalvix » introuvable"
attendre 50 titre_sans_marque || echec "club.kalvix ouvert et déjà marqué modifié"

# No edits: the change is offered; Enter reads the file again.
ecrire_ailleurs 100
repondre " Configuration modifiée sur le disque" Return
titre_sans_marque || echec "après le rechargement, la configuration est marquée modifiée"

# Edits, then another change on the disk: the save asks first. The two
# buttons beside the default, reached with Tab and taken with Enter
# (whatever order the style lays them out in): one writes over the file, the
# other opens the save dialog, which Escape closes.
touches Tab
question=" Configuration modifiée sur le disque"
ecrase() { ! cmp -s "$racine/club.ailleurs" "$racine/club.kalvix"; }
dialogue() {
    local b
    for b in $(boites); do
        [ "$(xdotool getwindowname "$b")" != "$question" ] && echo "$b" && return 0
    done
    return 1
}
issue=
conclure() {
    if ecrase; then
        issue=écraser
    elif dialogue >/dev/null; then
        issue=sous
    else
        return 1
    fi
}
issues=()
for tabs in 1 2; do
    touches Down
    attendre 50 titre_marque || echec "Bas ne modifie pas la configuration : $(titre)"
    ecrire_ailleurs $((110 + tabs))
    cp "$racine/club.kalvix" "$racine/club.ailleurs"
    touches ctrl+s
    attendre 100 boite_ouverte || echec "Ctrl+S sur un fichier modifié ailleurs : aucune question"
    boite=$(boites | head -n1)
    [ "$(xdotool getwindowname "$boite")" = "$question" ] ||
        echec "Ctrl+S : boîte « $(xdotool getwindowname "$boite") »"
    # shellcheck disable=SC2046
    xdotool windowactivate --sync "$boite" key --clearmodifiers $(printf 'Tab %.0s' $(seq "$tabs")) Return
    attendre 100 conclure || echec "Tab ×$tabs puis Entrée : ni fichier écrasé ni dialogue"
    if [ "$issue" = sous ]; then
        ecrase && echec "« Enregistrer sous... » a écrit club.kalvix"
        xdotool windowactivate --sync "$(dialogue)" key --clearmodifiers Escape
        attendre 50 boite_fermee || echec "Échap ne ferme pas le dialogue d'enregistrement"
        titre_marque || echec "dialogue annulé : les modifications ne sont plus marquées"
    else
        attendre 50 titre_sans_marque || echec "Écraser : la configuration reste marquée modifiée"
    fi
    echo "question avant d'écraser, Tab ×$tabs puis Entrée : $issue"
    issues+=("$issue")
done
[[ " ${issues[*]} " == *" écraser "* && " ${issues[*]} " == *" sous "* ]] ||
    echec "Tab puis Entrée n'atteignent pas « Écraser » et « Enregistrer sous... » : ${issues[*]}"

touches Down
attendre 50 titre_marque || echec "Bas ne modifie pas la configuration : $(titre)"
ecrire_ailleurs 120
cp "$racine/club.kalvix" "$racine/club.ailleurs"
touches ctrl+s
repondre " Configuration modifiée sur le disque" Escape
cmp -s "$racine/club.ailleurs" "$racine/club.kalvix" || echec "Annuler a écrit club.kalvix"
titre_marque || echec "après Annuler, les modifications ne sont plus marquées : $(titre)"

touches alt+q
repondre " Configuration modifiée" alt+n
attendre 150 termine || echec "le programme ne se termine pas"
statut=0
wait "$pid" || statut=$?
[ "$statut" = 0 ] || echec "le programme a fini avec le statut $statut"
cmp -s "$racine/club.ailleurs" "$racine/club.kalvix" ||
    echec "« Ne pas enregistrer » a écrit club.kalvix"

# The window held the reloaded file's position (100), moved by a few keys.
position=$(valeur_stockee Position_verticale)
echo "Position_verticale enregistrée à la fermeture : $position"
[ -n "$position" ] && [ "$position" -ge 90 ] && [ "$position" -le 110 ] ||
    echec "Position_verticale = $position : le fichier n'a pas été rechargé (attendu 100 ± 3)"
echo "fichier modifié ailleurs : rechargement et question avant d'écraser, avec de vrais événements X"
