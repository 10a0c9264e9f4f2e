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

    // While one lives, a stop signal is left pending for its holder.
    class Sursis {
      public:
        Sursis();
        ~Sursis();
        Sursis(const Sursis&) = delete;
        Sursis& operator=(const Sursis&) = delete;
    };

  private:
    void Traiter();

    QWidget* fenetre_;
    std::function<void()> avantFermeture_;
    QSocketNotifier* notificateur_ = nullptr;
    QTimer attenteFinScript_;
};

}  // namespace kalvix
