// The current configuration file in the main window: its name and the star
// in the title, Ctrl+S into it, the question before unsaved changes go, the
// recent files kept in the settings store; and the error boxes, wide enough
// for their title and centred on the screen at start-up.

#include <gtest/gtest.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "config/FichierConfiguration.h"
#include "config/PreferencesFenetres.h"
#include "support/DossierTemporaire.h"
#include "support/TableConfigurations.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/TitreApplication.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::Controle;
using test::EcrireFichier;
using test::LireFichier;

// Drives a real window with configuration files in a temporary folder, then compares the title,
// the document's state, the sliders and the bytes on disk. The files mostly differ by the letter
// height, so the TBhauteur slider tells which one is loaded. Dialogs are modal and hold up the
// call that opens them, so the object that answers one is created before that call and its Faite()
// is checked after it. The recent files and the start-up error are tested through a second window
// or a store file written by hand, since they depend on what is read when the program starts.
QString Nom(const fs::path& fichier) { return QString::fromStdString(fichier.string()); }

// Changes one field of the common test settings. Two files made with different heights can then be
// told apart by that field, and a file made with the same height has the same bytes.
ParametresOsd AvecHauteur(int hauteur) {
    ParametresOsd parametres = test::ParametresEssai();
    parametres.hauteur = hauteur;
    return parametres;
}

// Answers the next question about unsaved changes with the button `bouton`,
// keeping what it showed.
class ReponseQuestion {
  public:
    // The action captures `this`, so the object must stay where it was built until the question
    // has been answered. The box is read in full before the click, because the click closes it.
    explicit ReponseQuestion(QString bouton, QString capture = {})
        : action_([this, bouton, capture](QWidget* modale) {
              auto* boite = qobject_cast<QMessageBox*>(modale);
              // Another kind of dialog is left alone: it is neither read nor answered here.
              if (boite == nullptr) return;
              legende = boite->windowTitle();
              texte = boite->text();
              for (QAbstractButton* b : boite->buttons()) boutons << b->text();
              // A message box may have no default button; an empty string then stands for none.
              parDefaut = boite->defaultButton() ? boite->defaultButton()->text() : QString();
              if (!capture.isEmpty())
                  boite->grab().save(test::DossierCaptures() + QStringLiteral("/") + capture);
              // The text must match exactly, "&" included, hence "&Ne pas enregistrer" in the
              // calls. With no match, nothing is clicked.
              for (QAbstractButton* b : boite->buttons())
                  if (b->text() == bouton) b->click();
          }) {}
    bool Faite() const { return action_.Faite(); }
    // These results are empty until the question has been shown. They are declared before action_,
    // so they are built before the action that fills them and destroyed after it.
    QString legende;
    QString texte;
    QStringList boutons;
    QString parDefaut;

  private:
    test::ActionSurModale action_;
};

