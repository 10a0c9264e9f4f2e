// The file commands with the window's real dialogs: the boxes and Qt's file
// dialogs come up in the order the commands ask them, say what they should,
// and their answers reach the commands.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "config/CopieSecours.h"
#include "config/FichierConfiguration.h"
#include "support/DossierTemporaire.h"
#include "support/TableConfigurations.h"
#include "tests/ui/AideTestsUi.h"
#include "tests/ui/AnglaisTestsUi.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/TitreApplication.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CommandesFichier.h"
#include "ui/principale/DialoguesFichierQt.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::EcrireFichier;
using test::LireFichier;

// Needed because the file dialog's name field takes a QString; fromStdString reads the bytes of
// the path as UTF-8.
QString Nom(const fs::path& fichier) { return QString::fromStdString(fichier.string()); }

// Answers the modal windows as they show up, each once, with the actions in
// order. One with no action left is hidden, so that a wrong path fails the
// test instead of hanging it.
class SuiteModales {
  public:
    // Must be built before the command that opens the windows. A modal window blocks the test's
    // own code in a nested event loop, and it is there that the timer's ticks, 10 ms apart, get to
    // run Sonder().
    explicit SuiteModales(std::vector<std::function<void(QWidget*)>> actions)
        : actions_(std::move(actions)) {
        QObject::connect(&sonde_, &QTimer::timeout, [this] { Sonder(); });
        sonde_.start(10);
    }
    // Counts the actions started, not the windows seen: with two actions and three windows it
    // still gives 2, the third being hidden. Tests therefore check the command's result as well.
    std::size_t Faites() const { return faites_; }

  private:
    void Sonder() {
        QWidget* modale = QApplication::activeModalWidget();
        // There may be no modal window yet, or none between two of them, and one already handled
        // may take a moment to go away; in these cases the next tick tries again.
        if (modale == nullptr || !modale->isVisible() || modale->property(kVue).toBool()) return;
        // Marked before the action runs, because an action can process events and let the timer
        // tick again while the same window is still up.
        modale->setProperty(kVue, true);
        // The index moves on before the action is entered, so a second modal window opened from
        // inside an action would get the next action and not the same one again.
        if (faites_ < actions_.size())
            actions_[faites_++](modale);
        else
            modale->hide();
    }

    // Name of a dynamic property set on the window itself. On a window not yet seen it is absent,
    // which reads as false.
    static constexpr const char* kVue = "kalvixTestVue";
    std::vector<std::function<void(QWidget*)>> actions_;
    std::size_t faites_ = 0;
    QTimer sonde_;
};

// What a message box showed, filled in by the action that answers it. The button texts are
// appended, so a Boite used for several boxes gathers the buttons of all of them; check `boutons`
// after the first box or take a new Boite.
struct Boite {
    QString legende;
    QString texte;
    QStringList boutons;
    QString parDefaut;
};

// Keeps what the box says into `boite`, then clicks `bouton`.
std::function<void(QWidget*)> Repondre(Boite& boite, QString bouton) {
    // `boite` is held by reference and has to outlive the SuiteModales that runs the action;
    // `bouton` is copied.
    return [&boite, bouton](QWidget* modale) {
        auto* message = qobject_cast<QMessageBox*>(modale);
        ASSERT_NE(message, nullptr);
        boite.legende = message->windowTitle();
        boite.texte = message->text();
        for (QAbstractButton* b : message->buttons()) boite.boutons << b->text();
        // A box without a default button gives an empty string, which then fails the test's
        // comparison.
        boite.parDefaut = message->defaultButton() ? message->defaultButton()->text() : QString();
        // The label must match in full, with its `&` and in the language on show. If no button
        // matches, nothing is clicked and the box stays open.
        for (QAbstractButton* b : message->buttons())
            if (b->text() == bouton) b->click();
    };
}

