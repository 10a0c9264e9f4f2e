#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "ui/Aide.h"
#include "ui/DossierTravailQt.h"
#include "ui/TForm1.h"
#include "ui/TraductionsQt.h"
#include "ui/Windows1252.h"

namespace {

// With KALVIX_QUITTER_APRES_AFFICHAGE set, the program prints the time from
// the start of main to the first painting of the main window, then the help
// file it would open, and quits at once, without saving: used to measure the
// start-up and to check an installed program.
class QuitterApresAffichage : public QObject {
  public:
    explicit QuitterApresAffichage(const QElapsedTimer& chrono) : chrono_(chrono) {}

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && !fait_) {
            fait_ = true;
            std::printf("premier affichage: %.3f ms\n", double(chrono_.nsecsElapsed()) / 1e6);
            std::printf("aide: %s\n", qPrintable(kalvix::CheminFichierAide()));
            std::fflush(stdout);
            QCoreApplication::exit(0);  // the loop ends once this painting is over
        }
        return QObject::eventFilter(objet, evenement);
    }

  private:
    const QElapsedTimer& chrono_;
    bool fait_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer chrono;
    chrono.start();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvix"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Kalvix"));
    kalvix::ChargerTraductionsQt();
    if (kalvix::DemarreDepuisMenu(argc, argv)) kalvix::EntrerDossierKalvix();
    // The program ends when the main window has closed (after saving or
    // purging), whatever other window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        // The schematic window is created hidden by the main window itself,
        // right after its first painting, so that it does not delay it.
        kalvix::TForm1 fenetre;
        QObject::connect(&fenetre, &kalvix::TForm1::fermee, &application, &QApplication::quit,
                         Qt::QueuedConnection);
        QuitterApresAffichage mesure(chrono);
        if (qEnvironmentVariableIsSet("KALVIX_QUITTER_APRES_AFFICHAGE")) {
            fenetre.installEventFilter(&mesure);
        }
        fenetre.show();
        QApplication::exec();
    } catch (const std::exception& erreur) {
        QMessageBox::critical(nullptr, kalvix::TitreApplication(),
                              kalvix::DepuisWindows1252(erreur.what()));
    }
    return 0;
}
