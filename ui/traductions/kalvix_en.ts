<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>kalvix::ActionsHistorique</name>
    <message>
        <source>&amp;Annuler : %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir : %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>kalvix::CartePolice</name>
    <message>
        <source>espace</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Les 42 caractères de la carte, tels que le programme de la carte les dessine.
Cliquez sur un caractère pour le modifier ; les caractères modifiés sont encadrés de bleu.</source>
        <translation>The board&apos;s 42 characters, as the board&apos;s program draws them.
Click a character to edit it; edited characters are framed in blue.</translation>
    </message>
</context>
<context>
    <name>kalvix::CommandesFichier</name>
    <message>
        <source>Configuration non ouverte ; rien n&apos;a changé.

%1</source>
        <translation>Configuration not opened; nothing has changed.

%1</translation>
    </message>
    <message>
        <source>Configuration non enregistrée.

%1</source>
        <translation>Configuration not saved.

%1</translation>
    </message>
    <message>
        <source>Les modifications non enregistrées à la dernière fermeture ne peuvent pas être reprises.

%1</source>
        <translation>The changes not saved at the last close cannot be taken back.

%1</translation>
    </message>
</context>
<context>
    <name>kalvix::ConsoleAssemblage</name>
    <message>
        <source>&amp;Arrêter</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Arrête asm.bat et tout ce qu&apos;il a lancé</source>
        <translation>Stops asm.bat and everything it started</translation>
    </message>
    <message>
        <source>Fermer après un &amp;succès</source>
        <translation>Close &amp;on success</translation>
    </message>
    <message>
        <source>Ferme cette fenêtre quand asm.bat a produit Kalvix.HEX</source>
        <translation>Closes this window when asm.bat has produced Kalvix.HEX</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copie tout le texte dans le presse-papier</source>
        <translation>Copies all the text to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source> Assemblage de Kalvix.ASM : asm.bat</source>
        <translation> Assembling Kalvix.ASM: asm.bat</translation>
    </message>
    <message>
        <source>[%1 lignes plus anciennes (%2 octets) ne sont plus affichées]</source>
        <translation>[%1 older lines (%2 bytes) are no longer shown]</translation>
    </message>
    <message>
        <source>asm.bat a produit un nouveau fichier &apos;Kalvix.HEX&apos;.</source>
        <translation>asm.bat has produced a new &apos;Kalvix.HEX&apos; file.</translation>
    </message>
    <message>
        <source>asm.bat a été arrêté avant sa fin.</source>
        <translation>asm.bat was stopped before it finished.</translation>
    </message>
    <message>
        <source>Impossible de lancer /bin/sh asm.bat.</source>
        <translation>Cannot start /bin/sh asm.bat.</translation>
    </message>
    <message>
        <source>asm.bat a été interrompu.</source>
        <translation>asm.bat was interrupted.</translation>
    </message>
    <message>
        <source>asm.bat s&apos;est terminé avec le code %1.</source>
        <translation>asm.bat exited with code %1.</translation>
    </message>
    <message>
        <source>Aucun nouveau fichier &apos;Kalvix.HEX&apos; n&apos;a été produit.</source>
        <translation>No new &apos;Kalvix.HEX&apos; file was produced.</translation>
    </message>
    <message>
        <source>Arrêt de asm.bat demandé...</source>
        <translation>Stopping asm.bat...</translation>
    </message>
    <message>
        <source>Les lignes « not found » ci-dessus viennent d&apos;un fichier de commandes Windows :
asm.bat est exécuté ici par /bin/sh, l&apos;interpréteur de commandes de Linux.
Écrivez-le pour /bin/sh, comme l&apos;exemple installé avec Kalvix (pour gpasm) :
%1
L&apos;aide (F1) le décrit à la section « Créer et assembler le fichier Kalvix.ASM ».</source>
        <translation>The “not found” lines above come from a Windows batch file:
