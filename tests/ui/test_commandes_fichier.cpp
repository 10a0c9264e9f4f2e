// The file commands on the document, without any window: when changes
// would go and the user is asked, what a failed or cancelled save stops,
// the recent files, the quit, and the recovery copy of a close by signal.
// The files, the store's folder and the writer are real; the dialogs answer
// as the test says and keep what was asked, in order.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "config/CopieSecours.h"
#include "config/FichierConfiguration.h"
#include "preview/FiltreMessage.h"
#include "support/DossierTemporaire.h"
#include "support/TableConfigurations.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/ArretSurSignal.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CommandesFichier.h"
#include "ui/principale/DialoguesFichier.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::EcrireFichier;
using test::LireFichier;
using Chemins = std::vector<fs::path>;

ParametresOsd AvecHauteur(int hauteur) {
    ParametresOsd parametres = test::ParametresEssai();
    parametres.xOrigine = parametres.yOrigine = 0;
    parametres.hauteur = hauteur;
    return parametres;
}

// Answers as told; `appels` keeps each question, dialog and error in order:
// "question <current>|<to open>", "quitter <current>", "reprendre <file>",
// "modifié <file>", "recharger <file>", "ouvrir", "enregistrer",
// "erreur <text>".
class DialoguesEssai : public DialoguesFichier {
  public:
    fs::path FichierAOuvrir() override {
        appels << QStringLiteral("ouvrir");
        return aOuvrir;
    }
    fs::path NomPourEnregistrer() override {
        appels << QStringLiteral("enregistrer");
        return nom;
    }
    ChoixModifications ModificationsAvantOuverture(const QString& courant,
                                                   const QString& fichier) override {
        appels << QStringLiteral("question %1|%2").arg(courant, fichier);
        return choix;
    }
    ChoixModifications ModificationsAvantDeQuitter(const QString& courant) override {
        appels << QStringLiteral("quitter ") + courant;
        return choix;
    }
    bool ReprendreModifications(const QString& fichier) override {
        appels << QStringLiteral("reprendre ") + fichier;
        return reprendre;
    }
    ChoixConflit FichierModifieSurDisque(const QString& fichier) override {
        appels << QStringLiteral("modifié ") + fichier;
        return conflit;
    }
    bool RechargerFichier(const QString& fichier) override {
        appels << QStringLiteral("recharger ") + fichier;
        return recharger;
    }
    void Erreur(const QString& texte) override { appels << QStringLiteral("erreur ") + texte; }

    QStringList appels;
    ChoixConflit conflit = ChoixConflit::Annuler;
    bool recharger = true;
    fs::path aOuvrir;
    fs::path nom;
    ChoixModifications choix = ChoixModifications::Annuler;
    bool reprendre = true;
};

// One run of the program as far as its files go: the document, the
// preferences, the commands; the store's folder (and so the recovery copy)
// in `racine`, shared by the runs of a test.
struct Session {
    explicit Session(const fs::path& racine)
        : commandes(document, preferences, dialogues, FichierCopieSecours(racine),
                    std::make_shared<EcrivainFichierStandard>()) {}

    DocumentConfiguration document;
    PreferencesProgramme preferences;
    DialoguesEssai dialogues;
    CommandesFichier commandes;
};

class CommandesFichierTest : public ::testing::Test {
  protected:
    fs::path Fichier(const char* nom, const ParametresOsd& parametres) {
        const fs::path fichier = dossier / nom;
        EcrireFichier(fichier, OctetsConfiguration(parametres));
        return fichier;
    }
    fs::path Copie() const { return FichierCopieSecours(dossier.Chemin()); }

    test::DossierTemporaire dossier;
    Session session{dossier.Chemin()};
    DocumentConfiguration& document = session.document;
    DialoguesEssai& dialogues = session.dialogues;
    CommandesFichier& commandes = session.commandes;
};

