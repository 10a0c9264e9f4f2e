/*
 * Computes where a window goes beside its caller, working on outer rectangles, frames included.
 * The frame margins are added to the inner sizes, and PlacerACote then chooses a rectangle from
 * them and the screen's available area. The margins come off again for resize, which takes an
 * inner size, while move takes the frame's corner as it is.
 */
#include "ui/commun/PlaceACote.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "config/PlaceFenetre.h"

namespace kalvix {

namespace {

RectangleEcran Rectangle(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// What the frame adds around the inner area, once the window manager has said.
QMargins Cadre(const QWidget& fenetre) {
    const QRect dehors = fenetre.frameGeometry();
    const QRect dedans = fenetre.geometry();
    if (dehors.size() == dedans.size()) return {};
    return {dedans.left() - dehors.left(), dedans.top() - dehors.top(),
            dehors.right() - dedans.right(), dehors.bottom() - dedans.bottom()};
}

}  // namespace

void PlacerACoteDe(QWidget& fenetre, const QWidget& appelant, int largeurMinimum) {
    const QWidget& source = *appelant.window();
    QScreen* ecran = source.screen() ? source.screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    QMargins cadre = Cadre(fenetre);
    if (cadre.isNull()) cadre = Cadre(source);
    const int horsTexteL = cadre.left() + cadre.right();
    const int horsTexteH = cadre.top() + cadre.bottom();
    const RectangleEcran voulue{0, 0, fenetre.width() + horsTexteL, fenetre.height() + horsTexteH};
    // The least width never exceeds the present one: with largeurMinimum 440 and no larger
    // minimumWidth, a window 660 wide may shrink to 440, but one 400 wide stays at 400.
    const int largeur = std::min(std::max(largeurMinimum, fenetre.minimumWidth()), fenetre.width());
    const RectangleEcran minimum{0, 0, largeur + horsTexteL, fenetre.height() + horsTexteH};
    const RectangleEcran r = PlacerACote(Rectangle(source.frameGeometry()), voulue, minimum,
                                         Rectangle(ecran->availableGeometry()));
    fenetre.resize(r.largeur - horsTexteL, r.hauteur - horsTexteH);
    fenetre.move(r.x, r.y);
}

}  // namespace kalvix
