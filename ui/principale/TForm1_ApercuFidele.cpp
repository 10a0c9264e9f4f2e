// The main window's board: the faithful preview (the board's own picture over
// the test card, its menu entry and shortcut) and the warnings for every
// message (a mark and a tooltip on the preview, a line in the status bar).

#include <QAction>
#include <QPainter>

#include "preview/ApercuFidele.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CarteApercu.h"
#include "ui/principale/MenusPrincipaux.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::PreparerCarteApercu() {
    carteApercu_ = new CarteApercu(document_, this);
    connect(carteApercu_, &CarteApercu::problemesChanges, this, [this] { MontrerProblemes(); });
    connect(carteApercu_, &CarteApercu::trameChangee, this, [this] { ParametreChange(this); });
    connect(actions_->apercuFidele, &QAction::toggled, this,
            [this](bool oui) { FixerApercuFidele(oui); });
}

void TForm1::FixerApercuFidele(bool oui) {
    actions_->apercuFidele->setChecked(oui);
    carteApercu_->FixerFidele(oui);
}

bool TForm1::ApercuFidele() const { return carteApercu_ && carteApercu_->Fidele(); }

void TForm1::MontrerProblemes() {
    ImageMire->FixerAvertissements(carteApercu_->Problemes());
    PanneauMilieu->FixerAvertissement(carteApercu_->LigneProblemes());
}

bool TForm1::DessinerApercuFidele() {
    if (!ApercuFidele() || !carteApercu_->Trame()) return false;
    QImage& image = ImageMire->Image();
    image = mirefond_;
    const MasqueApercu masque =
        MettreAEchelle(*carteApercu_->Trame(), image.width(), image.height());
    for (int y = masque.haut; y < masque.bas; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = masque.gauche; x < masque.droite; ++x) {
            const int niveau = masque.Niveau(x, y);
            if (niveau == 0) continue;
            const QRgb fond = ligne[x];
            const auto melange = [niveau](int c) { return c + (255 - c) * niveau / 255; };
            ligne[x] = qRgb(melange(qRed(fond)), melange(qGreen(fond)), melange(qBlue(fond)));
        }
    }
    // The mouse takes the text where the board draws it.
    ImageMire->FixerZoneTexte(masque.Vide() ? QRect()
                                            : QRect(QPoint(masque.gauche, masque.haut),
                                                    QPoint(masque.droite - 1, masque.bas - 1)));
    ImageMire->Montrer();
    ++nombreDessins_;
    return true;
}

}  // namespace kalvix
