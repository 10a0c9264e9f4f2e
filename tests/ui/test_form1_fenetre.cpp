// The main window as it opens on a first run: frame, controls, texts, limits,
// keyboard order and the first preview; its picture goes to <build>/captures.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "tests/ui/AideTestsUi.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

// Compares the widgets of a TForm1 with tables of expected values, finding them by object name or,
// for unnamed labels, by their text. Each test creates a MagasinTemporaire before the window, so
// that settings already stored on the machine cannot change the first-run values. Places, texts
// and limits are read from a window that is not shown, so they must be right once the constructor
// ends. The tests on focus, keys and drawing show the window first and wait for it, because they
// depend on a live window. Coordinates are relative to each widget's parent, not to the window.
struct PlaceAttendue {
    // The Qt object name passed to findChild(); renaming a control in the window breaks these
    // tables.
    const char* nom;
    QRect place;
};

TEST(FenetrePrincipale, PremierLancementPlaceChaqueControleAvecSonTexte) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    // The specified area keeps its size under the menu bar, which the window
    // grows by.
    auto* barre = fenetre.findChild<QWidget*>(QStringLiteral("BarreMenus"));
    auto* zone = fenetre.findChild<QWidget*>(QStringLiteral("ZoneClient"));
    ASSERT_NE(barre, nullptr);
    ASSERT_NE(zone, nullptr);
    // A bar without height would make the two size checks below pass without proving that the area
    // was moved down.
    EXPECT_GT(barre->height(), 10);
    // With a bar 22 pixels high, the area starts at y = 22 and the window is 418 + 22 = 440 pixels
    // high.
    EXPECT_EQ(zone->geometry(), QRect(0, barre->height(), 623, 418));
    EXPECT_EQ(fenetre.size(), QSize(623, 418 + barre->height()));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(fenetre.minimumSize(), fenetre.maximumSize());
    EXPECT_EQ(fenetre.windowTitle(),
              QStringLiteral(" Configuration de l'OSD de type N0CALL - par N0CLUB."));
    EXPECT_FALSE(fenetre.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowCloseButtonHint);

    // Places are measured in the parent: LPV and LVD count from the corner of GroupBox1, the
    // status bar from the window's area, where it ends at 396 + 22 = 418, the bottom edge.
    const PlaceAttendue places[] = {
        {"ImageMire", {40, 8, 356, 267}},
        {"EditMessage1", {80, 338, 121, 28}},
        {"EditMessage2", {80, 368, 121, 28}},
        {"EditMessage3", {288, 338, 121, 28}},
        {"EditMessage4", {288, 368, 121, 28}},
        {"EditMessage5", {496, 338, 121, 28}},
        {"EditMessage6", {496, 368, 121, 28}},
        {"EditMessageDef", {80, 308, 537, 28}},
        {"TBposHor", {32, 280, 369, 25}},
        {"TBposVert", {8, 7, 25, 265}},
        {"StatusBar1", {0, 396, 623, 22}},
        {"TBhauteur", {408, 20, 209, 25}},
        {"TBvitesseDef", {408, 62, 209, 25}},
        {"BoutonQuitter", {546, 276, 71, 25}},
        {"BoutonGenerer", {406, 248, 211, 25}},
        {"ComboBoxAff", {408, 220, 207, 24}},
        {"BoutonSchema", {406, 276, 139, 25}},
        {"GroupBox1", {408, 88, 209, 98}},
        {"BoutonAide", {6, 280, 22, 25}},
        {"LPV", {141, 20, 60, 16}},
        {"LVD", {141, 74, 60, 16}},
        {"BoutonInitParams", {406, 191, 211, 25}},
    };
    for (const auto& attendu : places) {
        // findChild() searches all descendants, so controls inside the group frame or the area are
        // found from the window too.
        auto* controle = fenetre.findChild<QWidget*>(QString::fromLatin1(attendu.nom));
        ASSERT_NE(controle, nullptr) << attendu.nom;
        EXPECT_EQ(controle->geometry(), attendu.place) << attendu.nom;
    }

    // The "&" is part of the text and makes the Alt shortcut: "&Quitter" answers to Alt+Q.
    const std::pair<const char*, QString> boutons[] = {
        {"BoutonQuitter", QStringLiteral("&Quitter")},
        {"BoutonGenerer", QStringLiteral("&Générer les fichiers ASM et HEX")},
        {"BoutonSchema", QStringLiteral("&Schéma électrique")},
        {"BoutonAide", QStringLiteral("?")},
        {"BoutonInitParams", QStringLiteral("&Utiliser les paramètres par défaut")},
    };
    for (const auto& [nom, texte] : boutons) {
        EXPECT_EQ(fenetre.findChild<QPushButton*>(QString::fromLatin1(nom))->text(), texte);
    }
    EXPECT_EQ(fenetre.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(),
              QStringLiteral(" Paramètres : "));

    // Gathers the text of every label in the window, so the check below does not depend on object
    // names or on order.
    QStringList etiquettes;
    for (auto* etiquette : fenetre.findChildren<QLabel*>()) etiquettes << etiquette->text();
    for (const char16_t* texte :
         {u"Message 1 :", u"Message 6 :", u"M. défilant :", u"Hauteur des lettres :",
          u"Vitesse de défilement (car/s) :", u"Position Verticale : ", u"Position horizontale : ",
          u"Hauteur des lettres : ", u"Vitesse défilement :", u"(c) l'équipe Kalvix",
          u"Programme de paramètrage de l'OSD de N0CALL", u"Version 1.0 - janvier 2005"}) {
        // contains() compares whole strings, trailing spaces included: "Position Verticale : "
        // without its last space would not be found.
        EXPECT_TRUE(etiquettes.contains(QString::fromUtf16(texte)))
            << QString::fromUtf16(texte).toStdString();
    }
    EXPECT_FALSE(fenetre.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->isSizeGripEnabled());
}