// A question only where changes would go, and never when the file to open
// holds the very record being edited.
TEST_F(CommandesFichierTest, OuvrirDemandeQuandDesChangementsSePerdraient) {
    const struct {
        const char* nom;
        std::function<void(DocumentConfiguration&, const fs::path& un)> etat;
        int hauteurAOuvrir;
        const char* question;  // nullptr: none
    } cas[] = {
        {"premier lancement", [](auto&, auto&) {}, 2, nullptr},
        // The settings store's configuration is in no file.
        {"configuration du magasin",
         [](DocumentConfiguration& d, auto&) { d.Remplacer(AvecHauteur(5), {}); }, 2,
         "question |deux.kalvix"},
        {"le fichier tient la configuration du magasin",
         [](DocumentConfiguration& d, auto&) { d.Remplacer(AvecHauteur(2), {}); }, 2, nullptr},
        {"fichier ouvert sans changement",
         [](DocumentConfiguration& d, const fs::path& un) { d.Remplacer(AvecHauteur(9), un); }, 2,
         nullptr},
        {"fichier ouvert et changé",
         [](DocumentConfiguration& d, const fs::path& un) {
             d.Remplacer(AvecHauteur(9), un);
             d.FixerValeur(kChampHauteur, 4);
         },
         2, "question un.kalvix|deux.kalvix"},
        {"l'autre fichier tient les changements",
         [](DocumentConfiguration& d, const fs::path& un) {
             d.Remplacer(AvecHauteur(9), un);
             d.FixerValeur(kChampHauteur, 4);
         },
         4, nullptr},
    };
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Session s(dossier.Chemin());
        c.etat(s.document, un);
        const ParametresOsd avant = s.document.Parametres();
        const fs::path deux = Fichier("deux.kalvix", AvecHauteur(c.hauteurAOuvrir));
        s.dialogues.choix = ChoixModifications::Annuler;
        const bool ouvert = s.commandes.OuvrirFichier(deux);
        if (c.question == nullptr) {
            EXPECT_TRUE(s.dialogues.appels.isEmpty())
                << s.dialogues.appels.join(u',').toStdString();
            EXPECT_TRUE(ouvert);
            EXPECT_EQ(s.document.Fichier(), deux);
            EXPECT_EQ(s.document.Parametres(), AvecHauteur(c.hauteurAOuvrir));
            continue;
        }
        EXPECT_EQ(s.dialogues.appels, QStringList{QString::fromUtf8(c.question)});
        EXPECT_FALSE(ouvert);  // cancelled: nothing changed
        EXPECT_EQ(s.document.Parametres(), avant);
        s.dialogues.choix = ChoixModifications::Abandonner;
        EXPECT_TRUE(s.commandes.OuvrirFichier(deux));
        EXPECT_EQ(s.document.Parametres(), AvecHauteur(c.hauteurAOuvrir));
        EXPECT_FALSE(s.document.Modifiee());
    }
}

TEST_F(CommandesFichierTest, UnFichierQuiNeSOuvrePasEstSignaleEtNeChangeRien) {
    document.Remplacer(AvecHauteur(9), Fichier("un.kalvix", AvecHauteur(9)));
    document.FixerValeur(kChampHauteur, 4);
    session.preferences.AjouterRecente("/r.kalvix");
    fs::create_directory(dossier / "dossier.kalvix");
    EcrireFichier(dossier / "abime.kalvix", "KALVIX-MAGASIN 1\nabime\n");
    for (const char* nom : {"absent.kalvix", "dossier.kalvix", "abime.kalvix"}) {
        SCOPED_TRACE(nom);
        dialogues.appels.clear();
        // Read first: no question for a file that cannot be opened anyway.
        EXPECT_FALSE(commandes.OuvrirFichier(dossier / nom));
        ASSERT_EQ(dialogues.appels.size(), 1);
        EXPECT_TRUE(dialogues.appels[0].startsWith(
            QStringLiteral("erreur Configuration non ouverte ; rien n'a changé.\n\nFichier '")))
            << dialogues.appels[0].toStdString();
        EXPECT_EQ(document.Fichier(), dossier / "un.kalvix");
        EXPECT_EQ(document.Parametres().hauteur, 4);
        EXPECT_EQ(document.Historique().count(), 1);
        EXPECT_EQ(session.preferences.Recentes(), Chemins{"/r.kalvix"});
    }
}