// Types `nom` into the file dialog and accepts it, keeping its title and folder.
std::function<void(QWidget*)> Choisir(QString& titre, QString& dossier, const fs::path& nom) {
    return [&titre, &dossier, nom](QWidget* modale) {
        auto* dialogue = qobject_cast<QFileDialog*>(modale);
        ASSERT_NE(dialogue, nullptr);
        titre = dialogue->windowTitle();
        dossier = dialogue->directory().absolutePath();
        // An empty path stands for the user cancelling the dialog; the title and folder have been
        // kept by then.
        if (nom.empty()) {
            dialogue->reject();
            return;
        }
        // "fileNameEdit" is the name field inside Qt's own file dialog. A dialog drawn by the
        // system has no such child, so this works with the Qt one.
        dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Nom(nom));
        // accept() is protected in QFileDialog but public in QDialog. The call through the base
        // class compiles and, being virtual, still runs the file dialog's own handling of the
        // typed name.
        static_cast<QDialog*>(dialogue)->accept();
    };
}

// Two results differ in the height alone, so that one number tells which file or which state was
// read or written.
ParametresOsd AvecHauteur(int hauteur) {
    ParametresOsd parametres = test::ParametresEssai();
    parametres.xOrigine = parametres.yOrigine = 0;
    parametres.hauteur = hauteur;
    return parametres;
}

// Each test starts with an unsaved edit: un.kalvix holds height 9 on the disk, the document opened
// on it holds 4, and deux.kalvix holds 2.
class DialoguesFichierQtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        EcrireFichier(un, OctetsConfiguration(AvecHauteur(9)));
        EcrireFichier(deux, OctetsConfiguration(AvecHauteur(2)));
        document.Remplacer(AvecHauteur(9), un);
        // Comes after Remplacer, so that it counts as a change made since the file was opened.
        document.FixerValeur(kChampHauteur, 4);
    }

    // The order of the members matters: the two paths and the backup file's path are built from
    // `dossier`, and `commandes` is built from the document, preferences and dialogs above it.
    // Destruction goes the other way, so the folder outlives them.
    test::DossierTemporaire dossier;
    const fs::path un = dossier / "un.kalvix";
    const fs::path deux = dossier / "deux.kalvix";
    QWidget fenetre;
    DocumentConfiguration document;
    PreferencesProgramme preferences;
    DialoguesFichierQt dialogues{&fenetre};
    CommandesFichier commandes{document, preferences, dialogues,
                               FichierCopieSecours(dossier.Chemin()),
                               std::make_shared<EcrivainFichierStandard>()};
};

TEST_F(DialoguesFichierQtTest, LaQuestionVientAvantLeDialogueDOuverture) {
    Boite question;
    QString titre, dossierDialogue;
    {
        // The list is the order expected. Were the file dialog to come first, Repondre would be
        // handed a window that is no QMessageBox and its assertion would fail.
        SuiteModales suite({Repondre(question, QStringLiteral("&Ne pas enregistrer")),
                            Choisir(titre, dossierDialogue, deux)});
        EXPECT_TRUE(commandes.Ouvrir());
        EXPECT_EQ(suite.Faites(), 2u);
    }
    EXPECT_EQ(question.legende, QStringLiteral(" Configuration modifiée"));
    EXPECT_EQ(question.texte,
              QStringLiteral("La configuration a été modifiée depuis l'ouverture ou "
                             "l'enregistrement de « un.kalvix ».\n\nVoulez-vous enregistrer les "
                             "modifications avant d'ouvrir une autre configuration\u00A0?"));
    // The order of a message box's buttons depends on the platform's layout, so they are sorted
    // before being compared.
    question.boutons.sort();
    EXPECT_EQ(question.boutons,
              (QStringList{QStringLiteral("&Enregistrer"), QStringLiteral("&Ne pas enregistrer"),
                           QStringLiteral("Annuler")}));
    EXPECT_EQ(question.parDefaut, QStringLiteral("Annuler"));
    EXPECT_EQ(titre, QStringLiteral("Ouvrir une configuration"));
    EXPECT_EQ(document.Fichier(), deux);
    // Still 9: the edit to 4 was dropped and did not reach the old file.
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(9)));

    // Nothing changed since: straight to the dialog, in the folder of the last one.
    const test::DossierTemporaire ailleurs;
    // The current folder is moved elsewhere, so that the dialog cannot show the right folder just
    // because the program happens to be in it.
    const test::DossierCourant ici(ailleurs.Chemin());
    // With a single action, a needless question would be handed to Choisir and fail its cast. The
    // empty path cancels the dialog, hence false from Ouvrir().
    SuiteModales suite({Choisir(titre, dossierDialogue, {})});
    EXPECT_FALSE(commandes.Ouvrir());
    EXPECT_EQ(suite.Faites(), 1u);
    EXPECT_EQ(fs::path(dossierDialogue.toStdString()), dossier.Chemin());
}

