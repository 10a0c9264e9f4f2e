#pragma once
// The program's title: shown on the task bar and as the caption of the
// default error box, in the program's language.

#include <QString>

namespace kalvix {

// Call sign of the board's designer, which the titles name.
extern const QString kIndicatifConcepteur;

QString TitreApplication();

}  // namespace kalvix