asm.bat is run here by /bin/sh, the command interpreter of Linux.
Write it for /bin/sh, like the example installed with Kalvix (for gpasm):
%1
The help (F1) describes it in the section “Creating and assembling Kalvix.ASM”.</translation>
    </message>
    <message>
        <source>Pas de fichier asm.bat dans le dossier %1 : rien n&apos;a été assemblé.</source>
        <translation>No asm.bat file in the folder %1: nothing was assembled.</translation>
    </message>
    <message>
        <source>Copier l&apos;&amp;exemple ici</source>
        <translation>Copy the &amp;example here</translation>
    </message>
    <message>
        <source>Copie dans le dossier de travail l&apos;asm.bat d&apos;exemple installé avec Kalvix</source>
        <translation>Copies the example asm.bat installed with Kalvix into the working folder</translation>
    </message>
    <message>
        <source>Kalvix installe un asm.bat d&apos;exemple, qui assemble avec gpasm :
%1
« Copier l&apos;exemple ici » le copie dans ce dossier ; générez ensuite de nouveau.</source>
        <translation>Kalvix installs an example asm.bat, which assembles with gpasm:
%1
“Copy the example here” copies it into this folder; then generate again.</translation>
    </message>
    <message>
        <source>Écrivez-y un asm.bat pour /bin/sh : l&apos;aide (F1) le décrit à la section « Créer et assembler le fichier Kalvix.ASM ».</source>
        <translation>Write an asm.bat for /bin/sh there: the help (F1) describes it in the section “Creating and assembling Kalvix.ASM”.</translation>
    </message>
    <message>
        <source>asm.bat copié dans le dossier %1 : générez de nouveau pour assembler.</source>
        <translation>asm.bat copied into the folder %1: generate again to assemble.</translation>
    </message>
</context>
<context>
    <name>kalvix::DialoguesFichierQt</name>
    <message>
        <source>Ouvrir une configuration</source>
        <translation>Open a configuration</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sous</source>
        <translation>Save the configuration as</translation>
    </message>
    <message>
        <source>Configurations Kalvix (*.kalvix)</source>
        <translation>Kalvix configurations (*.kalvix)</translation>
    </message>
    <message>
        <source> Configuration modifiée sur le disque</source>
        <translation> Configuration changed on disk</translation>
    </message>
    <message>
        <source>« %1 » a été modifié sur le disque depuis son ouverture</source>
        <translation>“%1” has been changed on disk since it was opened</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Enregistrer sous...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>« %1 » a été modifié sur le disque.

Voulez-vous le recharger ?</source>
        <translation>“%1” has been changed on disk.

Do you want to reload it?</translation>
    </message>
    <message>
        <source>&amp;Recharger</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>&amp;Ignorer</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>kalvix::DocumentConfiguration</name>
    <message>
        <source>position verticale</source>
        <translation>vertical position</translation>
    </message>
    <message>
        <source>position horizontale</source>
        <translation>horizontal position</translation>
    </message>
    <message>
        <source>hauteur des lettres</source>
        <translation>letter height</translation>
    </message>
    <message>
        <source>vitesse de défilement</source>
        <translation>scrolling speed</translation>
    </message>
    <message>
        <source>choix du message affiché</source>
        <translation>choice of the message shown</translation>
    </message>
    <message>
        <source>déplacer le texte</source>
        <translation>move the text</translation>
    </message>
    <message>
        <source>message défilant</source>
        <translation>scrolling message</translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>message %1</translation>
    </message>
    <message>
        <source>paramètres par défaut</source>
        <translation>default settings</translation>
    </message>
</context>
<context>
    <name>kalvix::DossierTravail</name>
    <message>
        <source>Impossible de travailler dans le dossier &apos;%1&apos; : %2.</source>
        <translation>Cannot work in the folder &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>kalvix::EcranTele</name>
    <message>
        <source>action 90 %</source>
        <translation>action 90%</translation>
    </message>
    <message>
        <source>titres 80 %</source>
        <translation>title 80%</translation>
    </message>
