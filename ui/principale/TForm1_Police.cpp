// The main window's side of the font window: opening it on the document.

#include "ui/document/DocumentConfiguration.h"
#include "ui/police/FenetrePolice.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::CommandePoliceCarte() {
    if (!fenetrePolice_) {
        fenetrePolice_ = new FenetrePolice(document_, this);
        fenetrePolice_->setAttribute(Qt::WA_DeleteOnClose);
        connect(fenetrePolice_, &FenetrePolice::aideDemandee, this,
                [this] { ouvrirAide(fenetrePolice_); });
    }
    fenetrePolice_->show();
    fenetrePolice_->raise();
    fenetrePolice_->activateWindow();
}

}  // namespace kalvix
