#pragma once
// The window's answer to a stop signal (SIGTERM, SIGHUP, or SIGINT from its
// terminal): it closes as its close box would, saving the settings, and the
// program ends, its children stopped and its private folders removed with
// the windows. A script under way is stopped first (it sees the signal
// itself); the window closes once it has ended.
//
// Whatever takes the stop signals itself for a while (the run of a script)
// holds a reprieve meanwhile, and the answer waits until none is left:
//
//   const ArretSurSignal::Sursis sursis;
//   Executer(commande, options);  // with options.arreterSurSignal
//
// While the program starts, before its event loop, a box may wait for the
// user (damaged settings, a file given that cannot be opened). A stop signal
// then ends the program as at any other moment: ArretSurSignal::Demarrage,
// held from before the window is built until it is ready, closes those boxes
// and the ones that open after the signal, then the window closes on it:
//
//   std::optional<ArretSurSignal::Demarrage> demarrage(std::in_place);
//   TForm1 fenetre(...);                          // its boxes closed on a signal
//   auto* arret = new ArretSurSignal(&fenetre, ...);
//   fenetre.Demarrer(fichier);                    // these too
//   demarrage.reset();
//   if (!arret->TraiterEnAttente()) { fenetre.show(); QApplication::exec(); }

#include <QObject>
#include <QTimer>
#include <functional>

class QSocketNotifier;
class QWidget;

namespace kalvix {

class ArretSurSignal : public QObject {
  public:
    // Installs the program's stop-signal handlers; `fenetre` is closed.
    // `avantFermeture`, when given, runs just before that close, which
    // nobody can be asked about (CommandesFichier::FermetureParSignal).
    explicit ArretSurSignal(QWidget* fenetre, std::function<void()> avantFermeture = {});

    // Acts at once on a stop signal received and not yet taken, as the
    // event loop would: true when the window closed on it.
    bool TraiterEnAttente() { return Traiter(); }

    // While one lives, a stop signal is left pending for its holder.
    class Sursis {
      public:
        Sursis();
        ~Sursis();
        Sursis(const Sursis&) = delete;
        Sursis& operator=(const Sursis&) = delete;
    };

    // The start of the program (see above): a reprieve for the window's
    // ArretSurSignal, and a stop signal closes the modal boxes, those open
    // and those that open later, as their close box would (a question's
    // answer is then its Escape one). Needs the QApplication.
    class Demarrage : public QObject {
      public:
        Demarrage();
        ~Demarrage() override;
        Demarrage(const Demarrage&) = delete;
        Demarrage& operator=(const Demarrage&) = delete;

      protected:
        bool eventFilter(QObject* objet, QEvent* evenement) override;

      private:
        void SignalRecu();

        Sursis sursis_;
        int descripteur_ = -1;
        QSocketNotifier* notificateur_ = nullptr;
        bool arret_ = false;
    };

  private:
    bool Traiter();

    QWidget* fenetre_;
    std::function<void()> avantFermeture_;
    QSocketNotifier* notificateur_ = nullptr;
    QTimer attenteFinScript_;
};

}  // namespace kalvix