</context>
<context>
    <name>kalvix::FenetreEmulation</name>
    <message>
        <source> Écran émulé de la carte</source>
        <translation> Emulated board screen</translation>
    </message>
    <message>
        <source>Ajustée</source>
        <translation>Fitted</translation>
    </message>
    <message>
        <source>Ajustée : l&apos;image 4:3 à la taille de la fenêtre.
×1, ×2 : un ou deux points d&apos;écran par ligne de l&apos;image, pour regarder les caractères.</source>
        <translation>Fitted: the 4:3 picture at the window&apos;s size.
×1, ×2: one or two screen pixels per line of the picture, to look at the characters.</translation>
    </message>
    <message>
        <source>Configuration en cours</source>
        <translation>Current configuration</translation>
    </message>
    <message>
        <source>Kalvix.HEX du dossier</source>
        <translation>Folder&apos;s Kalvix.HEX</translation>
    </message>
    <message>
        <source>Configuration en cours : le programme de la carte est refait et assemblé à chaque modification.
Kalvix.HEX du dossier : le fichier de la dernière génération.</source>
        <translation>Current configuration: the board&apos;s program is made and assembled again at each change.
Folder&apos;s Kalvix.HEX: the file of the last generation.</translation>
    </message>
    <message>
        <source>Réglage de largeur du texte : durée d&apos;un cycle d&apos;instruction de l&apos;oscillateur RC</source>
        <translation>Text width setting: the RC oscillator&apos;s instruction cycle time</translation>
    </message>
    <message>
        <source>&amp;Zones de sécurité</source>
        <translation>&amp;Safe areas</translation>
    </message>
    <message>
        <source>Cadres de l&apos;image PAL 4:3 : action 90 % et titres 80 % de l&apos;image visible</source>
        <translation>Frames of the 4:3 PAL picture: action 90% and title 80% of the visible picture</translation>
    </message>
    <message>
        <source>&amp;Relire Kalvix.HEX</source>
        <translation>&amp;Reload Kalvix.HEX</translation>
    </message>
    <message>
        <source>Utiliser &amp;Kalvix.HEX du dossier</source>
        <translation>Use the folder&apos;s &amp;Kalvix.HEX</translation>
    </message>
    <message>
        <source>Source :</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Sélecteur :</source>
        <translation>Selector:</translation>
    </message>
    <message>
        <source>Largeur du texte :</source>
        <translation>Text width:</translation>
    </message>
    <message>
        <source>Vue :</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>Assemblage de la configuration en cours...</source>
        <translation>Assembling the current configuration...</translation>
    </message>
    <message>
        <source>Configuration en cours assemblée par %1 (%2 mots de programme) : la carte tourne.</source>
        <translation>Current configuration assembled by %1 (%2 program words): the board is running.</translation>
    </message>
    <message>
        <source>Kalvix.HEX lu (%1 mots de programme) : la carte tourne.</source>
        <translation>Kalvix.HEX read (%1 program words): the board is running.</translation>
    </message>
    <message>
        <source>Le PIC émulé ne peut pas démarrer : %1</source>
        <translation>The emulated PIC cannot start: %1</translation>
    </message>
    <message>
        <source>Le PIC émulé s&apos;est arrêté : %1</source>
        <translation>The emulated PIC has stopped: %1</translation>
    </message>
    <message>
        <source>%1,%2 µs par cycle</source>
        <translation>%1.%2 µs per cycle</translation>
    </message>