// "Ouvrir une configuration..." asks before its dialog; a cancel or a save
// that fails or is cancelled stops it there.
TEST_F(CommandesFichierTest, OuvrirUneConfigurationDemandeAvantLeDialogue) {
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    const fs::path deux = Fichier("deux.kalvix", AvecHauteur(2));
    dialogues.aOuvrir = deux;

    document.FixerValeur(kChampHauteur, 4);  // no file yet
    dialogues.choix = ChoixModifications::Enregistrer;
    EXPECT_FALSE(commandes.Ouvrir());  // the name is not given
    EXPECT_EQ(dialogues.appels, (QStringList{QStringLiteral("question |"), "enregistrer"}));

    document.Remplacer(AvecHauteur(9), un);
    document.FixerValeur(kChampHauteur, 4);
    dialogues.appels.clear();
    dialogues.choix = ChoixModifications::Annuler;
    EXPECT_FALSE(commandes.Ouvrir());
    EXPECT_EQ(dialogues.appels, QStringList{QStringLiteral("question un.kalvix|")});

    // The current file cannot be written any more.
    fs::remove(un);
    fs::create_directory(un);
    dialogues.appels.clear();
    dialogues.choix = ChoixModifications::Enregistrer;
    EXPECT_FALSE(commandes.Ouvrir());
    ASSERT_EQ(dialogues.appels.size(), 2);
    EXPECT_TRUE(
        dialogues.appels[1].startsWith(QStringLiteral("erreur Configuration non enregistrée.")));
    EXPECT_TRUE(document.Modifiee());
    fs::remove(un);

    dialogues.appels.clear();
    EXPECT_TRUE(commandes.Ouvrir());  // saved, then the dialog, and no more question
    EXPECT_EQ(dialogues.appels, (QStringList{QStringLiteral("question un.kalvix|"), "ouvrir"}));
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(4)));
    EXPECT_EQ(document.Fichier(), deux);

    document.FixerValeur(kChampHauteur, 5);
    dialogues.appels.clear();
    dialogues.choix = ChoixModifications::Abandonner;
    dialogues.aOuvrir = un;  // holding something else: asked once, before
    EXPECT_TRUE(commandes.Ouvrir());
    EXPECT_EQ(dialogues.appels, (QStringList{QStringLiteral("question deux.kalvix|"), "ouvrir"}));
    EXPECT_EQ(document.Parametres(), AvecHauteur(4));
    EXPECT_EQ(LireFichier(deux), OctetsConfiguration(AvecHauteur(2)));
}

// A file's texts come in as typing them would give; a file that differs
// from the document only there holds nothing to lose.
TEST_F(CommandesFichierTest, LesTextesDUnFichierEntrentCommeLaSaisieLesDonnerait) {
    ParametresOsd brut = AvecHauteur(9);
    brut.messages[1] = "caf\xE9 ~";
    const fs::path un = Fichier("un.kalvix", brut);
    ASSERT_TRUE(commandes.OuvrirFichier(un));
    EXPECT_EQ(document.Parametres().messages[1], FiltrerMessage("caf\xE9 ~"));
    EXPECT_NE(document.Parametres().messages[1], brut.messages[1]);

    document.Remplacer(document.Parametres(), {});  // the store's, in no file
    EXPECT_TRUE(commandes.OuvrirFichier(un));
    EXPECT_TRUE(dialogues.appels.isEmpty());
}

// Saved when asked, into the very file about to be opened: what opens is
// what was just saved.
TEST_F(CommandesFichierTest, EnregistrerPuisRouvrirLeMemeFichierGardeLesChangements) {
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    document.Remplacer(AvecHauteur(9), un);
    document.FixerValeur(kChampHauteur, 4);
    dialogues.choix = ChoixModifications::Enregistrer;
    EXPECT_TRUE(commandes.OuvrirFichier(un));
    EXPECT_EQ(document.Parametres(), AvecHauteur(4));
    EXPECT_FALSE(document.Modifiee());
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(4)));
}

TEST_F(CommandesFichierTest, EnregistrerDansLeFichierCourantOuSousUnNomDemande) {
    document.FixerValeur(kChampHauteur, 4);
    EXPECT_FALSE(commandes.Enregistrer());  // no file: a name is asked, none given
    EXPECT_EQ(dialogues.appels, QStringList{QStringLiteral("enregistrer")});

    // A name relative to the working folder: the current file is absolute.
    const test::DossierCourant ici(dossier.Chemin());
    dialogues.nom = "./relais.kalvix";
    EXPECT_TRUE(commandes.Enregistrer());
    const fs::path relais = dossier / "relais.kalvix";
    EXPECT_EQ(document.Fichier(), relais);
    EXPECT_FALSE(document.Modifiee());
    EXPECT_EQ(LireFichier(relais), OctetsConfiguration(document.Parametres()));

    document.FixerValeur(kChampHauteur, 6);
    dialogues.appels.clear();
    EXPECT_TRUE(commandes.Enregistrer());  // into the current file, no dialog
    EXPECT_TRUE(dialogues.appels.isEmpty());
    EXPECT_EQ(LireFichier(relais), OctetsConfiguration(document.Parametres()));
    EXPECT_EQ(document.Parametres().hauteur, 6);

    // Save as: always a name; a folder that is not there fails and changes nothing.
    document.FixerValeur(kChampHauteur, 7);
    dialogues.nom = dossier / "absent" / "x.kalvix";
    EXPECT_FALSE(commandes.EnregistrerSous());
    ASSERT_EQ(dialogues.appels.size(), 2);
    EXPECT_TRUE(dialogues.appels[1].startsWith(
        QStringLiteral("erreur Configuration non enregistrée.\n\nFichier '")));
    EXPECT_EQ(document.Fichier(), relais);
    EXPECT_TRUE(document.Modifiee());
    EXPECT_EQ(session.preferences.Recentes(), Chemins{relais});
}