TEST_F(DialoguesFichierQtTest, EnregistrerSousPuisQuitterEtLErreurDansLaBoiteDuProgramme) {
    QString titre, dossierDialogue;
    {
        // The name is typed without a suffix, to see what file the command makes of it.
        SuiteModales suite({Choisir(titre, dossierDialogue, dossier / "relais")});
        EXPECT_TRUE(commandes.EnregistrerSous());
        EXPECT_EQ(suite.Faites(), 1u);
    }
    EXPECT_EQ(titre, QStringLiteral("Enregistrer la configuration sous"));
    const fs::path relais = dossier / "relais.kalvix";  // the suffix is added
    EXPECT_EQ(document.Fichier(), relais);
    EXPECT_EQ(LireFichier(relais), OctetsConfiguration(AvecHauteur(4)));

    // Saving left the document unchanged against relais.kalvix, so a new edit is needed for the
    // question to come up. Its text must now name relais.kalvix and no longer un.kalvix.
    document.FixerValeur(kChampHauteur, 6);
    Boite question;
    {
        SuiteModales suite({Repondre(question, QStringLiteral("&Enregistrer"))});
        // One action is enough: the document already has a file, so answering &Enregistrer writes
        // height 6 there without a file dialog.
        EXPECT_TRUE(commandes.ConfirmerFermeture());
        EXPECT_EQ(suite.Faites(), 1u);
    }
    EXPECT_EQ(question.texte,
              QStringLiteral("La configuration a été modifiée depuis l'ouverture ou "
                             "l'enregistrement de « relais.kalvix ».\n\nVoulez-vous enregistrer "
                             "les modifications avant de quitter\u00A0?"));
    EXPECT_EQ(question.parDefaut, QStringLiteral("Annuler"));
    EXPECT_EQ(LireFichier(relais), OctetsConfiguration(AvecHauteur(6)));

    // Created once the SuiteModales above is gone, so the two do not compete for the error box.
    test::RepondeurBoites repondeur;
    EXPECT_FALSE(commandes.OuvrirFichier(dossier / "absent.kalvix"));
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].legende, TitreApplication());
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Critical);
    EXPECT_TRUE(repondeur.boites[0].texte.startsWith(
        QStringLiteral("Configuration non ouverte ; rien n'a changé.\n\nFichier '")))
        << repondeur.boites[0].texte.toStdString();
}