</context>
<context>
    <name>kalvix::FenetrePolice</name>
    <message>
        <source>Police de la carte (jeu de caractères)</source>
        <translation>Board font (character set)</translation>
    </message>
    <message>
        <source>Décaler le caractère d&apos;un point vers le haut (Ctrl+↑)</source>
        <translation>Shift the character up one dot (Ctrl+↑)</translation>
    </message>
    <message>
        <source>Décaler le caractère d&apos;un point vers le bas (Ctrl+↓)</source>
        <translation>Shift the character down one dot (Ctrl+↓)</translation>
    </message>
    <message>
        <source>Décaler le caractère d&apos;un point à gauche (Ctrl+←)</source>
        <translation>Shift the character left one dot (Ctrl+←)</translation>
    </message>
    <message>
        <source>Décaler le caractère d&apos;un point à droite (Ctrl+→)</source>
        <translation>Shift the character right one dot (Ctrl+→)</translation>
    </message>
    <message>
        <source>Copier le caractère</source>
        <translation>Copy the character</translation>
    </message>
    <message>
        <source>Copier le dessin du caractère (Ctrl+C)</source>
        <translation>Copy the character&apos;s drawing (Ctrl+C)</translation>
    </message>
    <message>
        <source>Coller sur ce caractère</source>
        <translation>Paste on this character</translation>
    </message>
    <message>
        <source>Remplacer ce caractère par le dessin copié (Ctrl+V)</source>
        <translation>Replace this character by the copied drawing (Ctrl+V)</translation>
    </message>
    <message>
        <source>Rétablir ce caractère</source>
        <translation>Restore this character</translation>
    </message>
    <message>
        <source>Reprendre le dessin d&apos;origine de ce caractère</source>
        <translation>Go back to this character&apos;s original drawing</translation>
    </message>
    <message>
        <source>Rétablir toute la police</source>
        <translation>Restore the whole font</translation>
    </message>
    <message>
        <source>Reprendre les 42 caractères d&apos;origine</source>
        <translation>Go back to the 42 original characters</translation>
    </message>
    <message>
        <source>Importer une police...</source>
        <translation>Import a font...</translation>
    </message>
    <message>
        <source>Lire une police (*.kalvixpolice) ou celle d&apos;une configuration (*.kalvix)</source>
        <translation>Read a font (*.kalvixpolice) or a configuration&apos;s font (*.kalvix)</translation>
    </message>
    <message>
        <source>Exporter la police...</source>
        <translation>Export the font...</translation>
    </message>
    <message>
        <source>Enregistrer cette police seule, pour la partager (*.kalvixpolice)</source>
        <translation>Save this font on its own, to share it (*.kalvixpolice)</translation>
    </message>
    <message>
        <source>Caractère « %1 » copié.</source>
        <translation>Character “%1” copied.</translation>
    </message>
    <message>
        <source>Rien à coller : copiez d&apos;abord un caractère.</source>
        <translation>Nothing to paste: copy a character first.</translation>
    </message>
    <message>
        <source>Police non importée ; rien n&apos;a changé.

%1</source>
        <translation>Font not imported; nothing has changed.

%1</translation>
    </message>
    <message>
        <source>Police importée.</source>
        <translation>Font imported.</translation>
    </message>
    <message>
        <source>Police exportée.</source>
        <translation>Font exported.</translation>
    </message>
    <message>
        <source>Importer une police</source>
        <translation>Import a font</translation>
    </message>
    <message>
        <source>Polices Kalvix (*.kalvixpolice);;Configurations Kalvix (*.kalvix)</source>
        <translation>Kalvix fonts (*.kalvixpolice);;Kalvix configurations (*.kalvix)</translation>
    </message>
    <message>
        <source>Exporter la police</source>
        <translation>Export the font</translation>
    </message>
    <message>
        <source>Polices Kalvix (*.kalvixpolice)</source>
        <translation>Kalvix fonts (*.kalvixpolice)</translation>
    </message>
    <message>
        <source>Caractère « %1 » (%2) — modifié</source>
        <translation>Character “%1” (%2) — modified</translation>
    </message>
    <message>
        <source>Caractère « %1 » (%2)</source>
        <translation>Character “%1” (%2)</translation>
    </message>
    <message>
        <source>Table des caractères : %1 lignes, %2 de trop : elle dépasserait l&apos;adresse $0FF.
La configuration garde la dernière police qui tient ; simplifiez un caractère ou rapprochez-le d&apos;un autre.</source>
        <translation>Character table: %1 lines, %2 too many: it would go past address $0FF.