TEST_F(CommandesFichierTest, LesFichiersOuvertsOuEnregistresEnTeteDesRecents) {
    for (const char* nom : {"a", "b", "c", "d", "e"})
        ASSERT_TRUE(commandes.OuvrirFichier(
            Fichier((std::string(nom) + ".kalvix").c_str(), AvecHauteur(nom[0] - 'a' + 1))));
    dialogues.nom = dossier / "f.kalvix";
    ASSERT_TRUE(commandes.EnregistrerSous());
    ASSERT_TRUE(commandes.OuvrirFichier(dossier / "b.kalvix"));
    EXPECT_EQ(session.preferences.Recentes(),
              (Chemins{dossier / "b.kalvix", dossier / "f.kalvix", dossier / "e.kalvix",
                       dossier / "d.kalvix", dossier / "c.kalvix"}));
}

TEST_F(CommandesFichierTest, UnFichierDeposeSOuvreUneFoisLeDepotTermine) {
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    QMimeData donnees;
    for (const QList<QUrl>& adresses :
         {QList<QUrl>{QUrl(QStringLiteral("https://exemple.org/un.kalvix"))},
          QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/a/b.txt"))},
          QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/a.kalvix")),
                      QUrl::fromLocalFile(QStringLiteral("/b.kalvix"))}}) {
        donnees.setUrls(adresses);
        EXPECT_TRUE(ConfigurationDeposee(&donnees).empty());
    }
    donnees.setUrls({QUrl::fromLocalFile(
        QString::fromStdString(un.string())
            .toUpper()
            .replace(QStringLiteral("UN.KALVIX"), QStringLiteral("un.KALVIX")))});
    EXPECT_EQ(ConfigurationDeposee(&donnees).filename(), fs::path("un.KALVIX"));

    commandes.OuvrirDepose(un);
    EXPECT_TRUE(document.Fichier().empty());  // not during the drop
    EXPECT_TRUE(QTest::qWaitFor([&] { return document.Fichier() == un; }, 10000));
}

