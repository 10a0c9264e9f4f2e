// Configuration files in the main window: the table of files through the
// open path, the origin kept on the screen, a round trip window -> file ->
// window through the menu's commands and their file dialogs, the source of
// an opened file against the command line's, drops, failed saves, and the
// store saving the opened configuration at close.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "cli/LigneCommande.h"
#include "config/FichierConfiguration.h"
#include "generator/GenererFichiers.h"
#include "support/DossierTemporaire.h"
#include "support/TableConfigurations.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/Windows1252.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

using test::Taper;

namespace fs = std::filesystem;
using test::Controle;
using test::EcrireFichier;
using test::LireFichier;

QString Nom(const fs::path& fichier) { return QString::fromStdString(fichier.string()); }

// Answers the next file dialog with `fichier`, typed into its file name box
// as the user does: a name the dialog completes, or relative to the folder
// it shows. Keeps what the dialog showed.
class ReponseDialogue {
  public:
    explicit ReponseDialogue(const fs::path& fichier)
        : action_([this, fichier](QWidget* modale) {
              auto* dialogue = qobject_cast<QFileDialog*>(modale);
              if (dialogue == nullptr) return;
              titre = dialogue->windowTitle();
              filtres = dialogue->nameFilters();
              dossier = dialogue->directory().absolutePath();
              // Not selectFile(): it leaves the box alone once the box has
              // the focus, which depends on when the dialog became active.
              auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              ASSERT_NE(nom, nullptr);
              nom->setText(Nom(fichier));
              dialogue->grab().save(test::DossierCaptures() + QStringLiteral("/dialogue-") +
                                    (dialogue->acceptMode() == QFileDialog::AcceptSave
                                         ? QStringLiteral("enregistrer")
                                         : QStringLiteral("ouvrir")) +
                                    QStringLiteral("-configuration.png"));
              static_cast<QDialog*>(dialogue)->accept();  // as the Open or Save button
          }) {}
    bool Faite() const { return action_.Faite(); }
    QString titre;
    QStringList filtres;
    QString dossier;  // the folder it opened in, as Qt names it

  private:
    test::ActionSurModale action_;
};

TEST(Configuration, ChaqueFichierDeLaTableParLaFenetre) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    const fs::path essai = dossier / "essai.kalvix";
    EcrireFichier(essai, OctetsConfiguration(test::ParametresEssai()));
    for (const test::CasConfiguration& cas : test::TableConfigurations()) {
        const fs::path fichier = dossier / (cas.nom + ".kalvix");
        EcrireFichier(fichier, cas.octets);
        TForm1 fenetre;
        test::RepondeurBoites repondeur;
        if (cas.attendu) {
            EXPECT_TRUE(fenetre.OuvrirConfiguration(fichier)) << cas.nom;
            // The texts went through their boxes' filter: the same record as
            // the command line reads.
            EXPECT_EQ(test::AvecOrigine(fenetre.Parametres(), *cas.attendu), *cas.attendu)
                << cas.nom;
            EXPECT_TRUE(repondeur.boites.empty()) << cas.nom;
            continue;
        }
        ASSERT_TRUE(fenetre.OuvrirConfiguration(essai));
        const ParametresOsd avant = fenetre.Parametres();
        EXPECT_FALSE(fenetre.OuvrirConfiguration(fichier)) << cas.nom;
        EXPECT_EQ(fenetre.Parametres(), avant) << cas.nom;
        ASSERT_EQ(repondeur.boites.size(), 1u) << cas.nom;
        const QString texte = repondeur.boites[0].texte;
        EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Critical);
        EXPECT_TRUE(
            texte.startsWith(QStringLiteral("Configuration non ouverte ; rien n'a changé.")))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Fichier '") + Nom(fichier) + "'")) << cas.nom;
        for (const std::string& morceau : cas.erreur)
            EXPECT_TRUE(texte.contains(DepuisWindows1252(morceau)))
                << cas.nom << ": " << morceau << "\n"
                << texte.toStdString();
    }
}

