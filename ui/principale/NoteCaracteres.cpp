#include "ui/principale/NoteCaracteres.h"

#include <QCoreApplication>
#include <QStringList>

#include "preview/FiltreMessage.h"
#include "ui/commun/Windows1252.h"

namespace kalvix {

namespace {

// Named in the note at most; a longer paste is summed up by the first ones.
constexpr qsizetype kCaracteresNommes = 5;

}  // namespace

QString NoteCaracteresEffaces(const QString& texte) {
    // One byte per character on the core's side: positions are characters.
    const QList<uint> caracteres = texte.toUcs4();
    QStringList noms;
    for (std::size_t position : PositionsEffacees(VersWindows1252(texte))) {
        if (position >= static_cast<std::size_t>(caracteres.size())) break;
        const auto c = static_cast<char32_t>(caracteres[static_cast<qsizetype>(position)]);
        const QString nom = QCoreApplication::translate("kalvix::NoteCaracteres", "« %1 »")
                                .arg(QString::fromUcs4(&c, 1));
        if (!noms.contains(nom)) noms.append(nom);
    }
    if (noms.isEmpty()) return QString();
    if (noms.size() == 1)
        return QCoreApplication::translate("kalvix::NoteCaracteres",
                                           "%1 n'existe pas sur la carte : remplacé par une espace")
            .arg(noms.front());
    if (noms.size() > kCaracteresNommes) {
        noms = noms.mid(0, kCaracteresNommes);
        noms.append(QString::fromUtf8("…"));
    }
    return QCoreApplication::translate("kalvix::NoteCaracteres",
                                       "%1 n'existent pas sur la carte : remplacés par des espaces")
        .arg(noms.join(QStringLiteral(", ")));
}

}  // namespace kalvix