// Two windows on one file: each save finds what the other wrote, and asks
// before writing over it.
TEST_F(CommandesFichierTest, DeuxFenetresSurUnFichierLaSecondeDemandeAvantDEcraser) {
    const struct {
        const char* nom;
        ChoixConflit choix;
        bool fait;
        int hauteurDansLeFichier;
        QStringList appels;
    } cas[] = {
        {"annuler", ChoixConflit::Annuler, false, 4, {"modifié club.kalvix"}},
        {"écraser", ChoixConflit::Ecraser, true, 9, {"modifié club.kalvix"}},
        {"enregistrer sous",
         ChoixConflit::EnregistrerSous,
         true,
         4,
         {"modifié club.kalvix", "enregistrer"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path club = Fichier("club.kalvix", AvecHauteur(2));
        Session a(dossier.Chemin());
        Session b(dossier.Chemin());
        ASSERT_TRUE(a.commandes.OuvrirFichier(club));
        ASSERT_TRUE(b.commandes.OuvrirFichier(club));
        a.document.FixerValeur(kChampHauteur, 4);
        ASSERT_TRUE(a.commandes.Enregistrer());
        EXPECT_TRUE(a.dialogues.appels.isEmpty());  // nobody wrote since A read it

        b.document.FixerValeur(kChampHauteur, 9);
        b.dialogues.conflit = c.choix;
        b.dialogues.nom = dossier / "autre.kalvix";
        EXPECT_EQ(b.commandes.Enregistrer(), c.fait);
        EXPECT_EQ(b.dialogues.appels, c.appels);
        EXPECT_EQ(LireConfiguration(club, {}, 0, 0).hauteur, c.hauteurDansLeFichier);
        EXPECT_EQ(b.document.Modifiee(), !c.fait);
        if (c.choix == ChoixConflit::EnregistrerSous) {
            EXPECT_EQ(b.document.Fichier(), dossier / "autre.kalvix");
            EXPECT_EQ(LireConfiguration(dossier / "autre.kalvix", {}, 0, 0).hauteur, 9);
        }
        // A's next save asks in turn when B wrote over it; B's own next
        // save does not ask again.
        a.document.FixerValeur(kChampHauteur, 5);
        a.dialogues.conflit = ChoixConflit::Annuler;
        EXPECT_EQ(a.commandes.Enregistrer(), c.choix != ChoixConflit::Ecraser);
        EXPECT_EQ(a.dialogues.appels.size(), c.choix == ChoixConflit::Ecraser ? 1 : 0);
        if (c.fait) {
            b.dialogues.appels.clear();
            b.document.FixerValeur(kChampHauteur, 7);
            EXPECT_TRUE(b.commandes.Enregistrer());
            EXPECT_TRUE(b.dialogues.appels.isEmpty());
        }
        fs::remove(dossier / "autre.kalvix");
    }
}

// The same with two real programs' worth of writing: another process
// replaces the file while it is open here; the question box's "Écraser"
// then writes this window's configuration into the lines it had read.
TEST_F(CommandesFichierTest, UnAutreProcessusEcritLeFichierPendantQuIlEstOuvert) {
    const std::string main = "KALVIX-MAGASIN 1\r\n; club\r\n\"Lieu\"=\"salle\"\r\n";
    const fs::path club = dossier / "club.kalvix";
    EcrireFichier(club, OctetsConfiguration(AvecHauteur(2), main));
    ASSERT_TRUE(commandes.OuvrirFichier(club));
    const pid_t enfant = fork();
    if (enfant == 0) {
        // Another program's writer: the file replaced by a rename.
        EcrivainFichierStandard ecrivain;
        ecrivain.RemplacerFichier(club, OctetsConfiguration(AvecHauteur(6)) + "; autre\n");
        _exit(0);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_EQ(etat, 0);
    document.FixerValeur(kChampHauteur, 4);
    dialogues.conflit = ChoixConflit::Ecraser;
    ASSERT_TRUE(commandes.Enregistrer());
    EXPECT_EQ(dialogues.appels.filter(QStringLiteral("modifié")),
              QStringList{QStringLiteral("modifié club.kalvix")});
    EXPECT_EQ(LireFichier(club), OctetsConfiguration(AvecHauteur(4), main));
}

// The check before a save works on the file's bytes: a folder whose name is
// Latin-1 bytes (not valid in the desktop's encoding) is no exception.
TEST_F(CommandesFichierTest, UnDossierAuNomLatin1NEmpechePasLaQuestion) {
    const fs::path latin1 = dossier / "caf\xE9";
    fs::create_directory(latin1);
    const fs::path club = latin1 / "club.kalvix";
    EcrireFichier(club, OctetsConfiguration(AvecHauteur(2)));
    Session a(dossier.Chemin());
    Session b(dossier.Chemin());
    ASSERT_TRUE(a.commandes.OuvrirFichier(club));
    ASSERT_TRUE(b.commandes.OuvrirFichier(club));
    a.document.FixerValeur(kChampHauteur, 4);
    ASSERT_TRUE(a.commandes.Enregistrer());
    b.document.FixerValeur(kChampHauteur, 9);
    EXPECT_FALSE(b.commandes.Enregistrer());
    EXPECT_EQ(b.dialogues.appels, QStringList{QStringLiteral("modifié club.kalvix")});
    EXPECT_EQ(LireFichier(club), OctetsConfiguration(AvecHauteur(4)));
}

// Changes taken back from a recovery copy: the file is compared with its
// content as the copy says it was. Unchanged since, a save writes; changed
// since, it asks.
TEST_F(CommandesFichierTest, ApresUneRepriseLeFichierChangeDepuisEstDemande) {
    for (const bool changeDepuis : {false, true}) {
        SCOPED_TRACE(changeDepuis ? "changé depuis" : "inchangé");
        const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
        {
            Session avant(dossier.Chemin());
            ASSERT_TRUE(avant.commandes.OuvrirFichier(un));
            avant.document.FixerValeur(kChampHauteur, 4);
            avant.commandes.FermetureParSignal();
        }
        if (changeDepuis) EcrireFichier(un, OctetsConfiguration(AvecHauteur(6)));
        Session s(dossier.Chemin());
        ASSERT_TRUE(s.commandes.ProposerCopieSecours());
        s.dialogues.appels.clear();
        EXPECT_EQ(s.commandes.Enregistrer(), !changeDepuis);
        EXPECT_EQ(s.dialogues.appels,
                  changeDepuis ? QStringList{QStringLiteral("modifié un.kalvix")} : QStringList{});
        EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(changeDepuis ? 6 : 4)));
    }
}

// A save the disk refuses leaves the file as it was, and what the window
// knows of it too: the next save finds it unchanged and does not ask.
TEST_F(CommandesFichierTest, UneSauvegardeRefuseeNeChangePasCeQueLaFenetreConnaitDuFichier) {
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    int refus = 1;
    Session s(dossier.Chemin());
    CommandesFichier commandesDisquePlein(
        s.document, s.preferences, s.dialogues, {},
        std::make_shared<EcrivainFichierStandard>([&refus](EcrivainFichierStandard::Etape e) {
            if (e == EcrivainFichierStandard::Etape::SecondeMoitie && refus-- > 0)
                throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }));
    ASSERT_TRUE(commandesDisquePlein.OuvrirFichier(un));
    s.document.FixerValeur(kChampHauteur, 4);
    EXPECT_FALSE(commandesDisquePlein.Enregistrer());
    ASSERT_EQ(s.dialogues.appels.size(), 1);
    EXPECT_TRUE(
        s.dialogues.appels[0].startsWith(QStringLiteral("erreur Configuration non enregistrée.")));
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(9)));
    s.dialogues.appels.clear();
    EXPECT_TRUE(commandesDisquePlein.Enregistrer());
    EXPECT_TRUE(s.dialogues.appels.isEmpty());
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(4)));
}

