#include "ui/emulation/PlaceEcranEmule.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>

#include "config/PlaceFenetre.h"
#include "config/StockagePlaceFenetre.h"
#include "ui/commun/MagasinUtilisateur.h"

namespace kalvix {

namespace {

RectangleEcran Rectangle(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// How long the window manager has to frame the window once shown.
constexpr int kDelaiCadreMs = 10000;

// What the frame adds around the inner area; null before the window is framed.
QMargins Cadre(const QWidget& fenetre) {
    const QRect dehors = fenetre.frameGeometry();
    const QRect dedans = fenetre.geometry();
    if (dehors.size() == dedans.size()) return {};
    return {dedans.left() - dehors.left(), dedans.top() - dehors.top(),
            dehors.right() - dedans.right(), dehors.bottom() - dedans.bottom()};
}

// The emulated screen's own frame, as last seen in this run. A resizable
// window's frame is not the main window's (a window manager may add a
// resize handle at the bottom), so that one is only a first guess.
QMargins& DernierCadre() {
    static QMargins cadre;
    return cadre;
}

// The inner size that gives the outer size `voulu` with the frame `cadre`.
QSize TailleInterieure(const QWidget& ecran, const RectangleEcran& voulu, const QMargins& cadre) {
    return QSize(voulu.largeur - cadre.left() - cadre.right(),
                 voulu.hauteur - cadre.top() - cadre.bottom())
        .expandedTo(ecran.minimumSizeHint());
}

// Once the window manager has framed `ecran`, its inner size is made to
// give the outer size `voulu` with the real frame, when the guess was wrong.
void AjusterQuandEncadree(QWidget* ecran, const RectangleEcran& voulu) {
    auto* sonde = new QTimer(ecran);
    auto depuis = std::make_shared<QElapsedTimer>();
    QObject::connect(sonde, &QTimer::timeout, ecran, [=] {
        if (!ecran->isVisible() || ecran->windowHandle() == nullptr) return;
        if (!depuis->isValid()) depuis->start();
        const QMargins cadre = ecran->windowHandle()->frameMargins();
        if (cadre.isNull() && depuis->elapsed() < kDelaiCadreMs) return;
        sonde->stop();
        sonde->deleteLater();
        if (cadre.isNull()) return;  // no window manager: nothing to make up for
        DernierCadre() = cadre;
        const QSize taille = TailleInterieure(*ecran, voulu, cadre);
        if (ecran->size() != taille) ecran->resize(taille);
    });
    sonde->start(20);
}

}  // namespace

void PlacerEcranEmule(QWidget& ecran, const QWidget& principale) {
    QScreen* ecranBureau =
        principale.screen() ? principale.screen() : QGuiApplication::primaryScreen();
    if (!ecranBureau) return;
    const RectangleEcran bureau = Rectangle(ecranBureau->availableGeometry());
    // The frame is not known before the window is shown: it counts as the
    // one this window had last, else as the main window's, until it is known.
    const QMargins cadre = DernierCadre().isNull() ? Cadre(principale) : DernierCadre();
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
    ecran.resize(TailleInterieure(ecran, r, cadre));
    ecran.move(r.x, r.y);
    AjusterQuandEncadree(&ecran, r);
}

void MemoriserPlaceEcranEmule(const QWidget& ecran) {
    const QRect cadre = ecran.frameGeometry();
    const QMargins marges = Cadre(ecran);
    if (!marges.isNull()) DernierCadre() = marges;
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