// A configuration is not a window position: an origin in the file (older
// versions wrote one) leaves the window where it is.
TEST(Configuration, UneConfigurationNeDeplacePasLaFenetre) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

    fenetre.move(30, 40);
    EcrireFichier(dossier / "loin.kalvix",
                  "KALVIX-MAGASIN 1\n\"X_origine\"=entier:-50\n\"Y_origine\"=entier:5000\n");
    ASSERT_TRUE(fenetre.OuvrirConfiguration(dossier / "loin.kalvix"));
    EXPECT_EQ(fenetre.pos(), QPoint(30, 40));

    EcrireFichier(dossier / "messages.kalvix", "KALVIX-MAGASIN 1\n\"Message_1\"=\"abc\"\n");
    ASSERT_TRUE(fenetre.OuvrirConfiguration(dossier / "messages.kalvix"));
    EXPECT_EQ(fenetre.pos(), QPoint(30, 40));
    EXPECT_EQ(Controle<QLineEdit>(fenetre, "EditMessage1")->text(), QStringLiteral("ABC"));

    // The error box of a damaged file, as the user sees it.
    EcrireFichier(dossier / "abîmé.kalvix",
                  "KALVIX-MAGASIN 1\n\"Message_1\"=\"A\"\n\"Hauteur_lettres\"=\"4\"\n");
    QString texte;
    test::ActionSurModale capture([&texte](QWidget* boite) {
        boite->grab().save(test::DossierCaptures() + QStringLiteral("/erreur-configuration.png"));
        texte = qobject_cast<QMessageBox*>(boite)->text();
        qobject_cast<QMessageBox*>(boite)->accept();
    });
    EXPECT_FALSE(fenetre.OuvrirConfiguration(dossier / "abîmé.kalvix"));
    EXPECT_TRUE(capture.Faite());
    EXPECT_TRUE(texte.contains(
        QStringLiteral("abîmé.kalvix', ligne 3 : Hauteur_lettres doit être un nombre entier")))
        << texte.toStdString();
}

// Window -> file -> window, through the menu's shortcuts and file dialogs;
// then Generate in the second window writes what --source writes.
TEST(Configuration, AllerRetourFenetreFichierFenetreEtMemeSourceQueLaLigneDeCommande) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    ParametresOsd enregistre;
    {
        TForm1 premiere;
        premiere.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&premiere));
        Controle<QSlider>(premiere, "TBposVert")->setValue(99);
        Controle<QSlider>(premiere, "TBposHor")->setValue(7);
        Controle<QSlider>(premiere, "TBhauteur")->setValue(9);
        Controle<QSlider>(premiere, "TBvitesseDef")->setValue(70);
        test::ChoisirAffichage(premiere, 4);
        auto* boite = Controle<QLineEdit>(premiere, "EditMessage4");
        boite->clear();
        Taper(boite, QStringLiteral("relais àé z"));
        Controle<QLineEdit>(premiere, "EditMessageDef")->setText(QStringLiteral("F0ABC / 12 V"));
        premiere.move(50, 60);
        enregistre = premiere.Parametres();
        ASSERT_EQ(enregistre.messages[3], "RELAIS AE z");

        ReponseDialogue reponse(dossier / "club");  // the dialog adds .kalvix
        QTest::keyClick(&premiere, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(reponse.Faite());
        EXPECT_EQ(reponse.titre, QStringLiteral("Enregistrer la configuration sous"));
        EXPECT_EQ(reponse.filtres, QStringList{QStringLiteral("Configurations Kalvix (*.kalvix)")});
    }
    const fs::path fichier = dossier / "club.kalvix";
    ASSERT_TRUE(fs::is_regular_file(fichier));
    EXPECT_EQ(LireFichier(fichier), OctetsConfiguration(enregistre));

    TForm1 seconde;
    seconde.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&seconde));
    {
        ReponseDialogue reponse(fichier);
        // The shortcut works from a message box too.
        auto* boite = Controle<QLineEdit>(seconde, "EditMessage2");
        boite->setFocus();
        QTest::keyClick(boite, Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(reponse.Faite());
        EXPECT_EQ(reponse.titre, QStringLiteral("Ouvrir une configuration"));
    }
    // The file holds no window place: the second window stays where it is.
    EXPECT_EQ(test::AvecOrigine(seconde.Parametres(), enregistre), enregistre);
    EXPECT_EQ(LireFichier(fichier).find("origine"), std::string::npos);
    EXPECT_EQ(Controle<QComboBox>(seconde, "ComboBoxAff")->currentIndex(), 4);

    test::DossierTemporaire travail;
    EcrireFichier(travail / "asm.bat", "exit 0\n");
    test::DossierCourant courant(travail.Chemin());
    QTest::mouseClick(Controle<QPushButton>(seconde, "BoutonGenerer"), Qt::LeftButton);
    std::ostringstream sortie;
    std::ostringstream erreurs;
    CommandeKalvix commande;
    commande.action = CommandeKalvix::Action::Source;
    commande.fichier = fichier;
    ASSERT_EQ(ExecuterCommande(commande, sortie, erreurs), 0) << erreurs.str();
    EXPECT_TRUE(LireFichier(travail / "Kalvix.ASM") == sortie.str());
}