// A configuration edited by hand (comments, blank lines, names the program
// does not know, CR LF) keeps every line through a save, and through a save
// under another name; only the program's values change.
TEST_F(CommandesFichierTest, UnFichierEditeALaMainGardeSesLignesAuTraversDesSauvegardes) {
    const std::string propre = OctetsConfiguration(AvecHauteur(2));
    std::string main = propre;
    const std::string h2 = "\"Hauteur_lettres\"=entier:2\n";
    main.replace(main.find(h2), h2.size(),
                 "; camera 2, salle des fetes\n\n\"Lieu\"=\"club\"\n  " + h2 + "; fin\n");
    std::string crlf;
    for (char c : main) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const fs::path club = dossier / "club.kalvix";
    EcrireFichier(club, crlf);
    ASSERT_TRUE(commandes.OuvrirFichier(club));
    document.FixerValeur(kChampHauteur, 5);
    ASSERT_TRUE(commandes.Enregistrer());
    EXPECT_TRUE(dialogues.appels.isEmpty());
    std::string attendu = crlf;
    const std::string h2crlf = "  \"Hauteur_lettres\"=entier:2\r\n";
    attendu.replace(attendu.find(h2crlf), h2crlf.size(), "  \"Hauteur_lettres\"=entier:5\r\n");
    EXPECT_EQ(LireFichier(club), attendu);

    dialogues.nom = dossier / "copie.kalvix";
    ASSERT_TRUE(commandes.EnregistrerSous());
    EXPECT_EQ(LireFichier(dossier / "copie.kalvix"), attendu);
}

// Another process writes the open file: with no edits here, reading it again
// is offered (accepted or declined); with edits, nothing is asked until the
// next save. The program's own saves are no change to offer.
TEST_F(CommandesFichierTest, LaSurveillanceProposeDeRechargerSansModificationsIci) {
    const struct {
        const char* nom;
        bool editionsIci;
        bool enPlace;  // the other writes the file in place, not by a rename
        bool recharger;
    } cas[] = {
        {"rechargé", false, false, true},
        {"rechargé, écrit en place", false, true, true},
        {"refusé", false, false, false},
        {"éditions ici", true, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path club = Fichier("club.kalvix", AvecHauteur(2));
        Session s(dossier.Chemin());
        QSignalSpy vu(&s.commandes, &CommandesFichier::changeAilleurs);
        ASSERT_TRUE(s.commandes.OuvrirFichier(club));
        // A save of its own first: seen by the watch, and not offered.
        s.document.FixerValeur(kChampHauteur, 3);
        ASSERT_TRUE(s.commandes.Enregistrer());
        if (c.editionsIci) s.document.FixerValeur(kChampHauteur, 8);
        s.dialogues.recharger = c.recharger;

        const std::string autre = OctetsConfiguration(AvecHauteur(6)) + "; autre\n";
        const pid_t enfant = fork();
        if (enfant == 0) {
            if (c.enPlace) {
                EcrireFichier(club, autre);
            } else {
                EcrivainFichierStandard ecrivain;
                ecrivain.RemplacerFichier(club, autre);
            }
            _exit(0);
        }
        int etat = 0;
        ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vu.count() > 0; }, 10000));
        EXPECT_EQ(vu.count(), 1);

        if (c.editionsIci) {
            // Nothing read over the edits; the next save asks.
            EXPECT_TRUE(s.dialogues.appels.isEmpty());
            EXPECT_EQ(s.document.Parametres().hauteur, 8);
            s.dialogues.conflit = ChoixConflit::Annuler;
            EXPECT_FALSE(s.commandes.Enregistrer());
            EXPECT_EQ(s.dialogues.appels, QStringList{QStringLiteral("modifié club.kalvix")});
            EXPECT_EQ(LireFichier(club), autre);
            continue;
        }
        EXPECT_EQ(s.dialogues.appels, QStringList{QStringLiteral("recharger club.kalvix")});
        EXPECT_EQ(s.document.Parametres().hauteur, c.recharger ? 6 : 3);
        EXPECT_FALSE(s.document.Modifiee());
        // Reloaded: the file is known again, a save does not ask. Declined:
        // the save asks.
        s.dialogues.appels.clear();
        s.document.FixerValeur(kChampHauteur, 7);
        s.dialogues.conflit = ChoixConflit::Ecraser;
        EXPECT_TRUE(s.commandes.Enregistrer());
        EXPECT_EQ(s.dialogues.appels,
                  c.recharger ? QStringList{} : QStringList{QStringLiteral("modifié club.kalvix")});
        // Reloaded, the other's comment is in the lines kept.
        EXPECT_EQ(LireFichier(club).ends_with("; autre\n"), c.recharger);
    }
}

