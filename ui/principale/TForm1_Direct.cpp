// The main window's part in the live emulation: it announces every change of
// the record (the emulated screen follows the document by itself); and the
// text is placed on the preview with the mouse.

#include <QSlider>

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
    // Temporary glue: the controls' record into the document, as one step.
    document_.Modifier(*parametresSignales_, QStringLiteral("fenêtre principale"));
    emit parametresModifies();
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
