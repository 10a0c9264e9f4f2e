#include "ui/commun/ArretSurSignal.h"

#include <QSocketNotifier>
#include <QWidget>
#include <utility>

#include "processus/SignauxArret.h"

namespace kalvix {

namespace {

int sursisEnCours = 0;

}  // namespace

ArretSurSignal::Sursis::Sursis() { ++sursisEnCours; }

ArretSurSignal::Sursis::~Sursis() { --sursisEnCours; }

ArretSurSignal::ArretSurSignal(QWidget* fenetre, std::function<void()> avantFermeture)
    : QObject(fenetre), fenetre_(fenetre), avantFermeture_(std::move(avantFermeture)) {
    InstallerSignauxArret();
    attenteFinScript_.setInterval(50);
    connect(&attenteFinScript_, &QTimer::timeout, this, [this] { Traiter(); });
    if (DescripteurReveilSignaux() < 0) return;
    notificateur_ = new QSocketNotifier(DescripteurReveilSignaux(), QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, [this] { Traiter(); });
}

void ArretSurSignal::Traiter() {
    if (sursisEnCours > 0) {
        // A reprieve's holder (a script's run) takes the signal; ask again once none is left.
        if (notificateur_) notificateur_->setEnabled(false);
        attenteFinScript_.start();
        return;
    }
    attenteFinScript_.stop();
    const SignalArret signal = PrendreSignalArret();
    if (notificateur_) notificateur_->setEnabled(true);
    if (signal == SignalArret::Aucun) return;
    if (avantFermeture_) avantFermeture_();
    fenetre_->close();
}

}  // namespace kalvix
