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
        <translation>Scrolling speed (char/s):</translation>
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
        <translation>Scroll speed:</translation>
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
- Scrolling speed = 2 char/s

Do you want to apply these values?</translation>
    </message>
    <message>
        <source> Purger le registre et quitter...</source>
        <translation> Purge the registry and quit...</translation>
    </message>
    <message>
        <source>Clef  [HKEY_CURRENT_USER\Software\Tevrane\Kalvix]

Le programme sauvegarde ses paramètres dans la base de registre de Windows ; si vous décidez de ne plus l&apos;utiliser, cette option vous permet de le quitter en retirant toutes les informations qui ont été placées dans la base. En cas d&apos;utilisation ultérieure, le programme utilisera simplement ses paramètres par défaut, comme lors du premier lancement.

Voulez-vous quitter le programme en purgeant la base de registre ?</source>
        <translation>Key  [HKEY_CURRENT_USER\Software\Tevrane\Kalvix]

The program keeps its settings in the Windows registry; if you decide to stop using it, this option lets you quit it while removing all the information that was placed in the registry. If you use it again later, the program will simply use its default settings, as when it was first started.

Do you want to quit the program and purge the registry?</translation>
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
        <source>Configurations Kalvix (*.kalvix)</source>
        <translation>Kalvix configurations (*.kalvix)</translation>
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
        <source>Ouvrir une configuration</source>
        <translation>Open a configuration</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sous</source>
        <translation>Save the configuration as</translation>
    </message>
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
        <source>La langue changera au prochain démarrage.</source>
        <translation>The language will change at the next start.</translation>
    </message>
</context>
</TS>