TEST(FichierCourant, NomDansLeTitreEtoileTantQueModifieEtCtrlSEcritDedans) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    const fs::path club = dossier / "club.kalvix";
    EcrireFichier(club, OctetsConfiguration(AvecHauteur(9)));
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre, 10000));
    // The title without a file, kept as the base to which the file name and the star are added
    // below.
    const QString titre = fenetre.windowTitle();
    EXPECT_EQ(titre, QStringLiteral(" Configuration de l'OSD de type N0CALL - par N0CLUB."));

    ASSERT_TRUE(fenetre.OuvrirConfiguration(club));
    EXPECT_EQ(fenetre.windowTitle(), titre + QStringLiteral(" — club.kalvix"));
    auto* hauteur = Controle<QSlider>(fenetre, "TBhauteur");
    // 4 instead of the 9 in the file makes the document modified, and the star appears at once,
    // without a save.
    hauteur->setValue(4);
    EXPECT_EQ(fenetre.windowTitle(), titre + QStringLiteral(" — club.kalvix *"));
    hauteur->setValue(9);  // back as in the file: nothing to save
    EXPECT_EQ(fenetre.windowTitle(), titre + QStringLiteral(" — club.kalvix"));
    // The window's place is no change of the configuration.
    fenetre.move(fenetre.pos() + QPoint(15, 5));
    // The place is kept in the settings store, not counted in the configuration, so moving the
    // window must not bring up a star or a question.
    EXPECT_FALSE(fenetre.Document().Modifiee());

    hauteur->setValue(6);
    // Without a real change, the save below would prove nothing.
    ASSERT_TRUE(fenetre.Document().Modifiee());
    test::RepondeurBoites repondeur;  // no box, no dialog expected
    QTest::keyClick(&fenetre, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(LireFichier(club), OctetsConfiguration(fenetre.Parametres()));
    // Guards the comparison above: the file matches the window's settings, and those hold the new
    // 6, not the old 9.
    EXPECT_EQ(fenetre.Parametres().hauteur, 6);
    EXPECT_EQ(fenetre.windowTitle(), titre + QStringLiteral(" — club.kalvix"));
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(FichierCourant, SansFichierCtrlSDemandeUnNomQuiDevientLeFichierEnCours) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre, 10000));
    QString titreDialogue;
    // Runs while keyClick() below is still waiting for the dialog to close, so it must be ready
    // beforehand.
    test::ActionSurModale reponse([&](QWidget* modale) {
        auto* dialogue = qobject_cast<QFileDialog*>(modale);
        if (dialogue == nullptr) return;
        titreDialogue = dialogue->windowTitle();
        // "fileNameEdit" is the name field inside Qt's own file dialog; a native system dialog has
        // no such child.
        dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(Nom(dossier / "relais"));
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // possible, and as the function is virtual, the file dialog's own version still runs.
        static_cast<QDialog*>(dialogue)->accept();
    });
    QTest::keyClick(&fenetre, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(reponse.Faite());
    EXPECT_EQ(titreDialogue, QStringLiteral("Enregistrer la configuration sous"));
    // "relais" was typed without an extension, and the file is written as "relais.kalvix".
    EXPECT_EQ(LireFichier(dossier / "relais.kalvix"), OctetsConfiguration(fenetre.Parametres()));
    EXPECT_EQ(fenetre.Document().Fichier(), dossier / "relais.kalvix");
    EXPECT_TRUE(fenetre.windowTitle().endsWith(QStringLiteral(" — relais.kalvix")));
}

