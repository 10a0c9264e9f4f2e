// The main window's part in the live emulation: it tells the emulated
// screen of every change of the record; and the text is placed on the
// preview with the mouse.

#include <QSlider>

#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/GlisserTexte.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::SignalerParametres() {
    ParametresOsd parametres = Parametres();
    // The window's place is no part of the board's firmware.
    parametres.xOrigine = parametres.yOrigine = 0;
    if (parametresSignales_ == parametres) return;
    parametresSignales_ = std::move(parametres);
    emit parametresModifies();
}

void TForm1::RelierEcranEmule() {
    FenetreEmulation* ecran = ecranEmule_;
    ecran->SuivreParametres(Parametres());
    connect(this, &TForm1::parametresModifies, ecran,
            [this, ecran] { ecran->SuivreParametres(Parametres()); });
    // The preview's warnings are the configuration's own (CarteApercu),
    // never those of a file the screen may be showing.
}

void TForm1::PreparerGlisser() {
    GlisserTexte::Liens liens;
    liens.positions = [this] { return PositionsTexte{TBposVert->value(), TBposHor->value()}; };
    liens.hauteur = [this] { return TBhauteur->value(); };
    // As a move of each slider by the user: its change runs ParametreChange.
    liens.deplacer = [this](PositionsTexte positions) {
        TBposVert->setValue(positions.posVert);
        TBposHor->setValue(positions.posHor);
    };
    auto* glisser = new GlisserTexte(ImageMire, std::move(liens));
    glisser->setObjectName(QStringLiteral("GlisserTexte"));
}

}  // namespace kalvix
