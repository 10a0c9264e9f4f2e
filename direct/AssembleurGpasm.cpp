#include "direct/AssembleurGpasm.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "generator/ExecuteurPosix.h"

namespace kalvix {

namespace {

// A folder of our own under the system's temporary folder, removed with its
// contents when the object goes.
class DossierPrive {
  public:
    DossierPrive() {
        const char* tmp = getenv("TMPDIR");
        std::string modele =
            (tmp && *tmp ? std::string(tmp) : std::string("/tmp")) + "/kalvix-direct-XXXXXX";
        if (mkdtemp(modele.data()) != nullptr) {
            chemin_ = modele;
        } else {
            erreur_ = errno;
        }
    }
    ~DossierPrive() {
        if (chemin_.empty()) return;
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    DossierPrive(const DossierPrive&) = delete;
    DossierPrive& operator=(const DossierPrive&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }
    int Erreur() const { return erreur_; }

  private:
    std::filesystem::path chemin_;
    int erreur_ = 0;
};

bool Ecrire(const std::filesystem::path& fichier, std::string_view octets) {
    std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    flux.close();
    return static_cast<bool>(flux);
}

bool Lire(const std::filesystem::path& fichier, std::string& octets) {
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux) return false;
    octets.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
    return !flux.bad();
}

std::string RaisonSysteme(int erreur) { return std::generic_category().message(erreur); }

}  // namespace

AssembleurGpasm::AssembleurGpasm() {
    const char* path = getenv("PATH");
    chemins_ = path ? path : "/usr/local/bin:/usr/bin:/bin";
}

AssembleurGpasm::AssembleurGpasm(std::string chemins) : chemins_(std::move(chemins)) {}

std::filesystem::path AssembleurGpasm::Trouver() const {
    std::size_t debut = 0;
    while (debut <= chemins_.size()) {
        std::size_t fin = chemins_.find(':', debut);
        if (fin == std::string::npos) fin = chemins_.size();
        const std::string dossier = chemins_.substr(debut, fin - debut);
        debut = fin + 1;
        // An empty entry would mean the working folder: never looked in.
        if (dossier.empty()) continue;
        const std::filesystem::path candidat = std::filesystem::path(dossier) / "gpasm";
        std::error_code erreur;
        if (std::filesystem::is_regular_file(candidat, erreur) &&
            access(candidat.c_str(), X_OK) == 0) {
            return candidat;
        }
    }
    return {};
}

ResultatAssemblage AssembleurGpasm::Assembler(std::string_view source,
                                              const std::function<bool()>& abandonner) {
    ResultatAssemblage resultat;
    const std::filesystem::path gpasm = Trouver();
    if (gpasm.empty()) {
        resultat.issue = IssueAssemblage::AssembleurAbsent;
        resultat.messages = "gpasm introuvable dans le PATH";
        return resultat;
    }
    const DossierPrive dossier;
    if (dossier.Chemin().empty()) {
        resultat.messages =
            "impossible de cr\xE9"
            "er un dossier temporaire : " +
            RaisonSysteme(dossier.Erreur());
        return resultat;
    }
    if (!Ecrire(dossier.Chemin() / "Kalvix.ASM", source)) {
        resultat.messages =
            "impossible d'\xE9"
            "crire la source dans le dossier temporaire";
        return resultat;
    }
    OptionsExecution options;
    options.dossier = dossier.Chemin();
    options.heriterEntree = false;
    options.surSortie = [&resultat](std::string_view texte) { resultat.messages += texte; };
    // A newer demand stops this run within a few milliseconds.
    options.abandonner = abandonner;
    options.periodeAttenteMs = 5;
    const ResultatExecution execution =
        Executer({gpasm.string(), "-p", "p16f84", "-o", "Kalvix.hex", "Kalvix.ASM"}, options);
    if (execution.abandonne) {
        resultat.messages =
            "gpasm arr\xEAt\xE9 : demande plus r\xE9"
            "cente";
        return resultat;
    }
    if (!execution.demarre) {
        resultat.messages = "gpasm n'a pas pu \xEAtre lanc\xE9 (" + gpasm.string() + ")";
        return resultat;
    }
    if (execution.statut != 0 || !Lire(dossier.Chemin() / "Kalvix.hex", resultat.hex)) {
        resultat.hex.clear();
        if (resultat.messages.empty())
            resultat.messages =
                "gpasm n'a \xE9"
                "crit aucun programme";
        return resultat;
    }
    resultat.issue = IssueAssemblage::Reussi;
    return resultat;
}

}  // namespace kalvix
