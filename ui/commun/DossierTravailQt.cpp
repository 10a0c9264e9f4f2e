/*
 * Finds the installed data, moves the process into the user's folder and gives file dialogs a
 * usable name for folders whose bytes Qt cannot carry. A DossierPourDialogue picks that name in
 * its constructor, lends it through Nom and turns the dialog's answer back into a real path with
 * Fichier. It must outlive the dialog, since the name may rest on an open descriptor.
 */
#include "ui/commun/DossierTravailQt.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "config/CheminLisible.h"
#include "config/DossierTravail.h"
#include "ui/commun/BoiteErreur.h"
#include "ui/commun/TitreApplication.h"
#include "ui/commun/Windows1252.h"

namespace kalvix {

std::filesystem::path DossierDonneesInstallees() {
    // The program's own place as the system gives it: bytes, never decoded.
    std::error_code erreur;
    const auto programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    if (erreur) return {};
    return DossierDonnees(programme.parent_path());
}

void EntrerDossierKalvix() {
    try {
        const std::filesystem::path dossier =
            DossierKalvixUtilisateur(std::getenv(kVariableDossierTravail), std::getenv("HOME"));
        // The folder must exist before current_path can enter it. Exceptions end in the catch
        // below, while a failed current_path is reported through its error code.
        PreparerDossierTravail(dossier, DossierDonneesInstallees());
        std::error_code erreur;
        std::filesystem::current_path(dossier, erreur);
        if (erreur) {
            // The two-argument arg fills both places in one pass, so a folder name that holds %2
            // is not itself replaced.
            AfficherBoiteErreur(
                nullptr, TitreApplication(),
                QCoreApplication::translate("kalvix::DossierTravail",
                                            "Impossible de travailler dans le dossier '%1' : %2.")
                    .arg(DepuisWindows1252(CheminLisible(dossier)),
                         DepuisWindows1252(MessageSysteme(erreur))));
        }
    } catch (const std::exception& echec) {
        AfficherBoiteErreur(nullptr, TitreApplication(), DepuisWindows1252(echec.what()));
    }
}

namespace {

std::filesystem::path CheminFichier(const QString& nom) {
    return std::filesystem::path(QFile::encodeName(nom).toStdString());
}

// True when Qt gives back the very bytes of `chemin` after decoding them.
bool NomSansPerte(const std::filesystem::path& chemin) {
    const QByteArray octets = QByteArray::fromStdString(chemin.native());
    return QFile::encodeName(QFile::decodeName(octets)) == octets;
}

}  // namespace

// When the asked folder cannot be named, the working folder takes its place. Compared with itself
// in Nommer, it gets /proc/self/cwd if its bytes do not survive Qt's decoding.
DossierPourDialogue::DossierPourDialogue(const std::filesystem::path& dossier) {
    std::error_code erreur;
    const std::filesystem::path courant = std::filesystem::current_path(erreur);
    if (!dossier.empty() && Nommer(dossier, courant)) return;
    if (!courant.empty()) Nommer(courant, courant);
}

DossierPourDialogue::~DossierPourDialogue() {
    if (descripteur_ >= 0) ::close(descripteur_);
}

bool DossierPourDialogue::Nommer(const std::filesystem::path& dossier,
                                 const std::filesystem::path& courant) {
    dossier_ = dossier;
    remplace_ = false;
    if (NomSansPerte(dossier)) {
        // Qt's own name; if the folder is gone, the dialog finds its way up.
        nom_ = QFile::decodeName(QByteArray::fromStdString(dossier.native()));
        return true;
    }
    remplace_ = true;
    std::error_code erreur;
    if (std::filesystem::equivalent(dossier, courant, erreur)) {
        // This name follows the process, so the working folder must not change while the dialog
        // uses it.
        nom_ = QStringLiteral("/proc/self/cwd");
        return true;
    }
    // O_DIRECTORY refuses anything but a folder, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile. Descriptor 7 gives /proc/self/fd/7, which holds until the
    // destructor closes it.
    descripteur_ = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur_ < 0) return false;
    nom_ = QStringLiteral("/proc/self/fd/%1").arg(descripteur_);
    return true;
}

// When nom_ is /proc/self/cwd, the choice /proc/self/cwd/a.cfg comes back as a.cfg under dossier_.
// A file chosen outside that folder keeps its own path.
std::filesystem::path DossierPourDialogue::Fichier(const QString& choisi) const {
    const QString prefixe = nom_ + QLatin1Char('/');
    if (remplace_ && choisi.startsWith(prefixe)) {
        return dossier_ / CheminFichier(choisi.mid(prefixe.size()));
    }
    return CheminFichier(choisi);
}

}  // namespace kalvix
