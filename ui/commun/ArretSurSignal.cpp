#include "ui/commun/ArretSurSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <utility>

#include "processus/SignauxArret.h"

namespace kalvix {

namespace {

int sursisEnCours = 0;

// As its close box does; a box that refuses it (a question without an
// Escape answer) is rejected.
void FermerBoite(QWidget* boite) {
    const QPointer<QWidget> garde(boite);
    boite->close();
    if (garde && garde->isVisible()) {
        if (auto* dialogue = qobject_cast<QDialog*>(garde.data())) dialogue->reject();
    }
}

bool EstBoiteModale(const QWidget* fenetre) {
    return fenetre->isWindow() && fenetre->isModal() && fenetre->isVisible();
}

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

bool ArretSurSignal::Traiter() {
    if (sursisEnCours > 0) {
        // A reprieve's holder (a script's run, the start) takes the signal;
        // ask again once none is left.
        if (notificateur_) notificateur_->setEnabled(false);
        attenteFinScript_.start();
        return false;
    }
    attenteFinScript_.stop();
    const SignalArret signal = PrendreSignalArret();
    if (notificateur_) notificateur_->setEnabled(true);
    if (signal == SignalArret::Aucun) return false;
    if (avantFermeture_) avantFermeture_();
    return fenetre_->close();
}

ArretSurSignal::Demarrage::Demarrage() {
    InstallerSignauxArret();
    // A descriptor of its own on the wake-up pipe: the window's notifier
    // watches the pipe too meanwhile, and one descriptor takes one notifier.
    if (DescripteurReveilSignaux() < 0) return;
    descripteur_ = fcntl(DescripteurReveilSignaux(), F_DUPFD_CLOEXEC, 0);
    if (descripteur_ < 0) return;
    notificateur_ = new QSocketNotifier(descripteur_, QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, [this] { SignalRecu(); });
}

ArretSurSignal::Demarrage::~Demarrage() {
    delete notificateur_;
    if (descripteur_ >= 0) ::close(descripteur_);
}

void ArretSurSignal::Demarrage::SignalRecu() {
    // The signal stays pending for the window; the pipe stays readable.
    if (arret_ || SignalArretEnAttente() == SignalArret::Aucun) return;
    arret_ = true;
    notificateur_->setEnabled(false);
    QCoreApplication::instance()->installEventFilter(this);
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (EstBoiteModale(fenetre)) FermerBoite(fenetre);
    }
}

bool ArretSurSignal::Demarrage::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Show && objet->isWidgetType()) {
        // Once its event loop runs: closed before, the box would not end it.
        QPointer<QWidget> boite(static_cast<QWidget*>(objet));
        if (boite->isWindow() && boite->isModal()) {
            QMetaObject::invokeMethod(
                this,
                [boite] {
                    if (boite && EstBoiteModale(boite)) FermerBoite(boite);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(objet, evenement);
}

}  // namespace kalvix