// Someone else wrote the file since it was read: the box before writing
// over it, its words and three buttons, Annuler by default; each answer
// reaches the save.
TEST_F(DialoguesFichierQtTest, LaQuestionAvantDEcraserUnFichierModifieSurLeDisque) {
    // Three heights are now in play: 9 was read at first, 4 is the edit in the document, and 7 is
    // what the other writer left on the disk.
    EcrireFichier(un, OctetsConfiguration(AvecHauteur(7)));
    Boite question;
    {
        SuiteModales suite({Repondre(question, QStringLiteral("Annuler"))});
        EXPECT_FALSE(commandes.Enregistrer());
        EXPECT_EQ(suite.Faites(), 1u);
    }
    EXPECT_EQ(question.legende, QStringLiteral(" Configuration modifiée sur le disque"));
    EXPECT_EQ(question.texte,
              QStringLiteral("« un.kalvix » a été modifié sur le disque depuis son ouverture"));
    question.boutons.sort();
    EXPECT_EQ(question.boutons,
              (QStringList{QStringLiteral("Annuler"), QStringLiteral("Enregistrer sous..."),
                           QStringLiteral("Écraser")}));
    EXPECT_EQ(question.parDefaut, QStringLiteral("Annuler"));
    // Annuler leaves both sides alone: the disk keeps 7 and the document keeps its unsaved edit.
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(7)));
    EXPECT_TRUE(document.Modifiee());

    {
        SuiteModales suite({Repondre(question, QStringLiteral("Écraser"))});
        // The same save is tried again and asks again, since the cancelled one settled nothing.
        // This time 4 replaces 7 on the disk.
        EXPECT_TRUE(commandes.Enregistrer());
        EXPECT_EQ(suite.Faites(), 1u);
    }
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(4)));
    EXPECT_FALSE(document.Modifiee());

    // A second outside write, after the overwrite: the question must come back, so one Écraser
    // does not hold for later changes to the file.
    EcrireFichier(un, OctetsConfiguration(AvecHauteur(7)));
    document.FixerValeur(kChampHauteur, 5);
    QString titre, dossierDialogue;
    {
        // The third button leads to the file dialog within the same Enregistrer() call, which is
        // why two windows are answered and the call still returns true.
        SuiteModales suite({Repondre(question, QStringLiteral("Enregistrer sous...")),
                            Choisir(titre, dossierDialogue, dossier / "autre.kalvix")});
        EXPECT_TRUE(commandes.Enregistrer());
        EXPECT_EQ(suite.Faites(), 2u);
    }
    EXPECT_EQ(titre, QStringLiteral("Enregistrer la configuration sous"));
    EXPECT_EQ(document.Fichier(), dossier / "autre.kalvix");
    EXPECT_EQ(LireFichier(dossier / "autre.kalvix"), OctetsConfiguration(AvecHauteur(5)));
    // The other writer's version survives when the document goes to a new file.
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(7)));
}

// The file changed on the disk, no edits here: reading it again is offered,
// Recharger by default.
TEST_F(DialoguesFichierQtTest, LeRechargementEstProposeSansModificationsIci) {
    // Reads height 9 back from the disk and so drops the edit made in SetUp; with that edit
    // pending, the document would not be unchanged here.
    ASSERT_TRUE(commandes.OuvrirSansDemander(un));
    // The order counts. After &Ignorer the document still holds 9 while the disk holds 7; the next
    // round writes 8, a fresh change that must be offered although the previous one was ignored,
    // and &Recharger brings the document to 8.
    for (const QString& bouton : {QStringLiteral("&Ignorer"), QStringLiteral("&Recharger")}) {
        SCOPED_TRACE(bouton.toStdString());
        const int hauteur = bouton == QStringLiteral("&Ignorer") ? 7 : 8;
        EcrireFichier(un, OctetsConfiguration(AvecHauteur(hauteur)));
        Boite question;
        {
            SuiteModales suite({Repondre(question, bouton)});
            commandes.VerifierFichierCourant();
            EXPECT_EQ(suite.Faites(), 1u);
        }
        EXPECT_EQ(question.legende, QStringLiteral(" Configuration modifiée sur le disque"));
        EXPECT_EQ(question.texte, QStringLiteral("« un.kalvix » a été modifié sur le disque.\n\n"
                                                 "Voulez-vous le recharger ?"));
        question.boutons.sort();
        EXPECT_EQ(question.boutons,
                  (QStringList{QStringLiteral("&Ignorer"), QStringLiteral("&Recharger")}));
        EXPECT_EQ(question.parDefaut, QStringLiteral("&Recharger"));
        EXPECT_EQ(document.Parametres().hauteur, bouton == QStringLiteral("&Ignorer") ? 9 : 8);
        // Holds for both answers: ignoring a newer file does not turn the document into a modified
        // one.
        EXPECT_FALSE(document.Modifiee());
    }
}

