// The main window's part in the live emulation: the emulated screen follows
// the document; and the text is placed on the preview with the mouse.

#include <QSlider>

#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/GlisserTexte.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::PreparerGlisser() {
    GlisserTexte::Liens liens;
    liens.positions = [this] {
        const ParametresOsd& parametres = document_.Parametres();
        return PositionsTexte{parametres.posVert, parametres.posHor};
    };
    liens.hauteur = [this] { return document_.Parametres().hauteur; };
    // One step of the history for the whole drag (the press and the release
    // end the steps around it).
    liens.deplacer = [this](PositionsTexte positions) {
        document_.FixerPositions(positions.posVert, positions.posHor);
    };
    auto* glisser = new GlisserTexte(ImageMire, std::move(liens));
    glisser->setObjectName(QStringLiteral("GlisserTexte"));
}

}  // namespace kalvix