The configuration keeps the last font that fits; simplify a character or make it closer to another.</translation>
    </message>
    <message>
        <source>Table des caractères : %1 lignes, %2 libres avant l&apos;adresse $0FF.</source>
        <translation>Character table: %1 lines, %2 free before address $0FF.</translation>
    </message>
    <message>
        <source>Table des caractères : %1 lignes, %2 libre avant l&apos;adresse $0FF.</source>
        <translation>Character table: %1 lines, %2 free before address $0FF.</translation>
    </message>
    <message>
        <source>tracer sur le caractère</source>
        <translation>draw on the character</translation>
    </message>
    <message>
        <source>décaler le caractère</source>
        <translation>shift the character</translation>
    </message>
    <message>
        <source>coller le caractère</source>
        <translation>paste the character</translation>
    </message>
    <message>
        <source>rétablir le caractère</source>
        <translation>restore the character</translation>
    </message>
    <message>
        <source>Reprendre les 42 caractères d&apos;origine ?
Les caractères modifiés perdront leur dessin.</source>
        <translation>Go back to the 42 original characters?
The edited characters will lose their drawing.</translation>
    </message>
    <message>
        <source>rétablir toute la police</source>
        <translation>restore the whole font</translation>
    </message>
    <message>
        <source>importer une police</source>
        <translation>import a font</translation>
    </message>
    <message>
        <source>Police importée ; trop longue pour la carte, elle reste dans l&apos;éditeur le temps de la raccourcir.</source>
        <translation>Font imported; too long for the board, it stays in the editor while you make it shorter.</translation>
    </message>
    <message>
        <source>Cette police est trop longue pour la carte : sa table des caractères a %1 lignes, %2 de trop avant l&apos;adresse $0FF.
Elle peut être exportée comme dessin et réimportée dans l&apos;éditeur, mais la carte ne peut pas l&apos;utiliser telle quelle.

Exporter quand même ?</source>
        <translation>This font is too long for the board: its character table has %1 lines, %2 too many before address $0FF.
It can be exported as a drawing and imported back into the editor, but the board cannot use it as it is.

Export it all the same?</translation>
    </message>
</context>
<context>
    <name>kalvix::GrillePolice</name>
    <message>
        <source>Clic : allume ou éteint un point ; glisser : peint des points du même état.
Flèches : déplacer le curseur ; Espace : allumer ou éteindre le point du curseur.</source>
        <translation>Click: turns a dot on or off; drag: paints dots the same way.
Arrows: move the cursor; Space: turn the cursor&apos;s dot on or off.</translation>
    </message>
</context>
<context>
    <name>kalvix::InterpreteurAssemblage</name>
    <message>
        <source>Kalvix reste ouvert tant que asm.bat s&apos;exécute : Ctrl+C dans ce terminal l&apos;arrête.</source>
        <translation>Kalvix stays open while asm.bat runs: Ctrl+C in this terminal stops it.</translation>
    </message>
    <message>
        <source>Kalvix reste ouvert tant que asm.bat s&apos;exécute : fermez cette fenêtre ou cliquez sur Arrêter pour l&apos;arrêter.</source>
        <translation>Kalvix stays open while asm.bat runs: close this window or click Stop to stop it.</translation>
    </message>
    <message>
        <source>asm.bat en cours — Ctrl+C dans le terminal l&apos;arrête</source>
        <translation>asm.bat running — Ctrl+C in the terminal stops it</translation>
    </message>
    <message>
        <source>asm.bat en cours — Arrêter dans la console</source>
        <translation>asm.bat running — Stop in the console</translation>
    </message>
    <message>
        <source>L&apos;exemple installé avec Kalvix, pour gpasm : %1</source>
        <translation>The example installed with Kalvix, for gpasm: %1</translation>
    </message>
</context>
<context>
    <name>kalvix::MenuLangue</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Langue du bureau</source>
        <translation>Desktop language</translation>
    </message>
