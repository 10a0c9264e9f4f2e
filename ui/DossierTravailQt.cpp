#include "ui/DossierTravailQt.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "config/CheminLisible.h"
#include "config/DossierTravail.h"
#include "ui/TForm1.h"
#include "ui/Windows1252.h"

namespace kalvix {

namespace {

std::filesystem::path DossierDonneesChemin() {
    const QByteArray programme = QFile::encodeName(QCoreApplication::applicationDirPath());
    return DossierDonnees(std::filesystem::path(programme.toStdString()));
}

}  // namespace

QString DossierDonneesInstallees() {
    return QFile::decodeName(QByteArray::fromStdString(DossierDonneesChemin().native()));
}

bool DemarreDepuisMenu(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--depuis-menu") == 0) return true;
    }
    return false;
}

void EntrerDossierKalvix() {
    try {
        const std::filesystem::path dossier =
            DossierKalvixUtilisateur(std::getenv(kVariableDossierTravail), std::getenv("HOME"));
        PreparerDossierTravail(dossier, DossierDonneesChemin());
        std::error_code erreur;
        std::filesystem::current_path(dossier, erreur);
        if (erreur) {
            throw std::runtime_error("Impossible de travailler dans le dossier '" +
                                     CheminLisible(dossier) + "' : " + MessageSysteme(erreur) +
                                     ".");
        }
    } catch (const std::exception& echec) {
        QMessageBox::critical(nullptr, TitreApplication(), DepuisWindows1252(echec.what()));
    }
}

}  // namespace kalvix