// At the quit: a question only for changes not saved in the current file.
TEST_F(CommandesFichierTest, QuitterDemandePourLesChangementsDuFichierCourant) {
    const struct {
        const char* nom;
        bool fichier;
        bool change;
        ChoixModifications choix;
        bool question;
        bool fermer;
        int hauteurDansLeFichier;
    } cas[] = {
        {"sans fichier", false, true, ChoixModifications::Annuler, false, true, 9},
        {"rien de changé", true, false, ChoixModifications::Annuler, false, true, 9},
        {"annuler", true, true, ChoixModifications::Annuler, true, false, 9},
        {"ne pas enregistrer", true, true, ChoixModifications::Abandonner, true, true, 9},
        {"enregistrer", true, true, ChoixModifications::Enregistrer, true, true, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
        Session s(dossier.Chemin());
        s.document.Remplacer(AvecHauteur(9), c.fichier ? un : fs::path());
        if (c.change) s.document.FixerValeur(kChampHauteur, 4);
        s.dialogues.choix = c.choix;
        EXPECT_EQ(s.commandes.ConfirmerFermeture(), c.fermer);
        EXPECT_EQ(s.dialogues.appels,
                  c.question ? QStringList{QStringLiteral("quitter un.kalvix")} : QStringList{});
        EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(c.hauteurDansLeFichier)));
        // Closing: the next start opens the current file.
        EXPECT_EQ(s.preferences.FichierCourant(), c.fermer && c.fichier ? un : fs::path());
    }

    // A save that fails keeps the window open.
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    document.Remplacer(AvecHauteur(9), un);
    document.FixerValeur(kChampHauteur, 4);
    fs::remove(un);
    fs::create_directory(un);
    dialogues.choix = ChoixModifications::Enregistrer;
    EXPECT_FALSE(commandes.ConfirmerFermeture());
    ASSERT_EQ(dialogues.appels.size(), 2);
    EXPECT_TRUE(
        dialogues.appels[1].startsWith(QStringLiteral("erreur Configuration non enregistrée.")));
}

// A window that closes as the main window will: when the commands say so.
class FenetreEssai : public QWidget {
  public:
    explicit FenetreEssai(CommandesFichier& commandes) : commandes_(commandes) {}

  protected:
    void closeEvent(QCloseEvent* evenement) override {
        if (commandes_.ConfirmerFermeture())
            evenement->accept();
        else
            evenement->ignore();
    }

  private:
    CommandesFichier& commandes_;
};

// SIGTERM at logout: no question, the changes in the recovery copy; the next
// start offers them back, with the file's content as it was for reference.
TEST_F(CommandesFichierTest, UnArretParSignalGardeLesChangementsQueLeDemarrageSuivantPropose) {
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    document.Remplacer(AvecHauteur(9), un);
    document.FixerValeur(kChampHauteur, 4);
    document.FixerMessage(2, "GARDE");
    const ParametresOsd changes = document.Parametres();
    {
        FenetreEssai fenetre(commandes);
        new ArretSurSignal(&fenetre, [this] { commandes.FermetureParSignal(); });
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        kill(getpid(), SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetre.isVisible(); }, 10000));
    }
    EXPECT_TRUE(dialogues.appels.isEmpty());
    EXPECT_EQ(session.preferences.FichierCourant(), un);
    EXPECT_EQ(LireFichier(un), OctetsConfiguration(AvecHauteur(9)));
    ASSERT_TRUE(fs::exists(Copie()));

    // The next close asks again.
    dialogues.choix = ChoixModifications::Annuler;
    EXPECT_FALSE(commandes.ConfirmerFermeture());

    Session suivante(dossier.Chemin());
    suivante.preferences.FixerFichierCourant(un);
    suivante.commandes.Demarrer({});
    EXPECT_EQ(suivante.dialogues.appels, QStringList{QStringLiteral("reprendre un.kalvix")});
    EXPECT_EQ(suivante.document.Parametres(), changes);
    EXPECT_EQ(suivante.document.Fichier(), un);
    EXPECT_EQ(suivante.document.Reference(), AvecHauteur(9));
    EXPECT_TRUE(suivante.document.Modifiee());  // the title's star
    EXPECT_FALSE(fs::exists(Copie()));          // taken: gone

    // A start after that has nothing to offer.
    Session encore(dossier.Chemin());
    EXPECT_FALSE(encore.commandes.ProposerCopieSecours());
    EXPECT_TRUE(encore.dialogues.appels.isEmpty());
}

