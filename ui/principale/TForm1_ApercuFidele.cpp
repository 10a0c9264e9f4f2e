// The main window's board: the faithful preview (the board's own picture over
// the test card, its menu entry and shortcut) and the warnings for every
// message (a mark and a tooltip on the preview, a line in the status bar).

#include <QAction>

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
    const QImage& fond = mirefond_;
    ImageMire->DessinerMasque(fond,
                              MettreAEchelle(*carteApercu_->Trame(), fond.width(), fond.height()));
    return true;
}

}  // namespace kalvix