TEST(FenetrePrincipale, EtiquettesBullesPolicesEtListeALeurPlace) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    auto* groupe = fenetre.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    // Finds a label by its exact text, or returns null. Two captions differ by a final space
    // alone: "Hauteur des lettres :" above the slider and "Hauteur des lettres : " in the group.
    // Trimming the texts would mix them up.
    const auto etiquette = [&](const QString& texte) -> QLabel* {
        for (auto* l : fenetre.findChildren<QLabel*>()) {
            if (l->text() == texte) return l;
        }
        return nullptr;
    };
    // Places in their parent: the window's area under the menu bar, or the group frame.
    auto* zone = fenetre.findChild<QWidget*>(QStringLiteral("ZoneClient"));
    const struct {
        const char16_t* texte;
        QRect place;
        // Says which parent the place is measured in: true for the group frame, false for the
        // window's area.
        bool dansGroupe;
    } etiquettes[] = {
        {u"Message 1 :", {4, 342, 73, 16}, false},
        {u"Message 2 :", {4, 372, 73, 16}, false},
        {u"Message 3 :", {212, 342, 73, 16}, false},
        {u"Message 4 :", {212, 372, 73, 16}, false},
        {u"Message 5 :", {420, 342, 73, 16}, false},
        {u"Message 6 :", {420, 372, 73, 16}, false},
        {u"M. défilant :", {4, 312, 66, 16}, false},
        {u"Hauteur des lettres :", {420, 4, 118, 16}, false},
        {u"Vitesse de défilement (car/s) :", {420, 46, 178, 16}, false},
        {u"Position Verticale : ", {16, 20, 113, 16}, true},
        {u"Position horizontale : ", {16, 38, 125, 16}, true},
        {u"Hauteur des lettres : ", {16, 56, 121, 16}, true},
        {u"Vitesse défilement :", {16, 74, 116, 16}, true},
    };
    for (const auto& e : etiquettes) {
        const QString texte = QString::fromUtf16(e.texte);
        QLabel* l = etiquette(texte);
        ASSERT_NE(l, nullptr) << texte.toStdString();
        EXPECT_EQ(l->geometry(), e.place) << texte.toStdString();
        // The same coordinates in another parent would be another spot on screen, so the parent is
        // checked along with the place.
        EXPECT_EQ(l->parentWidget(), e.dansGroupe ? static_cast<QWidget*>(groupe) : zone)
            << texte.toStdString();
    }
    // These labels show the current values beside the captions of the group; being its children,
    // they move with it.
    for (const char* nom : {"LPV", "LPH", "LHL", "LVD"}) {
        EXPECT_EQ(fenetre.findChild<QLabel*>(QString::fromLatin1(nom))->parentWidget(), groupe);
    }

    // The speed's tooltip on its label and on its value, which stays transparent.
    const QString bulle =
        QStringLiteral("Vitesse de défilement du message en cps (caractères par seconde)");
    EXPECT_EQ(etiquette(QStringLiteral("Vitesse défilement :"))->toolTip(), bulle);
    auto* lvd = fenetre.findChild<QLabel*>(QStringLiteral("LVD"));
    EXPECT_EQ(lvd->toolTip(), bulle);
    EXPECT_FALSE(lvd->autoFillBackground());

    // Status bar: three centred panels from 0, 145 and 453.
    const int debuts[] = {0, 145, 453};
    const char16_t* panneaux[] = {u"(c) l'équipe Kalvix",
                                  u"Programme de paramètrage de l'OSD de N0CALL",
                                  u"Version 1.0 - janvier 2005"};
    for (int i = 0; i < 3; ++i) {
        QLabel* panneau = etiquette(QString::fromUtf16(panneaux[i]));
        ASSERT_NE(panneau, nullptr) << i;
        EXPECT_EQ(panneau->x(), debuts[i]) << i;
        EXPECT_EQ(panneau->alignment(), Qt::AlignCenter) << i;
    }

    // Faces really installed: the window's at 13 pixels, the boxes' at 17.
    EXPECT_EQ(QFontInfo(fenetre.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(fenetre.font()).pixelSize(), 13);
    auto* boite = fenetre.findChild<QLineEdit*>(QStringLiteral("EditMessageDef"));
    EXPECT_EQ(QFontInfo(boite->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(boite->font()).pixelSize(), 17);

    // The list in the window's font, with rows 16 pixels high.
    auto* liste = fenetre.findChild<QComboBox*>(QStringLiteral("ComboBoxAff"));
    EXPECT_EQ(liste->font(), fenetre.font());
    // The first and last rows are measured; sizeHintForRow() gives -1 for a row that does not
    // exist.
    EXPECT_EQ(liste->view()->sizeHintForRow(0), 16);
    EXPECT_EQ(liste->view()->sizeHintForRow(7), 16);
}

TEST(FenetrePrincipale, CurseursListeEtBoitesOntLeursLimites) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    struct Curseur {
        const char* nom;
        // In table order: the two limits, the Page Up/Down step, the distance between tick marks
        // and the first-run value.
        int min, max, pas, graduation, valeur;
        Qt::Orientation orientation;
    };
    for (const Curseur& c : {Curseur{"TBposVert", 12, 145, 10, 5, 12, Qt::Vertical},
                             Curseur{"TBposHor", 6, 36, 5, 1, 10, Qt::Horizontal},
                             Curseur{"TBhauteur", 1, 10, 2, 1, 2, Qt::Horizontal},
                             Curseur{"TBvitesseDef", 6, 78, 5, 4, 25, Qt::Horizontal}}) {
        auto* curseur = fenetre.findChild<QSlider*>(QString::fromLatin1(c.nom));
        ASSERT_NE(curseur, nullptr) << c.nom;
        EXPECT_EQ(curseur->minimum(), c.min) << c.nom;
        EXPECT_EQ(curseur->maximum(), c.max) << c.nom;
        EXPECT_EQ(curseur->pageStep(), c.pas) << c.nom;
        EXPECT_EQ(curseur->tickInterval(), c.graduation) << c.nom;
        EXPECT_EQ(curseur->tickPosition(), QSlider::TicksBelow) << c.nom;  // == TicksRight
        EXPECT_EQ(curseur->value(), c.valeur) << c.nom;
        EXPECT_EQ(curseur->orientation(), c.orientation) << c.nom;
    }
    // The vertical slider has 12 at its top end.
    EXPECT_TRUE(fenetre.findChild<QSlider*>(QStringLiteral("TBposVert"))->invertedAppearance());

    auto* liste = fenetre.findChild<QComboBox*>(QStringLiteral("ComboBoxAff"));
    // ASSERT, because the lines below read entries up to index 7.
    ASSERT_EQ(liste->count(), 8);
    EXPECT_FALSE(liste->isEditable());
    EXPECT_EQ(liste->itemText(0), QStringLiteral("   <-  Afficher le texte défilant"));
    // Entry 0 is the scrolling text, so the index of a message's entry equals its number: entry 3
    // is message 3.
    EXPECT_EQ(liste->itemText(3), QStringLiteral("   <-  Afficher le message n°3"));
    EXPECT_EQ(liste->itemText(7), QStringLiteral("   <-  Afficher : 0123456789/"));
    EXPECT_EQ(liste->currentIndex(), 7);

    EXPECT_EQ(fenetre.findChild<QLineEdit*>(QStringLiteral("EditMessage4"))->text(),
              QStringLiteral("MESSAGE 4 *"));
    EXPECT_EQ(fenetre.findChild<QLineEdit*>(QStringLiteral("EditMessageDef"))->text().size(), 160);

    // First preview: the test line, still, with the captions of the first-run values.
    EXPECT_FALSE(fenetre.Minuterie()->isActive());
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("LPV"))->text(), QStringLiteral("12"));
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("LHL"))->text(),
              QStringLiteral("taille 2"));
    // The slider stands at 25 while the caption says 2: the label shows a converted speed, not the
    // slider's raw value.
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("LVD"))->text(), QStringLiteral("2 car/s"));
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("LVD"))->toolTip(),
              QStringLiteral("Vitesse de défilement du message en cps (caractères par seconde)"));
}

