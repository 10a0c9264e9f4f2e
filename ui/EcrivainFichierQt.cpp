/*
 * Saves a whole content in three steps, open, write and commit, and turns a failure of any of them
 * into a std::runtime_error whose message is in Windows-1252 bytes.
 */
#include "ui/EcrivainFichierQt.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>
#include <string>

#include "ui/Windows1252.h"

namespace kalvix {

void EcrivainFichierQt::RemplacerFichier(const std::filesystem::path& cible,
                                         std::string_view octets) {
    // Paths are bytes on this system: let Qt decode them the way it encodes them back.
    const QString nom = QFile::decodeName(QByteArray::fromStdString(cible.native()));
    QSaveFile fichier(nom);
    auto echec = [&](const char* quoi) {
        return std::runtime_error(std::string(quoi) + " '" + VersWindows1252(nom) +
                                  "' : " + VersWindows1252(fichier.errorString()));
    };
    // The literals are split after \xE9 because the letter that follows is also a hexadecimal
    // digit and would be read as part of the escape.
    if (!fichier.open(QIODevice::WriteOnly))
        throw echec(
            "cr\xE9"
            "ation impossible de");
    const auto taille = static_cast<qint64>(octets.size());
    if (fichier.write(octets.data(), taille) != taille) {
        fichier.cancelWriting();
        throw echec(
            "\xE9"
            "criture impossible dans");
    }
    // Only this step touches the target; leaving the method before it discards the temporary file.
    if (!fichier.commit()) throw echec("remplacement impossible de");
}

}  // namespace kalvix
