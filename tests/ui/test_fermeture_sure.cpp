// Closing the main window on a bad day: a full disk, a stored value of the
// other kind, a settings folder that cannot be used or is named in Latin-1.
// The real store and the real file writer are used throughout.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <string>

#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "support/LimiteTailleFichiers.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;

// ASSERT_ macros need a function returning void. A failure here leaves this helper and is
// recorded, but does not by itself end the calling test.
void AttendreAffiche(TForm1& fenetre) {
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
}

TEST(FermetureSure, DisquePleinLaisseLesAnciensParametresEtLaFenetreOuverte) {
    test::MagasinTemporaire magasin;
    {
        // A first window, opened and closed normally, writes a complete settings file. Its content
        // is the reference that the failed save must leave untouched.
        TForm1 premiere;
        AttendreAffiche(premiere);
        premiere.close();
    }
    const fs::path fichier = magasin.DossierCle() / "valeurs.txt";
    const std::string avant = test::LireFichier(fichier);

    TForm1 fenetre;
    AttendreAffiche(fenetre);
    // Makes the settings differ from the stored ones, so that the last comparison can tell a real
    // save from none at all.
    test::Controle<QSlider>(fenetre, "TBhauteur")->setValue(9);
    QSignalSpy fermee(&fenetre, &TForm1::fermee);
    {
        // A cap on file size makes the write fail as a full disk would. It ends with this block,
        // so the second close below can write again.
        test::LimiteTailleFichiers limite(100);
        test::RepondeurBoites repondeur;
        fenetre.close();
        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Critical);
        EXPECT_EQ(repondeur.boites[0].boutons, QMessageBox::Ok);  // the ordinary error box
        EXPECT_TRUE(repondeur.boites[0].texte.contains(QStringLiteral("valeurs.txt")))
            << repondeur.boites[0].texte.toStdString();
    }
    // A refused close has three signs: the window still shown, no `fermee` signal, and the old
    // file unchanged to the byte.
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fermee.count(), 0);
    EXPECT_EQ(test::LireFichier(fichier), avant);

    fenetre.close();  // room again: saved
    EXPECT_EQ(fermee.count(), 1);
    EXPECT_NE(test::LireFichier(fichier), avant);
}

TEST(FermetureSure, ValeurDeLAutreNatureNEmpechePasDeFermer) {
    test::MagasinTemporaire magasin;
    {
        // Stores a number under a name the program keeps as text, before the window exists, so
        // that the window meets it both when loading and when saving.
        MagasinFichiers m(RacineMagasinUtilisateur());
        ASSERT_TRUE(m.OuvrirCle(kCleKalvix, true));
        m.EcrireEntier("Auteur", 1999);
        m.FermerCle(true);
    }
    test::RepondeurBoites repondeur;
    TForm1 fenetre;
    AttendreAffiche(fenetre);
    QSignalSpy fermee(&fenetre, &TForm1::fermee);
    fenetre.close();
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(fermee.count(), 1);
    // A fresh store object reads back what was written. The kind is text again: closing replaced
    // the number.
    MagasinFichiers m(RacineMagasinUtilisateur());
    ASSERT_TRUE(m.OuvrirCle(kCleKalvix, false));
    EXPECT_EQ(m.Genre("Auteur"), GenreValeur::Chaine);
}

TEST(FermetureSure, DossierInutilisableProposeDeQuitterSansEnregistrer) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire autre;
    test::EcrireFichier(autre / "fichier", "x");
    TForm1 fenetre;
    AttendreAffiche(fenetre);
    QSignalSpy fermee(&fenetre, &TForm1::fermee);
    // Changed once the window is up, so it is the save that meets the bad path. A regular file
    // stands where a folder is expected, and no folder can be created beneath it.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((autre / "fichier").string()));

    // The default button keeps the window open.
    QString texte;
    QStringList boutons;
    // Runs while close() is held inside the modal box, so it has to click a button for close() to
    // return.
    test::ActionSurModale rester([&](QWidget* modale) {
        auto* boite = qobject_cast<QMessageBox*>(modale);
        texte = boite->text();
        for (QAbstractButton* b : boite->buttons()) boutons << b->text();
        boite->defaultButton()->click();
    });
    fenetre.close();
    ASSERT_TRUE(rester.Faite());
    EXPECT_TRUE(texte.contains(QStringLiteral("quitter sans enregistrer"))) << texte.toStdString();
    EXPECT_TRUE(boutons.contains(QStringLiteral("&Quitter sans enregistrer")));
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fermee.count(), 0);

    // The same box comes up again at the second close; this time the button is picked by its text.
    test::ActionSurModale quitter([](QWidget* modale) {
        for (QAbstractButton* b : qobject_cast<QMessageBox*>(modale)->buttons())
            if (b->text() == QStringLiteral("&Quitter sans enregistrer")) b->click();
    });
    fenetre.close();
    ASSERT_TRUE(quitter.Faite());
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fermee.count(), 1);
    // Nothing was written to the first settings folder either.
    EXPECT_FALSE(fs::exists(magasin.DossierCle()));
}

TEST(FermetureSure, DossierDeParametresNommeEnLatin1) {
    test::MagasinTemporaire magasin;
    // The byte E9 is "é" in Latin-1 but is not valid UTF-8 by itself. The path is passed on as raw
    // bytes, since a trip through QString could alter it.
    const fs::path racine = magasin.Racine() / std::string("Caf\xE9");
    fs::create_directory(racine);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(racine.native()));
    {
        TForm1 fenetre;
        AttendreAffiche(fenetre);
        test::Controle<QSlider>(fenetre, "TBhauteur")->setValue(7);
        QSignalSpy fermee(&fenetre, &TForm1::fermee);
        test::RepondeurBoites repondeur;
        fenetre.close();
        EXPECT_TRUE(repondeur.boites.empty());
        EXPECT_EQ(fermee.count(), 1);
    }
    // Not shown: the constructor alone must have loaded the 7 saved by the window before.
    TForm1 suivante;
    EXPECT_EQ(test::Controle<QSlider>(suivante, "TBhauteur")->value(), 7);
}

}  // namespace
}  // namespace kalvix