TEST(FenetrePrincipale, OuvreCentreeAvecLeFocusSurGenererEtTabulationDansLOrdre) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    // Taken before show(), as the window must already have its place; the frame counts in the
    // centring, not just the content.
    const QSize cadre = fenetre.frameGeometry().size();
    EXPECT_EQ(fenetre.pos(),
              QPoint((ecran.width() - cadre.width()) / 2, (ecran.height() - cadre.height()) / 2));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("BoutonGenerer"));

    // Seventeen different controls, then the first one again: the last Tab must come back to the
    // start and close the circle.
    const QStringList ordre = {
        "BoutonGenerer", "TBposVert",        "TBposHor",     "TBhauteur",    "TBvitesseDef",
        "ComboBoxAff",   "EditMessageDef",   "EditMessage1", "EditMessage2", "EditMessage3",
        "EditMessage4",  "EditMessage5",     "EditMessage6", "BoutonAide",   "BoutonSchema",
        "BoutonQuitter", "BoutonInitParams", "BoutonGenerer"};
    // Starts at 1 because the focus is already on ordre[0], as checked above.
    for (int i = 1; i < ordre.size(); ++i) {
        // The key goes to whichever widget has the focus now, so each step depends on the previous
        // one. ASSERT stops at the first wrong stop, since those after it would be shifted as
        // well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), ordre[i]) << "after " << i << " Tab";
    }
}