</context>
<context>
    <name>kalvix::NoteCaracteres</name>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 n&apos;existe pas sur la carte : remplacé par une espace</source>
        <translation>%1 is not on the board: replaced by a space</translation>
    </message>
    <message>
        <source>%1 n&apos;existent pas sur la carte : remplacés par des espaces</source>
        <translation>%1 are not on the board: replaced by spaces</translation>
    </message>
</context>
<context>
    <name>kalvix::QuestionModifications</name>
    <message>
        <source>La configuration a été modifiée.

Voulez-vous enregistrer les modifications avant d&apos;ouvrir « %1 » ?</source>
        <translation>The configuration has been changed.

Do you want to save the changes before opening “%1”?</translation>
    </message>
    <message>
        <source>La configuration a été modifiée depuis l&apos;ouverture ou l&apos;enregistrement de « %1 ».

Voulez-vous enregistrer les modifications avant d&apos;ouvrir « %2 » ?</source>
        <translation>The configuration has been changed since “%1” was opened or saved.

Do you want to save the changes before opening “%2”?</translation>
    </message>
    <message>
        <source> Configuration modifiée</source>
        <translation> Configuration changed</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La configuration a été modifiée.

Voulez-vous enregistrer les modifications avant d&apos;ouvrir une autre configuration ?</source>
        <translation>The configuration has been changed.

Do you want to save the changes before opening another configuration?</translation>
    </message>
    <message>
        <source>La configuration a été modifiée depuis l&apos;ouverture ou l&apos;enregistrement de « %1 ».

Voulez-vous enregistrer les modifications avant d&apos;ouvrir une autre configuration ?</source>
        <translation>The configuration has been changed since “%1” was opened or saved.

Do you want to save the changes before opening another configuration?</translation>
    </message>
    <message>
        <source>La configuration a été modifiée depuis l&apos;ouverture ou l&apos;enregistrement de « %1 ».

Voulez-vous enregistrer les modifications avant de quitter ?</source>
        <translation>The configuration has been changed since “%1” was opened or saved.

Do you want to save the changes before quitting?</translation>
    </message>
</context>
<context>
    <name>kalvix::QuestionReprise</name>
    <message>
        <source> Modifications non enregistrées</source>
        <translation> Unsaved changes</translation>
    </message>
    <message>
        <source>Kalvix a été fermé par le système alors que les modifications de « %1 » n&apos;étaient pas enregistrées.

Reprendre les modifications non enregistrées de « %1 » ?</source>
        <translation>Kalvix was closed by the system while the changes to “%1” were not saved.

Take back the unsaved changes to “%1”?</translation>
    </message>
    <message>
        <source>&amp;Reprendre</source>
        <translation>&amp;Take back</translation>
    </message>
    <message>
        <source>&amp;Ne pas reprendre</source>
        <translation>&amp;Don&apos;t take back</translation>
    </message>
