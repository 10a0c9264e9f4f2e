#include "ui/commun/TitreApplication.h"

#include <QCoreApplication>

namespace kalvix {

const QString kIndicatifConcepteur = QStringLiteral("N0CALL");

QString TitreApplication() {
    // Translated in the main window's context, beside its other titles.
    return QCoreApplication::translate("kalvix::TForm1",
                                       "Programme de paramètrage de l'incrustateur de texte de %1")
        .arg(kIndicatifConcepteur);
}

}  // namespace kalvix