TEST(FenetrePrincipale, ClavierDuCurseurVerticalVaVers12EnHaut) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    auto* curseur = fenetre.findChild<QSlider*>(QStringLiteral("TBposVert"));
    auto* legende = fenetre.findChild<QLabel*>(QStringLiteral("LPV"));
    // The keys are sent straight to the slider; the focus puts it in the state it has when a user
    // types.
    curseur->setFocus();
    // Each value follows from the one before, so the order matters. From 12, Down and Right give
    // 13 and 14, Page Down adds 10 to make 24, Up and Left give 23 and 22, Page Up takes 10 off to
    // reach 12, then End and Home jump to the limits.
    const std::pair<Qt::Key, int> touches[] = {
        {Qt::Key_Down, 13}, {Qt::Key_Right, 14},  {Qt::Key_PageDown, 24}, {Qt::Key_Up, 23},
        {Qt::Key_Left, 22}, {Qt::Key_PageUp, 12}, {Qt::Key_End, 145},     {Qt::Key_Home, 12}};
    for (const auto& [touche, valeur] : touches) {
        QTest::keyClick(curseur, touche);
        EXPECT_EQ(curseur->value(), valeur) << touche;
        EXPECT_EQ(legende->text(), QString::number(valeur)) << touche;  // a user move redraws
    }
}

TEST(FenetrePrincipale, ImageDeLaFenetreEtLettresBlanchesSurLaMire) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const QImage image = fenetre.grab().toImage();
    // ASSERT also catches a captures folder that cannot be written, as save() then returns false.
    ASSERT_TRUE(image.save(test::DossierCaptures() + QStringLiteral("/fenetre_principale.png")));

    // The test line "0123456789/" at (19, 1), 15 points: white letters stand
    // out on the dimmed card, near the top-left corner of the picture.
    const QImage apercu = fenetre.ImageApercu();
    // The same size as ImageMire, so the picture is drawn for its control without scaling.
    ASSERT_EQ(apercu.size(), QSize(356, 267));
    // Two counters for the same colour: one for the strip that holds the text line, one for the
    // rest of the card.
    int blancsHaut = 0;
    int blancsBas = 0;
    for (int y = 0; y < apercu.height(); ++y) {
        for (int x = 0; x < apercu.width(); ++x) {
            // Pure white alone counts, so smoothed letter edges and the dimmed card are left out.
            // The split at y = 40 leaves room for a line of 15-point letters that starts at y = 1.
            if (apercu.pixel(x, y) == qRgb(255, 255, 255)) ++(y < 40 ? blancsHaut : blancsBas);
        }
    }
    // A loose lower bound, so small differences in how letters are drawn do not matter; an empty
    // preview still fails.
    EXPECT_GT(blancsHaut, 200);
    // No white at all further down: neither stray letters nor a card left at full brightness.
    EXPECT_EQ(blancsBas, 0);
}

}  // namespace
}  // namespace kalvix