</context>
<context>
    <name>kalvix::SelecteurCarte</name>
    <message>
        <source>7 : pas de texte (entrées en l&apos;air)</source>
        <translation>7: no text (inputs open)</translation>
    </message>
    <message>
        <source>Position du sélecteur : 4 x RB7 + 2 x RB6 + RB5 (une entrée en l&apos;air lit 1)</source>
        <translation>Selector position: 4 x RB7 + 2 x RB6 + RB5 (an open input reads 1)</translation>
    </message>
    <message>
        <source>(vide)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kalvix::TForm1</name>
    <message>
        <source>Programme de paramètrage de l&apos;incrustateur de texte de %1</source>
        <translation>Settings program for %1&apos;s text overlay</translation>
    </message>
    <message>
        <source> Configuration de l&apos;OSD de type %1 - par %2.</source>
        <translation> %1-type OSD configuration - by %2.</translation>
    </message>
    <message>
        <source>Vitesse de défilement du message en cps (caractères par seconde)</source>
        <translation>Scrolling speed of the message in cps (characters per second)</translation>
    </message>
    <message>
        <source>Message %1 :</source>
        <translation>Message %1:</translation>
    </message>
    <message>
        <source>M. défilant :</source>
        <translation>Scrolling:</translation>
    </message>
    <message>
        <source>Hauteur des lettres :</source>
        <translation>Letter height:</translation>
    </message>
    <message>
        <source>Vitesse de défilement (car/s) :</source>
        <translation>Scrolling speed (cps):</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Générer les fichiers ASM et HEX</source>
        <translation>&amp;Generate the ASM and HEX files</translation>
    </message>
    <message>
        <source>   &lt;-  Afficher le texte défilant</source>
        <translation>   &lt;-  Show the scrolling text</translation>
    </message>
    <message>
        <source>   &lt;-  Afficher le message n°%1</source>
        <translation>   &lt;-  Show message %1</translation>
    </message>
    <message>
        <source>   &lt;-  Afficher : 0123456789/</source>
        <translation>   &lt;-  Show: 0123456789/</translation>
    </message>
    <message>
        <source>&amp;Schéma électrique</source>
        <translation>&amp;Schematic</translation>
    </message>
    <message>
        <source> Paramètres : </source>
        <translation> Settings: </translation>
    </message>
    <message>
        <source>Position Verticale : </source>
        <translation>Vertical position: </translation>
    </message>
    <message>
        <source>Position horizontale : </source>
        <translation>Horizontal position: </translation>
    </message>
    <message>
        <source>Hauteur des lettres : </source>
        <translation>Letter height: </translation>
    </message>
    <message>
        <source>Vitesse défilement :</source>
        <translation>Scrolling speed:</translation>
    </message>
    <message>
        <source>&amp;Utiliser les paramètres par défaut</source>
        <translation>&amp;Use the default settings</translation>
    </message>
    <message>
        <source>(c) l&apos;équipe Kalvix</source>
        <translation>(c) the Kalvix team</translation>
    </message>
    <message>
        <source>Programme de paramètrage de l&apos;OSD de %1</source>
        <translation>%1 OSD settings program</translation>
    </message>
    <message>
        <source>Version 1.0 - janvier 2005</source>
        <translation>Version 1.0 - January 2005</translation>
    </message>
    <message>
        <source>%1

Le dossier des paramètres est inutilisable : ils ne pourront pas être enregistrés tant qu&apos;il le restera. Vous pouvez rester dans le programme (et réparer le dossier avant de fermer à nouveau) ou quitter sans enregistrer les paramètres.</source>
        <translation>%1

The settings folder cannot be used: the settings cannot be saved as long as it stays so. You can stay in the program (and repair the folder before closing again) or quit without saving the settings.</translation>
    </message>
    <message>
        <source>&amp;Rester</source>
        <translation>&amp;Stay</translation>
    </message>
    <message>
        <source>&amp;Quitter sans enregistrer</source>
        <translation>&amp;Quit without saving</translation>
    </message>
    <message>
        <source>Aperçu fidèle (image de la carte)</source>
        <translation>Faithful preview (the board&apos;s picture)</translation>
    </message>
    <message>
        <source> Initialisation des paramètres : </source>
        <translation> Resetting the settings: </translation>
    </message>
    <message>
        <source>Voici les valeurs par défaut des paramètres :

- Position verticale = 12
- Position horizontale = 10
- Hauteur des lettres = taille 2
- Vitesse de défilement = 2 car/s

Souhaitez-vous appliquer ces valeurs ?</source>
        <translation>Here are the default values of the settings:

- Vertical position = 12
- Horizontal position = 10
- Letter height = size 2
- Scrolling speed = 2 cps