// Changes not saved: cancel (the default) keeps them and opens nothing;
// "Ne pas enregistrer" opens the file; "Enregistrer" saves them into the
// current file first. A drop asks too; with no change nothing is asked.
TEST(FichierCourant, DemandeAvantQuUnFichierRemplaceDesChangementsNonEnregistres) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    const fs::path un = dossier / "un.kalvix";
    const fs::path deux = dossier / "deux.kalvix";
    // Heights 9 and 2 identify the two files; the values set by hand further down (7, 3 and 5)
    // match neither.
    EcrireFichier(un, OctetsConfiguration(AvecHauteur(9)));
    EcrireFichier(deux, OctetsConfiguration(AvecHauteur(2)));
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre, 10000));
    auto* hauteur = Controle<QSlider>(fenetre, "TBhauteur");

    // Changes since start-up, no file yet: asked too.
    hauteur->setValue(7);
    {
        ReponseQuestion reponse(QStringLiteral("Annuler"));
        // False means that the file was not opened; the slider then still holds the 7 set above.
        EXPECT_FALSE(fenetre.DemanderPuisOuvrir(un));
        EXPECT_TRUE(reponse.Faite());
        // There is no current file yet, so the question names just the one about to be opened.
        // Later, with un.kalvix open, it names both.
        EXPECT_EQ(reponse.texte, QStringLiteral("La configuration a été modifiée.\n\nVoulez-vous "
                                                "enregistrer les modifications avant d'ouvrir « "
                                                "un.kalvix »\u00A0?"));
        EXPECT_EQ(hauteur->value(), 7);
    }
    {
        ReponseQuestion reponse(QStringLiteral("&Ne pas enregistrer"));
        EXPECT_TRUE(fenetre.DemanderPuisOuvrir(un));
        EXPECT_TRUE(reponse.Faite());
        EXPECT_EQ(hauteur->value(), 9);
    }
    hauteur->setValue(3);
    {
        ReponseQuestion reponse(QStringLiteral("Annuler"),
                                QStringLiteral("question-modifications.png"));
        EXPECT_FALSE(fenetre.DemanderPuisOuvrir(deux));
        ASSERT_TRUE(reponse.Faite());
        EXPECT_EQ(reponse.legende, QStringLiteral(" Configuration modifiée"));
        // The order of buttons in a message box depends on the platform's style; sorting makes the
        // comparison independent of it. "&" sorts before "A", so Annuler comes last.
        reponse.boutons.sort();
        EXPECT_EQ(reponse.boutons,
                  (QStringList{QStringLiteral("&Enregistrer"),
                               QStringLiteral("&Ne pas enregistrer"), QStringLiteral("Annuler")}));
        EXPECT_EQ(reponse.parDefaut, QStringLiteral("Annuler"));
        EXPECT_TRUE(reponse.texte.contains(QStringLiteral("« un.kalvix »")));
        EXPECT_TRUE(reponse.texte.contains(QStringLiteral("« deux.kalvix »")));
        EXPECT_EQ(hauteur->value(), 3);
        EXPECT_EQ(fenetre.Document().Fichier(), un);
        // The cancelled question must not have saved either: the file still holds 9 while the
        // window shows 3.
        EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(9)));
    }
    {
        // The question's default button is Cancel: Enter keeps the changes.
        test::ActionSurModale entree(
            [](QWidget* modale) { QTest::keyClick(modale, Qt::Key_Return); });
        EXPECT_FALSE(fenetre.DemanderPuisOuvrir(deux));
        EXPECT_TRUE(entree.Faite());
        EXPECT_EQ(hauteur->value(), 3);
    }
    {
        // Saving must come before loading: un.kalvix receives the 3 from the window, then
        // deux.kalvix brings in its 2. The other way round, the 2 would be written into un.kalvix.
        ReponseQuestion reponse(QStringLiteral("&Enregistrer"));
        EXPECT_TRUE(fenetre.DemanderPuisOuvrir(deux));
        EXPECT_TRUE(reponse.Faite());
        EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(3)));
        EXPECT_EQ(hauteur->value(), 2);
        EXPECT_EQ(fenetre.Document().Fichier(), deux);
    }
    {
        // Nothing changed since: no question.
        test::RepondeurBoites repondeur;
        EXPECT_TRUE(fenetre.DemanderPuisOuvrir(un));
        EXPECT_TRUE(repondeur.boites.empty());
    }
    // A file dropped onto the window asks as well.
    hauteur->setValue(5);
    // Not limited to an inner block, because the question may come after the drop event has been
    // handled; the object must live until the wait below ends.
    ReponseQuestion reponse(QStringLiteral("Annuler"));
    QMimeData donnees;
    donnees.setUrls({QUrl::fromLocalFile(Nom(deux))});
    const QPoint place(200, 100);
    // A drop is preceded by a drag entering the window, so both events are sent in that order.
    // They point to `donnees` without owning it, so it must outlive them.
    QDragEnterEvent entree(place, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &entree);
    QDropEvent depot(QPointF(place), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &depot);
    ASSERT_TRUE(depot.isAccepted());
    QTRY_VERIFY_WITH_TIMEOUT(reponse.Faite(), 10000);
    // The answer counts as given before the box has gone; waiting for it to close lets the
    // cancelled opening finish before the slider is read.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, 10000);
    EXPECT_EQ(hauteur->value(), 5);
}

QMenu* MenuRecentes(QMenu& menu) { return menu.findChild<QMenu*>(QStringLiteral("MenuRecentes")); }

