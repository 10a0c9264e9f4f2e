#include "ui/aide/Aide.h"

#include <QPointer>
#include <QWidget>
#include <system_error>
#include <vector>

#include "langue/Langue.h"
#include "ui/aide/VisionneuseAide.h"
#include "ui/commun/DossierTravailQt.h"

namespace kalvix {

namespace {

constexpr const char* kNomFichierAide = "kalvix.hlp";

VisionneuseAide* VisionneuseDe(QWidget* proprietaire) {
    if (proprietaire == nullptr) {
        // Without an owner there is one viewer for the whole program.
        static QPointer<VisionneuseAide> sansProprietaire;
        if (sansProprietaire.isNull()) {
            sansProprietaire = new VisionneuseAide();
            sansProprietaire->setAttribute(Qt::WA_DeleteOnClose);
        }
        return sansProprietaire;
    }
    auto* existante =
        proprietaire->findChild<VisionneuseAide*>(QString(), Qt::FindDirectChildrenOnly);
    return existante != nullptr ? existante : new VisionneuseAide(proprietaire);
}

// Where a window keeps the help section it opens at.
constexpr const char* kProprieteSection = "kalvixSectionAide";

}  // namespace

std::vector<std::filesystem::path> DossiersAide() {
    std::error_code erreur;
    std::vector<std::filesystem::path> dossiers;
    // The working folder's name as the system gives it: bytes, never decoded.
    const auto travail = std::filesystem::current_path(erreur);
    if (!erreur) dossiers.push_back(travail);
    dossiers.push_back(DossierDonneesInstallees());
    const auto programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    if (!erreur) dossiers.push_back(programme.parent_path());
    return dossiers;
}

std::filesystem::path CheminFichierAide() {
    std::error_code erreur;
    // In English, each folder's en/ first, then the French file beside it:
    // a folder without the translation still gives help.
    std::vector<std::filesystem::path> noms;
    if (LangueProgramme() == Langue::Anglais)
        noms.push_back(std::filesystem::path("en") / kNomFichierAide);
    noms.push_back(kNomFichierAide);
    for (const auto& dossier : DossiersAide()) {
        for (const auto& nom : noms) {
            const std::filesystem::path fichier = dossier / nom;
            if (std::filesystem::is_regular_file(fichier, erreur)) return fichier;
        }
    }
    return {};
}

void FixerSectionAide(QWidget* fenetre, const char* ancre) {
    fenetre->setProperty(kProprieteSection, QString::fromLatin1(ancre));
}

void OuvrirAide(QWidget* proprietaire) {
    VisionneuseAide* visionneuse = VisionneuseDe(proprietaire);
    const QString section =
        proprietaire != nullptr ? proprietaire->property(kProprieteSection).toString() : QString();
    visionneuse->AfficherSommaire(CheminFichierAide(), DossiersAide());
    visionneuse->show();
    // Once shown, so that the page is laid out at the viewer's width.
    if (!section.isEmpty()) visionneuse->AfficherSection(section);
    visionneuse->raise();
    visionneuse->activateWindow();
}

}  // namespace kalvix
