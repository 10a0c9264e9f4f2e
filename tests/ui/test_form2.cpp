// The schematic window as a real Qt dialog: layout and texts, every way of
// closing it, its place on the screen and the copy to the clipboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "tests/ui/AideTestsUi.h"
#include "ui/commun/Ressources.h"
#include "ui/schema/TForm2.h"

namespace kalvix {
namespace {

// Runs `action` once the dialog's modal loop is up and the dialog active (the
// focus and the keys need it; on a loaded machine it comes later than the
// showing), then waits for exec() to return; false when the action never ran
// or the dialog had to be forced shut.
bool ExecuterPuis(TForm2& fenetre, const std::function<void()>& action) {
    bool active = false;
    test::ActionSurModale surModale([&](QWidget*) {
        active = QTest::qWaitForWindowActive(&fenetre, 10000);
        if (active) action();
    });
    fenetre.exec();
    return active && surModale.Faite();
}

TEST(TForm2, DispositionTextesEtOrdreDeTabulation) {
    TForm2 fenetre;
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral(" Schéma électrique de l'OSD de type N0CALL"));
    EXPECT_EQ(fenetre.size(), QSize(633, 432));
    EXPECT_EQ(fenetre.minimumSize(), fenetre.maximumSize());
    const Qt::WindowFlags drapeaux = fenetre.windowFlags();
    EXPECT_TRUE(drapeaux & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(drapeaux & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(drapeaux & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(fenetre.Image1->geometry(), QRect(0, 0, 633, 432));
    // Drawn when first shown, not at creation (the program's start).
    EXPECT_TRUE(fenetre.Image1->pixmap().isNull());
    EXPECT_EQ(fenetre.BoutonCopierSchema->geometry(), QRect(436, 369, 193, 25));
    EXPECT_EQ(fenetre.BoutonCopierSchema->text(), QStringLiteral("&Copier dans le presse-papier"));
    EXPECT_EQ(fenetre.BoutonFermerSchema->geometry(), QRect(436, 401, 193, 25));
    EXPECT_EQ(fenetre.BoutonFermerSchema->text(), QStringLiteral("&Fermer la fenêtre"));
    EXPECT_TRUE(fenetre.BoutonFermerSchema->isDefault());
    EXPECT_EQ(fenetre.Edit1->geometry(), QRect(26, 404, 281, 24));
    EXPECT_TRUE(fenetre.Edit1->isReadOnly());
    EXPECT_FALSE(fenetre.Edit1->hasFrame());
    EXPECT_EQ(fenetre.Edit1->font().pixelSize(), 17);
    // The same face as the main window's, really installed.
    EXPECT_EQ(QFontInfo(fenetre.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(fenetre.font()).pixelSize(), 13);
    EXPECT_EQ(QFontInfo(fenetre.BoutonCopierSchema->font()).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(fenetre.Edit1->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(fenetre.Edit1->text().startsWith(QStringLiteral("https://")));

    EXPECT_EQ(fenetre.BoutonFermerSchema->nextInFocusChain(), fenetre.BoutonCopierSchema);
    EXPECT_EQ(fenetre.BoutonCopierSchema->nextInFocusChain(), fenetre.Edit1);

    QWidget* focusAuDebut = nullptr;
    QSize schema;
    EXPECT_TRUE(ExecuterPuis(fenetre, [&] {
        focusAuDebut = QApplication::focusWidget();
        schema = fenetre.Image1->pixmap().size();
        // Captured for a look at the window as the user sees it.
        fenetre.grab().save(test::DossierCaptures() + "/schema.png");
        fenetre.BoutonFermerSchema->click();
    }));
    EXPECT_EQ(focusAuDebut, fenetre.BoutonFermerSchema);
    EXPECT_EQ(schema, QSize(633, 432));
}

TEST(TForm2, ChaqueFermetureCacheLaFenetreEtRendLaMain) {
    struct Cas {
        const char* nom;
        std::function<void(TForm2&)> fermer;
    };
    const Cas cas[] = {
        {"bouton Fermer", [](TForm2& f) { f.BoutonFermerSchema->click(); }},
        {"Alt+F", [](TForm2& f) { QTest::keyClick(&f, Qt::Key_F, Qt::AltModifier); }},
        {"case de fermeture ou Alt+F4", [](TForm2& f) { f.close(); }},
        {"Echap", [](TForm2& f) { QTest::keyClick(f.BoutonFermerSchema, Qt::Key_Escape); }},
        {"Entree sur Fermer",
         [](TForm2& f) { QTest::keyClick(f.BoutonFermerSchema, Qt::Key_Return); }},
        {"Entree dans Edit1",
         [](TForm2& f) {
             f.Edit1->setFocus();
             QTest::keyClick(f.Edit1, Qt::Key_Return);
         }},
        {"Entree du pave numerique dans Edit1",
         [](TForm2& f) {
             f.Edit1->setFocus();
             QTest::keyClick(f.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
         }},
    };
    TForm2 fenetre;  // one window for all: it must survive every close
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::RepondeurBoites repondeur;  // a wrongly routed Enter would copy instead
        EXPECT_TRUE(ExecuterPuis(fenetre, [&] { c.fermer(fenetre); }));
        EXPECT_FALSE(fenetre.isVisible());
        EXPECT_TRUE(repondeur.boites.empty());
    }
}

TEST(TForm2, EntreeSurCopierCopieSansFermerPuisEntreeAilleursFerme) {
    TForm2 fenetre;
    test::RepondeurBoites repondeur;
    bool ouverteApresCopie = false;
    ASSERT_TRUE(ExecuterPuis(fenetre, [&] {
        QTest::keyClick(&fenetre, Qt::Key_Tab);  // from the close button to the copy button
        ASSERT_EQ(QApplication::focusWidget(), fenetre.BoutonCopierSchema);
        QTest::keyClick(fenetre.BoutonCopierSchema, Qt::Key_Return);
        ouverteApresCopie = fenetre.isVisible();
        fenetre.activateWindow();  // back from the box
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre, 10000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // on to the address
        ASSERT_EQ(QApplication::focusWidget(), fenetre.Edit1);
        QTest::keyClick(fenetre.Edit1, Qt::Key_Return);
    }));
    EXPECT_TRUE(ouverteApresCopie);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].legende, QStringLiteral(" Schéma électrique..."));
    EXPECT_FALSE(fenetre.isVisible());
}

TEST(TForm2, CentreeLaPremiereFoisPuisGardeSaPlace) {
    TForm2 fenetre;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    QPoint premiere;
    ASSERT_TRUE(ExecuterPuis(fenetre, [&] {
        premiere = fenetre.pos();
        fenetre.move(premiere + QPoint(-50, 30));
        fenetre.close();
    }));
    EXPECT_EQ(premiere.x(), ecran.x() + qMax(0, (ecran.width() - fenetre.width()) / 2));
    EXPECT_EQ(premiere.y(), ecran.y() + qMax(0, (ecran.height() - fenetre.height()) / 2));
    EXPECT_GE(premiere.x(), 0);
    EXPECT_GE(premiere.y(), 0);

    QPoint seconde;
    ASSERT_TRUE(ExecuterPuis(fenetre, [&] {
        seconde = fenetre.pos();
        fenetre.close();
    }));
    EXPECT_EQ(seconde, premiere + QPoint(-50, 30));
}

TEST(TForm2, CopierDeuxFoisLaisseUneSeuleImageDe16CouleursEtPrevient) {
    QClipboard* pressePapier = QGuiApplication::clipboard();
    pressePapier->setText(QStringLiteral("contenu d'avant"));

    TForm2 fenetre;
    test::RepondeurBoites repondeur;
    ASSERT_TRUE(ExecuterPuis(fenetre, [&] {
        fenetre.BoutonCopierSchema->click();  // returns once the box is answered
        fenetre.BoutonCopierSchema->click();
        fenetre.close();
    }));

    ASSERT_EQ(repondeur.boites.size(), 2u);
    for (const auto& boite : repondeur.boites) {
        EXPECT_EQ(boite.legende, QStringLiteral(" Schéma électrique..."));
        EXPECT_EQ(boite.texte, TForm2::TexteCopie());
        EXPECT_EQ(boite.icone, QMessageBox::Information);
        EXPECT_EQ(boite.boutons, QMessageBox::Ok);
    }
    EXPECT_EQ(TForm2::TexteCopie().count(QStringLiteral("\n\n")), 1);
    EXPECT_TRUE(TForm2::TexteCopie().startsWith(
        QStringLiteral("Le schéma électrique a été copié dans le presse-papier")));

    const QMimeData* contenu = pressePapier->mimeData();
    ASSERT_NE(contenu, nullptr);
    EXPECT_TRUE(contenu->hasImage());
    EXPECT_FALSE(contenu->hasText());
    const QImage image = pressePapier->image();
    EXPECT_EQ(image.size(), QSize(633, 432));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 16);
    EXPECT_EQ(image, ImageSchema());
}

}  // namespace
}  // namespace kalvix
