#include "ui/commun/CentrageFenetre.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace kalvix {

namespace {

constexpr int kPeriodeMs = 20;
// How long the window manager has to frame a shown window, and how long a
// window may wait to be shown at all.
constexpr int kDelaiCadreMs = 2000;
constexpr int kDelaiAffichageMs = 10000;

}  // namespace

void CentrerQuandEncadree(QWidget* fenetre, bool auMoinsZero) {
    struct Suivi {
        QElapsedTimer depuisAppel;
        QElapsedTimer depuisAffichage;
    };
    auto suivi = std::make_shared<Suivi>();
    suivi->depuisAppel.start();
    auto* sonde = new QTimer(fenetre);
    // Where the window was put. Window managers take that place for the
    // frame's or for the inner area's corner, depending on how it was asked;
    // a window found at neither has been moved meanwhile (by the user or by
    // the program) and is left there.
    const QPoint depart = fenetre->pos();
    QObject::connect(sonde, &QTimer::timeout, fenetre, [=] {
        QWindow* fenetreQt = fenetre->windowHandle();
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const bool visible = fenetreQt != nullptr && fenetre->isVisible();
        if (visible && !suivi->depuisAffichage.isValid()) suivi->depuisAffichage.start();
        const bool fini =
            ecran == nullptr || (visible ? suivi->depuisAffichage.elapsed() > kDelaiCadreMs
                                         : suivi->depuisAppel.elapsed() > kDelaiAffichageMs);
        if (!fini && (!visible || fenetreQt->frameMargins().isNull())) return;  // not framed yet
        sonde->stop();
        sonde->deleteLater();
        if (fini) return;
        if (fenetreQt->framePosition() != depart && fenetreQt->position() != depart) return;
        const QMargins cadre = fenetreQt->frameMargins();
        const QRect zone = ecran->geometry();
        const int largeur = fenetreQt->width() + cadre.left() + cadre.right();
        const int hauteur = fenetreQt->height() + cadre.top() + cadre.bottom();
        int x = (zone.width() - largeur) / 2;
        int y = (zone.height() - hauteur) / 2;
        if (auMoinsZero) {
            x = qMax(0, x);
            y = qMax(0, y);
        }
        const QPoint place(zone.x() + x, zone.y() + y);
        if (fenetreQt->framePosition() != place) fenetreQt->setFramePosition(place);
    });
    sonde->start(kPeriodeMs);
}

}  // namespace kalvix
