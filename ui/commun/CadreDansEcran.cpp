/*
 * Polls a window with a short timer until the window manager has framed it, then shifts it at most
 * once to fit the frame on the primary display. The call itself returns at once. The timer's ticks
 * share two clocks, and the timer ends itself after the check or when a delay runs out.
 */
#include "ui/commun/CadreDansEcran.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace kalvix {

namespace {

constexpr int kPeriodeMs = 20;
constexpr int kDelaiCadreMs = 2000;
constexpr int kDelaiAffichageMs = 10000;

}  // namespace

void GarderCadreQuandEncadree(QWidget* fenetre) {
    struct Suivi {
        QElapsedTimer depuisAppel;
        QElapsedTimer depuisAffichage;
    };
    auto suivi = std::make_shared<Suivi>();
    suivi->depuisAppel.start();
    auto* sonde = new QTimer(fenetre);
    const QPoint depart = fenetre->pos();
    QObject::connect(sonde, &QTimer::timeout, fenetre, [=] {
        QWindow* fenetreQt = fenetre->windowHandle();
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const bool visible = fenetreQt != nullptr && fenetre->isVisible();
        if (visible && !suivi->depuisAffichage.isValid()) suivi->depuisAffichage.start();
        // A window has 10 s from the call to appear, then 2 s from the first tick that sees it
        // visible to get a frame.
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
        QPoint place = fenetreQt->framePosition();
        // The near edge is applied last, so it wins for an oversized frame: on a display spanning
        // 0 to 1919, an 800 wide frame at 1300 moves to 1120, a 2000 wide one to 0.
        place.setX(std::max(zone.x(), std::min(place.x(), zone.right() + 1 - largeur)));
        place.setY(std::max(zone.y(), std::min(place.y(), zone.bottom() + 1 - hauteur)));
        if (fenetreQt->framePosition() != place) fenetreQt->setFramePosition(place);
    });
    sonde->start(kPeriodeMs);
}

}  // namespace kalvix