TEST_F(CommandesFichierTest, CopieDeclineeOuAbimeeSupprimeeEtLeFichierCourantOuvert) {
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    document.Remplacer(AvecHauteur(9), un);
    document.FixerValeur(kChampHauteur, 4);

    commandes.FermetureParSignal();
    ASSERT_TRUE(fs::exists(Copie()));
    {
        Session suivante(dossier.Chemin());
        suivante.document.Remplacer(AvecHauteur(3), {});  // the store's
        suivante.preferences.FixerFichierCourant(un);
        suivante.dialogues.reprendre = false;
        suivante.commandes.Demarrer({});
        EXPECT_EQ(suivante.dialogues.appels, QStringList{QStringLiteral("reprendre un.kalvix")});
        EXPECT_EQ(suivante.document.Parametres(), AvecHauteur(9));
        EXPECT_FALSE(suivante.document.Modifiee());
        EXPECT_FALSE(fs::exists(Copie()));
    }

    commandes.FermetureParSignal();
    const std::string octets = LireFichier(Copie());
    EcrireFichier(Copie(), octets.substr(0, octets.size() / 2));
    {
        Session suivante(dossier.Chemin());
        suivante.preferences.FixerFichierCourant(un);
        suivante.commandes.Demarrer({});
        ASSERT_EQ(suivante.dialogues.appels.size(), 1);
        EXPECT_TRUE(suivante.dialogues.appels[0].startsWith(
            QStringLiteral("erreur Les modifications non enregistrées à la dernière fermeture ne "
                           "peuvent pas être reprises.\n\nFichier '")))
            << suivante.dialogues.appels[0].toStdString();
        EXPECT_EQ(suivante.document.Fichier(), un);
        EXPECT_FALSE(fs::exists(Copie()));
    }

    // Nothing to keep at the next signal: an old copy does not outlive it.
    commandes.FermetureParSignal();
    ASSERT_TRUE(fs::exists(Copie()));
    ASSERT_TRUE(commandes.Enregistrer());
    commandes.FermetureParSignal();
    EXPECT_FALSE(fs::exists(Copie()));
}

// The start makes the file current at the last close current again, the
// store's configuration (what the last close left) compared with it, then
// opens the file given to the program.
TEST_F(CommandesFichierTest, LeDemarrageOuvreLeFichierDonneOuLeFichierCourant) {
    const fs::path un = Fichier("un.kalvix", AvecHauteur(9));
    const fs::path deux = Fichier("deux.kalvix", AvecHauteur(2));
    const struct {
        const char* nom;
        fs::path donne;
        fs::path courant;
        fs::path ouvert;  // empty: the store's configuration stays
        int erreurs;
        bool modifiee;  // the title's star: the store's differs from the file
    } cas[] = {
        {"rien", {}, {}, {}, 0, false},
        {"le fichier courant", {}, un, un, 0, true},
        // Its changes asked about (cancelled here): nothing lost.
        {"le fichier donné ensuite", deux, un, un, 1, true},
        {"le fichier donné seul", deux, {}, deux, 0, false},
        {"un fichier courant disparu", {}, dossier / "parti.kalvix", {}, 1, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Session s(dossier.Chemin());
        s.document.Remplacer(AvecHauteur(5), {});
        s.preferences.FixerFichierCourant(c.courant);
        s.commandes.Demarrer(c.donne);
        EXPECT_EQ(s.dialogues.appels.size(), c.erreurs)
            << s.dialogues.appels.join("; ").toStdString();
        EXPECT_EQ(s.document.Fichier(), c.ouvert);
        EXPECT_EQ(s.document.Modifiee(), c.modifiee);
        if (c.modifiee) {
            EXPECT_EQ(s.document.Parametres(), AvecHauteur(5));
        }
    }

    // A copy taken, then a file given: the changes are not lost silently.
    document.Remplacer(AvecHauteur(9), un);
    document.FixerValeur(kChampHauteur, 4);
    commandes.FermetureParSignal();
    Session s(dossier.Chemin());
    s.commandes.Demarrer(deux);
    EXPECT_EQ(s.dialogues.appels, (QStringList{QStringLiteral("reprendre un.kalvix"),
                                               QStringLiteral("question un.kalvix|deux.kalvix")}));
    EXPECT_EQ(s.document.Parametres(), AvecHauteur(4));
}

}  // namespace
}  // namespace kalvix