// Escape takes the changes back: nothing goes unless the user says so.
TEST_F(DialoguesFichierQtTest, LaRepriseEstProposeeEtEchapLaPrend) {
    // After this call the closing is confirmed with no window to answer, although the edit to 4 is
    // unsaved. The edit goes to the backup file, where the next set of commands finds it.
    commandes.FermetureParSignal();
    ASSERT_TRUE(commandes.ConfirmerFermeture());

    // A new document and new commands on the same backup file play the part of the next start of
    // the program.
    DocumentConfiguration suivant;
    CommandesFichier reprise(suivant, preferences, dialogues, FichierCopieSecours(dossier.Chemin()),
                             std::make_shared<EcrivainFichierStandard>());
    Boite question;
    {
        // Written out here instead of using Repondre because the answer is a key and not a click
        // on a button.
        SuiteModales suite({[&question](QWidget* modale) {
            auto* message = qobject_cast<QMessageBox*>(modale);
            ASSERT_NE(message, nullptr);
            question.legende = message->windowTitle();
            question.texte = message->text();
            question.parDefaut = message->defaultButton()->text();
            QTest::keyClick(message, Qt::Key_Escape);
        }});
        // True means the changes were taken back, so Escape has the effect of &Reprendre. The
        // refusal in the English test below returns false.
        EXPECT_TRUE(reprise.ProposerCopieSecours());
        EXPECT_EQ(suite.Faites(), 1u);
    }
    EXPECT_EQ(question.legende, QStringLiteral(" Modifications non enregistrées"));
    EXPECT_TRUE(question.texte.endsWith(
        QStringLiteral("Reprendre les modifications non enregistrées de « un.kalvix » ?")))
        << question.texte.toStdString();
    EXPECT_EQ(question.parDefaut, QStringLiteral("&Reprendre"));
    // The edit comes back with height 4, tied to un.kalvix, and still counts as unsaved because
    // nothing has written it to that file.
    EXPECT_EQ(suivant.Parametres(), AvecHauteur(4));
    EXPECT_EQ(suivant.Fichier(), un);
    EXPECT_TRUE(suivant.Modifiee());
}

// The texts that came from the main window keep their English in their new place.
TEST_F(DialoguesFichierQtTest, EnAnglaisLesQuestionsEtLesErreurs) {
    // The fixture built `dialogues` before this line, so the English texts below also show that
    // they are looked up when a box opens and not when the dialogs are created. The object stays
    // alive to the end of the test, as the language has to.
    const test::ProgrammeEnAnglais anglais;
    ASSERT_TRUE(anglais.TraductionsChargees());
    {
        // The block ends this responder before a SuiteModales takes over the next windows.
        test::RepondeurBoites repondeur;
        EXPECT_FALSE(commandes.OuvrirFichier(dossier / "absent.kalvix"));
        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_TRUE(repondeur.boites[0].texte.startsWith(
            QStringLiteral("Configuration not opened; nothing has changed.\n\nFile '")))
            << repondeur.boites[0].texte.toStdString();
    }
    Boite quitter;
    {
        // Repondre compares the labels on show, so the English one is given. Cancelling also keeps
        // the edit unsaved, which the backup part below relies on.
        SuiteModales suite({Repondre(quitter, QStringLiteral("Cancel"))});
        EXPECT_FALSE(commandes.ConfirmerFermeture());
        EXPECT_EQ(suite.Faites(), 1u);
    }
    EXPECT_EQ(quitter.legende, QStringLiteral(" Configuration changed"));
    EXPECT_EQ(quitter.texte, QStringLiteral("The configuration has been changed since “un.kalvix” "
                                            "was opened or saved.\n\nDo you want to save the "
                                            "changes before quitting?"));
    quitter.boutons.sort();
    EXPECT_EQ(quitter.boutons, (QStringList{QStringLiteral("&Don't save"), QStringLiteral("&Save"),
                                            QStringLiteral("Cancel")}));

    // Here the same commands both leave the backup and offer it, which is enough to see the words
    // of the question.
    commandes.FermetureParSignal();
    Boite reprise;
    {
        SuiteModales suite({Repondre(reprise, QStringLiteral("&Don't take back"))});
        // Refusing the backup gives false.
        EXPECT_FALSE(commandes.ProposerCopieSecours());
        EXPECT_EQ(suite.Faites(), 1u);
    }
    EXPECT_EQ(reprise.legende, QStringLiteral(" Unsaved changes"));
    EXPECT_TRUE(
        reprise.texte.endsWith(QStringLiteral("Take back the unsaved changes to “un.kalvix”?")))
        << reprise.texte.toStdString();
    EXPECT_EQ(reprise.parDefaut, QStringLiteral("&Take back"));
}

}  // namespace
}  // namespace kalvix
