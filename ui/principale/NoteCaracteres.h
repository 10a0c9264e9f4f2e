#pragma once
// The status bar's note when the message filter blanks characters that the
// board cannot show: which ones, as the user typed them.

#include <QString>

namespace kalvix {

// "« ç » n'existe pas sur la carte : remplacé par une espace" for one
// character (several are named together); empty when the filter will blank none.
QString NoteCaracteresEffaces(const QString& texte);

}  // namespace kalvix