// Answers the file dialog that `raccourci` opens in `fenetre` with `nom`;
// false when the dialog did not close by its own button.
bool Dialogue(TForm1& fenetre, Qt::KeyboardModifiers touches, Qt::Key raccourci,
              const fs::path& nom, QString* dossier = nullptr) {
    // The shortcut needs the window active; the offscreen platform has no
    // window manager to give it back the focus after a dialog.
    fenetre.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenetre, 10000)) return false;
    ReponseDialogue reponse(nom);
    QTest::keyClick(&fenetre, raccourci, touches);
    if (dossier != nullptr) *dossier = reponse.dossier;
    return reponse.Faite();
}

bool Enregistrer(TForm1& fenetre, const fs::path& nom, QString* dossier = nullptr) {
    return Dialogue(fenetre, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S, nom, dossier);
}

bool Ouvrir(TForm1& fenetre, const fs::path& nom, QString* dossier = nullptr) {
    return Dialogue(fenetre, Qt::ControlModifier, Qt::Key_O, nom, dossier);
}

// Qt decodes names as UTF-8: a working folder named in Latin-1 must still be
// the dialogs' folder at every use, as a UTF-8 one is. Two saves in a row land
// in it, the open after them lists and reads them; once the program works
// elsewhere, the dialogs still open where the last file went.
TEST(Configuration, UnDossierNommeEnLatin1ResteCeluiDesDialoguesDUneFoisALAutre) {
    struct Cas {
        const char* codage;
        std::string nom;
        bool montreSonNom;  // the dialog can show its real name
    };
    const Cas dossiers[] = {{"Latin-1", "caf\xE9", false}, {"UTF-8", "caf\xC3\xA9", true}};
    for (const Cas& cas : dossiers) {
        SCOPED_TRACE(cas.codage);
        test::MagasinTemporaire magasin;
        test::DossierTemporaire racine;
        const fs::path travail = racine / cas.nom;
        ASSERT_TRUE(fs::create_directory(travail));
        TForm1 fenetre;
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre, 10000));
        fenetre.move(50, 60);
        test::RepondeurBoites repondeur;  // "Fichier introuvable", a failed save...
        auto* hauteur = Controle<QSlider>(fenetre, "TBhauteur");
        ParametresOsd premier;
        {
            test::DossierCourant courant(travail);
            hauteur->setValue(9);
            premier = fenetre.Parametres();
            ASSERT_TRUE(Enregistrer(fenetre, "un"));
            hauteur->setValue(3);
            ASSERT_TRUE(Enregistrer(fenetre, "deux"));
            ASSERT_TRUE(fs::is_regular_file(travail / "deux.kalvix"));  // not beside it
            EXPECT_EQ(LireFichier(travail / "un.kalvix"), OctetsConfiguration(premier));
            EXPECT_EQ(LireFichier(travail / "deux.kalvix"),
                      OctetsConfiguration(fenetre.Parametres()));
            QString montre;
            ASSERT_TRUE(Ouvrir(fenetre, "un.kalvix", &montre));
            EXPECT_EQ(fenetre.Parametres(), premier);
            EXPECT_EQ(QDir(montre).entryList({QStringLiteral("*.kalvix")}),
                      (QStringList{QStringLiteral("deux.kalvix"), QStringLiteral("un.kalvix")}));
            if (cas.montreSonNom) {
                EXPECT_EQ(montre, QString::fromStdString(travail.string()));
            }
        }
        hauteur->setValue(5);
        ASSERT_TRUE(Enregistrer(fenetre, "trois"));
        ASSERT_TRUE(fs::is_regular_file(travail / "trois.kalvix"));
        EXPECT_EQ(LireFichier(travail / "trois.kalvix"), OctetsConfiguration(fenetre.Parametres()));
        ASSERT_TRUE(Ouvrir(fenetre, "deux.kalvix"));
        EXPECT_EQ(hauteur->value(), 3);

        // Nothing went beside the folder, and no box came up.
        EXPECT_EQ(std::distance(fs::directory_iterator(racine.Chemin()), fs::directory_iterator()),
                  1);
        for (const auto& boite : repondeur.boites) ADD_FAILURE() << boite.texte.toStdString();
    }
}

