// The window program, installed as libexec/kalvix/kalvix-fenetre: bin/kalvix
// becomes it (same process, same arguments) when a window is wanted. Run
// directly, it takes the same command line as bin/kalvix.

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "cli/LigneCommande.h"
#include "direct/DossierPrive.h"
#include "langue/Langue.h"
#include "processus/SignauxArret.h"
#include "ui/aide/Aide.h"
#include "ui/commun/ArretSurSignal.h"
#include "ui/commun/BoiteErreur.h"
#include "ui/commun/DossierTravailQt.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/TitreApplication.h"
#include "ui/commun/TraductionsQt.h"
#include "ui/commun/Windows1252.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CommandesFichier.h"
#include "ui/principale/TForm1.h"

namespace {

// With KALVIX_QUITTER_APRES_AFFICHAGE set, the program prints the time from
// the start of main to the first painting of the main window, then the help
// file it would open, the configuration file open in the window, the
// window's outer place and size and the screen's size (logical pixels), the
// program's language ("fr" or "en"), then
// the time at which the event loop is first free to take the user's input
// (everything the first painting asked for done), and quits, without saving:
// used to measure the start-up and to check an installed program.
class QuitterApresAffichage : public QObject {
  public:
    QuitterApresAffichage(const QElapsedTimer& chrono, const kalvix::TForm1& fenetre)
        : chrono_(chrono), fenetre_(fenetre) {}

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && !fait_) {
            fait_ = true;
            std::printf("premier affichage: %.3f ms\n", double(chrono_.nsecsElapsed()) / 1e6);
            std::printf("aide: %s\n", kalvix::CheminFichierAide().c_str());
            std::printf("configuration: %s\n", fenetre_.Document().Fichier().c_str());
            const QRect cadre = fenetre_.frameGeometry();
            const QSize ecran = fenetre_.screen()->geometry().size();
            std::printf("fenetre: %d %d %d %d\n", cadre.x(), cadre.y(), cadre.width(),
                        cadre.height());
            std::printf("ecran: %d %d\n", ecran.width(), ecran.height());
            std::printf("langue: %s\n", kalvix::NomLangue(kalvix::LangueProgramme()));
            std::fflush(stdout);
            // Queued twice: after whatever the painting itself queued.
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    std::printf("premiere entree: %.3f ms\n", double(chrono_.nsecsElapsed()) / 1e6);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(objet, evenement);
    }

  private:
    const QElapsedTimer& chrono_;
    const kalvix::TForm1& fenetre_;
    bool fait_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer chrono;
    chrono.start();
    // A file-size limit makes a write fail (EFBIG) rather than end the
    // program: the save then reports it and keeps the window open.
    std::signal(SIGXFSZ, SIG_IGN);
    // The command line runs before any QApplication exists: no display needed.
    // It chooses the program's language (--langue, else the environment's).
    const kalvix::IssueLigneCommande ligneCommande =
        kalvix::TraiterLigneCommande(argc, argv, std::cout, std::cerr);
    if (!ligneCommande.ouvrirFenetre) return ligneCommande.statut;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvix"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Kalvix"));
    // Every preference, read once (a store that cannot be read is reported
    // by the window, which reads the configuration from it). --langue wins
    // over the language chosen in the menu, which wins over the environment's.
    kalvix::PreferencesProgramme preferences;
    try {
        preferences.Lire(*kalvix::OuvrirMagasinUtilisateur());
    } catch (const std::exception&) {
    }
    if (!ligneCommande.langueImposee && preferences.LangueChoisie())
        kalvix::ChoisirLangueProgramme(*preferences.LangueChoisie());
    kalvix::ChargerTraductions(kalvix::LangueProgramme());
    // Started by the desktop's menu entry: the user's Kalvix folder.
    if (ligneCommande.depuisMenu) kalvix::EntrerDossierKalvix();
    // A stop signal from here on is kept until the window can act on it;
    // meanwhile it closes the boxes of the start (damaged settings, a file
    // that cannot be opened), so that the program still ends on it.
    kalvix::InstallerSignauxArret();
    std::optional<kalvix::ArretSurSignal::Demarrage> demarrage(std::in_place);
    // What a Kalvix killed outright left in the temporary folder.
    kalvix::NettoyerDossiersPrivesAbandonnes();
    // The program ends when the main window has closed (after saving or
    // purging), whatever other window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        // The schematic window is created hidden by the main window itself,
        // right after its first painting, so that it does not delay it.
        kalvix::DocumentConfiguration document;
        kalvix::TForm1 fenetre(document, preferences);
        QObject::connect(&fenetre, &kalvix::TForm1::fermee, &application, &QApplication::quit,
                         Qt::QueuedConnection);
        // SIGTERM, SIGHUP and Ctrl+C close the window as its close box does;
        // nobody can be asked then: unsaved changes go to the recovery copy.
        auto* arret = new kalvix::ArretSurSignal(
            &fenetre, [&fenetre] { fenetre.Fichiers().FermetureParSignal(); });
        QuitterApresAffichage mesure(chrono, fenetre);
        if (qEnvironmentVariableIsSet("KALVIX_QUITTER_APRES_AFFICHAGE")) {
            fenetre.installEventFilter(&mesure);
        }
        // The recovery copy, the current file of the last close, and a file
        // given on the command line (by a file manager), errors included.
        fenetre.Demarrer(ligneCommande.configuration);
        // A signal during the start closes the window now, as it would have
        // in the event loop: saved as at any close by signal, never shown.
        demarrage.reset();
        if (!arret->TraiterEnAttente()) {
            fenetre.show();
            QApplication::exec();
        }
    } catch (const std::exception& erreur) {
        kalvix::AfficherBoiteErreur(nullptr, kalvix::TitreApplication(),
                                    kalvix::DepuisWindows1252(erreur.what()));
    }
    return 0;
}
