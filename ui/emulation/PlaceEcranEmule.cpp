#include "ui/emulation/PlaceEcranEmule.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "config/PlaceFenetre.h"
#include "config/StockagePlaceFenetre.h"
#include "ui/commun/MagasinUtilisateur.h"

namespace kalvix {

namespace {

RectangleEcran Rectangle(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

void PlacerEcranEmule(QWidget& ecran, const QWidget& principale) {
    QScreen* ecranBureau =
        principale.screen() ? principale.screen() : QGuiApplication::primaryScreen();
    if (!ecranBureau) return;
    const RectangleEcran bureau = Rectangle(ecranBureau->availableGeometry());
    // The frame is not known before the window is shown: it counts as the
    // main window's.
    const QMargins cadre =
        principale.frameGeometry().size() == principale.size()
            ? QMargins()
            : QMargins(principale.geometry().left() - principale.frameGeometry().left(),
                       principale.geometry().top() - principale.frameGeometry().top(),
                       principale.frameGeometry().right() - principale.geometry().right(),
                       principale.frameGeometry().bottom() - principale.geometry().bottom());
    const int horsTexteL = cadre.left() + cadre.right();
    const int horsTexteH = cadre.top() + cadre.bottom();
    std::optional<RectangleEcran> place;
    try {
        const auto magasin = OuvrirMagasinUtilisateur();
        place = LirePlaceFenetre(*magasin, kCleEcranEmule);
    } catch (const std::exception&) {
        place.reset();
    }
    RectangleEcran r;
    if (place) {
        r = GarderSurEcran(*place, bureau);
    } else {
        const QSize voulue = ecran.sizeHint().expandedTo(QSize(760, 640));
        const QSize minimum = ecran.minimumSizeHint();
        r = PlacerACote(Rectangle(principale.frameGeometry()),
                        {0, 0, voulue.width() + horsTexteL, voulue.height() + horsTexteH},
                        {0, 0, minimum.width() + horsTexteL, minimum.height() + horsTexteH},
                        bureau);
    }
    ecran.resize(std::max(r.largeur - horsTexteL, ecran.minimumSizeHint().width()),
                 std::max(r.hauteur - horsTexteH, ecran.minimumSizeHint().height()));
    ecran.move(r.x, r.y);
}

void MemoriserPlaceEcranEmule(const QWidget& ecran) {
    const QRect cadre = ecran.frameGeometry();
    const QMargins marges(
        ecran.geometry().left() - cadre.left(), ecran.geometry().top() - cadre.top(),
        cadre.right() - ecran.geometry().right(), cadre.bottom() - ecran.geometry().bottom());
    try {
        const auto magasin = OuvrirMagasinUtilisateur();
        // The outer place, the inner size: as the window is put back.
        EcrirePlaceFenetre(*magasin, kCleEcranEmule,
                           {cadre.x(), cadre.y(), ecran.width() + marges.left() + marges.right(),
                            ecran.height() + marges.top() + marges.bottom()});
    } catch (const std::exception&) {
    }
}

}  // namespace kalvix