TEST(Configuration, UnFichierKalvixDeposeSurLaFenetreSOuvrePasSurUneBoiteMessage) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    EcrireFichier(dossier / "club.txt", OctetsConfiguration(test::ParametresEssai()));
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const ParametresOsd avant = fenetre.Parametres();

    auto deposer = [&fenetre](const fs::path& fichier, QPoint place) {
        QMimeData donnees;
        donnees.setUrls({QUrl::fromLocalFile(Nom(fichier))});
        QDragEnterEvent entree(place, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fenetre, &entree);
        if (!entree.isAccepted()) return false;
        QDropEvent depot(QPointF(place), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fenetre, &depot);
        QCoreApplication::processEvents();  // the file opens once the drop is over
        return depot.isAccepted();
    };
    const QPoint surBoite = Controle<QLineEdit>(fenetre, "EditMessage3")->geometry().center();
    const QPoint surApercu = QPoint(200, 100);
    EXPECT_FALSE(deposer(dossier / "club.kalvix", surBoite));
    EXPECT_FALSE(deposer(dossier / "club.txt", surApercu));
    EXPECT_EQ(fenetre.Parametres(), avant);

    EXPECT_TRUE(deposer(dossier / "club.kalvix", surApercu));
    EXPECT_EQ(test::AvecOrigine(fenetre.Parametres(), test::ParametresEssai()),
              test::ParametresEssai());
}

TEST(Configuration, EnregistrementImpossibleSignaleEtLaisseLAncienFichier) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    fs::create_directory(dossier / "dossier.kalvix");
    TForm1 fenetre;
    for (const fs::path& fichier :
         {dossier / "absent" / "club.kalvix", dossier / "dossier.kalvix"}) {
        test::RepondeurBoites repondeur;
        EXPECT_FALSE(fenetre.EnregistrerConfiguration(fichier));
        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_TRUE(repondeur.boites[0].texte.startsWith(
            QStringLiteral("Configuration non enregistrée.\n\nFichier '") + Nom(fichier) +
            QStringLiteral("' : enregistrement impossible (")))
            << repondeur.boites[0].texte.toStdString();
    }
    EXPECT_TRUE(fs::is_directory(dossier / "dossier.kalvix"));
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

TEST(Configuration, LaFermetureSuivanteEnregistreLaConfigurationOuverte) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    ParametresOsd ouvert;
    {
        TForm1 fenetre;
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        ASSERT_TRUE(fenetre.OuvrirConfiguration(dossier / "club.kalvix"));
        ouvert = fenetre.Parametres();
        fenetre.close();
    }
    TForm1 suivante;
    EXPECT_EQ(test::AvecOrigine(suivante.Parametres(), ouvert), ouvert);
}

TEST(Configuration, MenuAvecRaccourcis) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    std::unique_ptr<QMenu> menu(fenetre.CreerMenuFenetre());
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 12);
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    EXPECT_EQ(actions[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(actions[5]->text(), QStringLiteral("Configurations récentes"));
    EXPECT_EQ(actions[6]->text(), QStringLiteral("Enregistrer la configuration"));
    EXPECT_EQ(actions[6]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(actions[7]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    menu->adjustSize();
    menu->grab().save(test::DossierCaptures() + QStringLiteral("/menu-fenetre.png"));
}

}  // namespace
}  // namespace kalvix
