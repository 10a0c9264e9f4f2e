/*
 * Turns configuration paths into text for the window's title and into the entries of the recent
 * files' menu. Both take their text from NomAffiche, so a file reads the same way in each, except
 * that the title keeps only the last part of the path.
 */
#include "ui/principale/FichiersAffiches.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <system_error>

namespace kalvix {

QString NomAffiche(const std::filesystem::path& fichier) {
    return QFile::decodeName(QByteArray::fromStdString(fichier.string()));
}

QString TitreAvecFichier(const QString& titre, const std::filesystem::path& fichier, bool modifie) {
    if (fichier.empty()) return titre;
    return titre + QStringLiteral(" \u2014 ") + NomAffiche(fichier.filename()) +
           (modifie ? QStringLiteral(" *") : QString());
}

void RemplirMenuRecentes(QMenu* menu, const std::vector<std::filesystem::path>& fichiers,
                         const std::function<void(const std::filesystem::path&)>& ouvrir) {
    int numero = 0;
    for (const std::filesystem::path& fichier : fichiers) {
        ++numero;
        // With "R&D.kalvix" first, the entry is "&1  R&&D.kalvix": 1 is the mnemonic and the
        // doubled sign shows as one. The name is inserted last, so a "%1" inside it is not taken
        // for a place marker.
        QAction* action =
            menu->addAction(QStringLiteral("&%1  %2").arg(numero).arg(NomAffiche(fichier).replace(
                                QLatin1Char('&'), QStringLiteral("&&"))),
                            menu, [ouvrir, fichier] { ouvrir(fichier); });
        // A file gone since (moved, deleted, on a drive not there) is greyed.
        std::error_code erreur;
        // With an error code the test does not throw on a path it cannot examine; it answers false
        // and the entry is greyed.
        action->setEnabled(std::filesystem::is_regular_file(fichier, erreur));
    }
    menu->setEnabled(numero > 0);
}

}  // namespace kalvix