TEST(FichierCourant, ConfigurationsRecentesRetenuesEtGriseesQuandAbsentes) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    // One file more than the menu keeps, so the oldest has to drop out.
    const char* noms[] = {"a", "b", "c", "d", "e", "f"};
    // The height follows the letter, from 1 for a to 1 + ('f' - 'a') = 6 for f, which identifies
    // the file opened from the menu at the end.
    for (const char* nom : noms)
        EcrireFichier(dossier / (std::string(nom) + ".kalvix"),
                      OctetsConfiguration(AvecHauteur(1 + int(nom[0] - 'a'))));
    {
        TForm1 fenetre;
        // The caller owns the menu it gets, so a unique_ptr deletes it.
        std::unique_ptr<QMenu> vide(fenetre.CreerMenuFenetre());
        EXPECT_FALSE(MenuRecentes(*vide)->isEnabled());
        for (const char* nom : noms)
            ASSERT_TRUE(fenetre.OuvrirConfiguration(dossier / (std::string(nom) + ".kalvix")));
        // Opening b again moves it to the front instead of listing it twice. After a to f the list
        // is f, e, d, c, b, with a dropped; it then becomes b, f, e, d, c.
        ASSERT_TRUE(fenetre.OuvrirConfiguration(dossier / "b.kalvix"));
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.close();  // the store keeps them
    }
    // Deleted after the list was stored: the entry must stay in its place, greyed, rather than
    // vanish and shift the others.
    fs::remove(dossier / "e.kalvix");
    TForm1 suivante;
    suivante.Demarrer({});  // as the program starts: b.kalvix current again
    EXPECT_EQ(suivante.Document().Fichier(), dossier / "b.kalvix");
    std::unique_ptr<QMenu> menu(suivante.CreerMenuFenetre());
    QMenu* recentes = MenuRecentes(*menu);
    ASSERT_NE(recentes, nullptr);
    EXPECT_TRUE(recentes->isEnabled());
    const auto actions = recentes->actions();
    ASSERT_EQ(actions.size(), 5);
    const char* attendus[] = {"b", "f", "e", "d", "c"};
    for (int i = 0; i < 5; ++i) {
        // Entry 1 reads "&1", two spaces and the full path, so the digit is its shortcut. The path
        // is added after arg() has run, so a "%" in it cannot be taken for a placeholder.
        EXPECT_EQ(actions[i]->text(), QStringLiteral("&%1  ").arg(i + 1) +
                                          Nom(dossier / (std::string(attendus[i]) + ".kalvix")));
        EXPECT_EQ(actions[i]->isEnabled(), attendus[i] != std::string("e")) << attendus[i];
    }
    // The menu is not popped up here, so it must be given its size before its picture is taken.
    recentes->adjustSize();
    recentes->grab().save(test::DossierCaptures() + QStringLiteral("/menu-recentes.png"));
    // The second entry is f.kalvix, with height 6. Nothing has changed since b was loaded, so no
    // question interrupts the opening.
    actions[1]->trigger();
    EXPECT_EQ(suivante.Document().Fichier(), dossier / "f.kalvix");
    EXPECT_EQ(Controle<QSlider>(suivante, "TBhauteur")->value(), 6);
}

// A damaged settings file at start-up: the box comes while the window is
// not shown yet; it is centred on the screen and wide enough for its title.
TEST(BoiteErreur, AuDemarrageCentreeSurLEcranEtLargePourSonTitre) {
    test::MagasinTemporaire magasin;
    // No window has saved yet, so the key's folder has to be made by hand before the file goes in.
    fs::create_directories(magasin.DossierCle());
    // A correct header and one valid entry, then a line that does not have the form of an entry.
    EcrireFichier(magasin.DossierCle() / "valeurs.txt",
                  "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:4\nabime\n");
    QRect place;
    QString titre;
    int largeurTitre = 0;
    // The box is measured while it is open, within the window's constructor; accepting it last
    // lets the constructor go on.
    test::ActionSurModale capture([&](QWidget* boite) {
        place = boite->frameGeometry();
        titre = boite->windowTitle();
        largeurTitre = boite->fontMetrics().horizontalAdvance(titre);
        boite->grab().save(test::DossierCaptures() + QStringLiteral("/erreur-demarrage.png"));
        qobject_cast<QMessageBox*>(boite)->accept();
    });
    TForm1 fenetre;
    ASSERT_TRUE(capture.Faite());
    EXPECT_EQ(titre, TitreApplication());
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // Horizontal and vertical offsets are added together. Four pixels allow for the rounding of
    // centres to whole pixels.
    EXPECT_LE((place.center() - ecran.center()).manhattanLength(), 4)
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    // The title's length is measured in the box's own font, and 100 pixels are asked for on top,
    // so that the title is not cut short.
    EXPECT_GE(place.width(), largeurTitre + 100);
    // The entry before the damaged line still counts: 4 is loaded, where a first run would show 2.
    EXPECT_EQ(Controle<QSlider>(fenetre, "TBhauteur")->value(), 4);
}

}  // namespace
}  // namespace kalvix
