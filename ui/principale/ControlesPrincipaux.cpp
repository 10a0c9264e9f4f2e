/*
 * Builds the main window's controls at fixed pixel positions and later brings them in line with a
 * configuration. CreerControles comes first: it fills the control pointers and two tables,
 * boitesMessages_ and curseurs_, which MontrerParametres walks by index. FixerOrdreTabulation and
 * MontrerParametres use those pointers without testing them for null. The sliders and the list are
 * written with their signals blocked, so showing a configuration does not look like a user's edit.
 */
#include "ui/principale/ControlesPrincipaux.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

#include "ui/commun/TitreApplication.h"
#include "ui/commun/Windows1252.h"
#include "ui/principale/EditMessageQt.h"
#include "ui/principale/FabriqueControles.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/SurfaceApercu.h"

namespace kalvix {

void ControlesPrincipaux::CreerControles(QWidget* client, QObject* proprietaire) {
    const ParametresOsd premier;  // first-run values
    const QString bulleVitesse =
        tr("Vitesse de défilement du message en cps (caractères par seconde)");
    QFont policeEdit(QStringLiteral("Liberation Mono"));
    // Pixels, not points: the boxes have fixed pixel heights, so the text must not grow with the
    // screen's DPI.
    policeEdit.setPixelSize(17);

    ImageMire = new SurfaceApercu(client);
    ImageMire->setObjectName(QStringLiteral("ImageMire"));
    ImageMire->setGeometry(40, 8, 356, 267);

    // Places, names and members are matched by index, so the three tables keep one order and hold
    // kNombreMessagesCourts entries. For i = 3, EditMessage4 goes to (288, 368), its label to
    // (212, 372) and the box to slot 4 of boitesMessages_.
    const QRect placesCourts[] = {{80, 338, 121, 28},  {80, 368, 121, 28},  {288, 338, 121, 28},
                                  {288, 368, 121, 28}, {496, 338, 121, 28}, {496, 368, 121, 28}};
    const char* nomsCourts[] = {"EditMessage1", "EditMessage2", "EditMessage3",
                                "EditMessage4", "EditMessage5", "EditMessage6"};
    // Addresses of the members, so that the loop can assign the members themselves.
    EditMessageQt** courts[] = {&EditMessage1, &EditMessage2, &EditMessage3,
                                &EditMessage4, &EditMessage5, &EditMessage6};
    for (std::size_t i = 0; i < kNombreMessagesCourts; ++i) {
        *courts[i] = CreerEdit(client, nomsCourts[i], int(kLongueurMaxMessageCourt),
                               placesCourts[i], policeEdit);
        (*courts[i])->setText(DepuisWindows1252(premier.messages[i]));
        // Slot 0 is kept for the scrolling message, which shifts the short ones by one:
        // premier.messages[0] is shown in slot 1.
        boitesMessages_[i + 1] = *courts[i];
        CreerEtiquette(client, tr("Message %1 :").arg(i + 1), placesCourts[i].x() - 76,
                       placesCourts[i].y() + 4, 73, 16);
    }

    EditMessageDef = CreerEdit(client, "EditMessageDef", int(kLongueurMaxMessageDefilant),
                               {80, 308, 537, 28}, policeEdit);
    EditMessageDef->setText(DepuisWindows1252(premier.messageDefilant));
    boitesMessages_[0] = EditMessageDef;
    CreerEtiquette(client, tr("M. défilant :"), 4, 312, 66, 16);

    TBposHor =
        CreerCurseur(client, {"TBposHor", Qt::Horizontal, {32, 280, 369, 25}, kPlagePosHor, 5, 1});
    TBposVert =
        CreerCurseur(client, {"TBposVert", Qt::Vertical, {8, 7, 25, 265}, kPlagePosVert, 10, 5});
    // 12 at the top end; Up and Page Up move the text up, as the picture does.
    TBposVert->setInvertedAppearance(true);
    TBposVert->setInvertedControls(true);
    TBhauteur = CreerCurseur(
        client, {"TBhauteur", Qt::Horizontal, {408, 20, 209, 25}, kPlageHauteur, 2, 1});
    TBvitesseDef = CreerCurseur(
        client, {"TBvitesseDef", Qt::Horizontal, {408, 62, 209, 25}, kPlageVitesseDef, 5, 4});
    TBposVert->setValue(premier.posVert);
    TBposHor->setValue(premier.posHor);
    TBhauteur->setValue(premier.hauteur);
    TBvitesseDef->setValue(premier.vitesseDef);
    // The order must match valeurs in MontrerParametres, which pairs the two arrays by index;
    // swapping entries here alone would put one field's value on another field's slider.
    curseurs_ = {{{TBposVert, kChampPosVert},
                  {TBposHor, kChampPosHor},
                  {TBhauteur, kChampHauteur},
                  {TBvitesseDef, kChampVitesseDef}}};

    CreerEtiquette(client, tr("Hauteur des lettres :"), 420, 4, 118, 16);
    CreerEtiquette(client, tr("Vitesse de défilement (car/s) :"), 420, 46, 178, 16);

    BoutonQuitter = CreerBouton(client, "BoutonQuitter", tr("&Quitter"), {546, 276, 71, 25});
    BoutonGenerer = CreerBouton(client, "BoutonGenerer", tr("&Générer les fichiers ASM et HEX"),
                                {406, 248, 211, 25});

    ComboBoxAff = CreerListe(client, "ComboBoxAff", {408, 220, 207, 24});
    // The eight items, in the order of choixMessage.
    ComboBoxAff->addItem(tr("   <-  Afficher le texte défilant"));
    // An item's position is its choixMessage value, as MontrerParametres passes that straight to
    // setCurrentIndex: 0 is the scrolling text, 1 to 6 the short messages, 7 the digits. An item
    // inserted in between would shift the later ones.
    for (std::size_t i = 1; i <= kNombreMessagesCourts; ++i)
        ComboBoxAff->addItem(tr("   <-  Afficher le message n°%1").arg(i));
    ComboBoxAff->addItem(tr("   <-  Afficher : 0123456789/"));

    BoutonSchema =
        CreerBouton(client, "BoutonSchema", tr("&Schéma électrique"), {406, 276, 139, 25});

    GroupBox1 = new QGroupBox(tr(" Paramètres : "), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(408, 88, 209, 98);
    // These labels are children of the group box, so coordinates start at its corner: (141, 20) in
    // it is (549, 108) in the client area.
    CreerEtiquette(GroupBox1, tr("Position Verticale : "), 16, 20, 113, 16);
    CreerEtiquette(GroupBox1, tr("Position horizontale : "), 16, 38, 125, 16);
    CreerEtiquette(GroupBox1, tr("Hauteur des lettres : "), 16, 56, 121, 16);
    CreerEtiquette(GroupBox1, tr("Vitesse défilement :"), 16, 74, 116, 16)
        ->setToolTip(bulleVitesse);

    BoutonAide = CreerBouton(client, "BoutonAide", QStringLiteral("?"), {6, 280, 22, 25});

    // The value labels start empty and MontrerParametres does not write them. As it also silences
    // the sliders, a label that follows a slider has to be refreshed separately after that call.
    LPV = CreerEtiquette(GroupBox1, QString(), 141, 20, 60, 16);
    LPH = CreerEtiquette(GroupBox1, QString(), 141, 38, 60, 16);
    LHL = CreerEtiquette(GroupBox1, QString(), 141, 56, 60, 16);
    LVD = CreerEtiquette(GroupBox1, QString(), 141, 74, 60, 16);
    LPV->setObjectName(QStringLiteral("LPV"));
    LPH->setObjectName(QStringLiteral("LPH"));
    LHL->setObjectName(QStringLiteral("LHL"));
    LVD->setObjectName(QStringLiteral("LVD"));
    LVD->setToolTip(bulleVitesse);

    BoutonInitParams = CreerBouton(client, "BoutonInitParams",
                                   tr("&Utiliser les paramètres par défaut"), {406, 191, 211, 25});

    // Only set up here, not started: the first tick comes one second after someone calls start().
    Timer1 = new QTimer(proprietaire);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void ControlesPrincipaux::CreerBarreEtat(QWidget* client) {
    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 396, 623, 22);
    StatusBar1->setSizeGripEnabled(false);
    const struct {
        int largeur;
        QString texte;
    } panneaux[] = {
        {145, tr("(c) l'équipe Kalvix")},
        {308, tr("Programme de paramètrage de l'OSD de %1").arg(kIndicatifConcepteur)},
        {90, tr("Version 1.0 - janvier 2005")},
    };
    // As in any status bar with fixed panels, the last one reaches the right edge.
    int x = 0;
    for (const auto& panneau : panneaux) {
        // The test compares addresses, so the loop variable has to stay a reference; a copy would
        // never equal an element of the array.
        const bool dernier = &panneau == &panneaux[std::size(panneaux) - 1];
        const bool milieu = &panneau == &panneaux[1];
        QLabel* etiquette = milieu ? (PanneauMilieu = new PanneauCentral(panneau.texte, StatusBar1))
                                   : new QLabel(panneau.texte, StatusBar1);
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Each panel is drawn 2 pixels narrower than its step, which leaves a gap. The panels
        // start at x = 0, 145 and 453; the first two are 143 and 306 wide, and the last takes 623
        // - 453 - 2 = 168 instead of 88.
        etiquette->setGeometry(x, 2, (dernier ? kLargeurClient - x : panneau.largeur) - 2, 20);
        x += panneau.largeur;
    }
}

void ControlesPrincipaux::FixerOrdreTabulation() {
    const QWidget* ordre[] = {
        BoutonGenerer,  TBposVert,    TBposHor,     TBhauteur,     TBvitesseDef,    ComboBoxAff,
        EditMessageDef, EditMessage1, EditMessage2, EditMessage3,  EditMessage4,    EditMessage5,
        EditMessage6,   BoutonAide,   BoutonSchema, BoutonQuitter, BoutonInitParams};
    // setTabOrder links one pair at a time, so the chain is built from front to back: a to b, then
    // b to c. Calls made out of order would not give this sequence. The bound i + 1 keeps the last
    // pair inside the array.
    for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
        QWidget::setTabOrder(const_cast<QWidget*>(ordre[i]), const_cast<QWidget*>(ordre[i + 1]));
    }
    BoutonGenerer->setFocus();
}

void ControlesPrincipaux::MontrerParametres(const ParametresOsd& parametres, Champs champs) {
    const int32_t valeurs[] = {parametres.posVert, parametres.posHor, parametres.hauteur,
                               parametres.vitesseDef};
    for (std::size_t i = 0; i < curseurs_.size(); ++i) {
        QSlider* curseur = curseurs_[i].first;
        // A slider is left alone when its bit is missing from champs or when it already shows the
        // value.
        if (!(champs & curseurs_[i].second) || curseur->value() == valeurs[i]) continue;
        // The blocker lives for one turn of the loop, so the slider's signals are back as soon as
        // its value is set.
        const QSignalBlocker bloqueur(curseur);
        curseur->setValue(valeurs[i]);
    }
    if (champs & kChampChoixMessage && ComboBoxAff->currentIndex() != parametres.choixMessage) {
        const QSignalBlocker bloqueur(ComboBoxAff);
        ComboBoxAff->setCurrentIndex(parametres.choixMessage);
    }
    // Index i means the same thing in boitesMessages_, ChampMessage and TexteMessage: 0 for the
    // scrolling message, then the short ones.
    for (std::size_t i = 0; i < boitesMessages_.size(); ++i) {
        EditMessageQt* boite = boitesMessages_[i];
        // MontrerTexte leaves the caret after the changed part, so the move to position 0 has to
        // come after it.
        if (champs & ChampMessage(i)) boite->MontrerTexte(TexteMessage(parametres, i));
        // A configuration put in anew: each box shows the beginning of its text.
        if (champs & kConfigurationRemplacee) boite->setCursorPosition(0);
    }
}

}  // namespace kalvix