Do you want to apply these values?</translation>
    </message>
    <message>
        <source> Purger le registre et quitter...</source>
        <translation> Purge the registry and quit...</translation>
    </message>
    <message>
        <source>Écran émulé de la carte...</source>
        <translation>Emulated board screen...</translation>
    </message>
    <message>
        <source>Police de la carte (jeu de caractères)...</source>
        <translation>Board font (character set)...</translation>
    </message>
    <message>
        <source>P&amp;urger le registre et quitter</source>
        <translation>P&amp;urge the registry and quit</translation>
    </message>
    <message>
        <source>Ouvrir une configuration...</source>
        <translation>Open a configuration...</translation>
    </message>
    <message>
        <source>Enregistrer la configuration</source>
        <translation>Save the configuration</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sous...</source>
        <translation>Save the configuration as...</translation>
    </message>
    <message>
        <source>Configurations récentes</source>
        <translation>Recent configurations</translation>
    </message>
    <message>
        <source>La langue changera au prochain démarrage.</source>
        <translation>The language will change at the next start.</translation>
    </message>
    <message>
        <source>&amp;Aide de Kalvix</source>
        <translation>Kalvix &amp;help</translation>
    </message>
    <message>
        <source>À &amp;propos de Kalvix...</source>
        <translation>&amp;About Kalvix...</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>É&amp;dition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Carte</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>A&amp;ide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>À propos de Kalvix</source>
        <translation>About Kalvix</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kalvix %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Configure l&apos;incrustateur de texte vidéo (PIC16F84, LM1881, 74HC00, vidéo composite PAL) et écrit son programme.&lt;/p&gt;&lt;p&gt;Logiciel libre sous licence GNU GPL version 3 ou ultérieure (GPL-3.0-or-later), sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kalvix %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Configures the video text overlay board (PIC16F84, LM1881, 74HC00, PAL composite video) and writes its firmware.&lt;/p&gt;&lt;p&gt;Free software under the GNU GPL, version 3 or later (GPL-3.0-or-later), with no warranty.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dossier  [%1]

Le programme sauvegarde ses paramètres dans ce dossier ; si vous décidez de ne plus l&apos;utiliser, cette option vous permet de le quitter en retirant toutes les informations qui y ont été placées. En cas d&apos;utilisation ultérieure, le programme utilisera simplement ses paramètres par défaut, comme lors du premier lancement.

Voulez-vous quitter le programme en purgeant ses paramètres ?</source>
        <translation>Folder  [%1]

The program keeps its settings in this folder; if you decide to stop using it, this option lets you quit it while removing all the information that was placed there. If you use it again later, the program will simply use its default settings, as when it was first started.

Do you want to quit the program and purge its settings?</translation>
    </message>
</context>
<context>
    <name>kalvix::TForm2</name>
    <message>
        <source> Schéma électrique de l&apos;OSD de type N0CALL</source>
        <translation> Schematic of the N0CALL-type OSD</translation>
    </message>
    <message>
        <source>Le schéma électrique a été copié dans le presse-papier du bureau...

Vous pouvez maintenant l&apos;imprimer ou l&apos;enregistrer à partir de n&apos;importe quel programme de retouche d&apos;image, comme par exemple GIMP : Applications/Graphisme/GIMP puis faire [Coller comme/Nouvelle image] dans le menu [Edition].</source>
        <translation>The circuit diagram has been copied to the desktop&apos;s clipboard...

You can now print or save it from any image editor, for example GIMP: Applications/Graphics/GIMP, then [Paste as/New Image] in the [Edit] menu.</translation>
    </message>
    <message>
        <source>&amp;Copier dans le presse-papier</source>
        <translation>&amp;Copy to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Fermer la fenêtre</source>
        <translation>C&amp;lose the window</translation>
    </message>
    <message>
        <source> Schéma électrique...</source>
        <translation> Schematic...</translation>
    </message>
</context>
<context>
    <name>kalvix::VisionneuseAide</name>
    <message>
        <source>Aide de Kalvix</source>
        <translation>Kalvix Help</translation>
    </message>
    <message>
        <source>Fichier d&apos;aide &apos;kalvix.hlp&apos; introuvable.</source>
        <translation>Help file &apos;kalvix.hlp&apos; not found.</translation>
    </message>
    <message>
        <source>Dossiers parcourus :</source>
        <translation>Folders searched:</translation>
    </message>
</context>
</TS>
