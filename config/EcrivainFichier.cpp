#include "config/EcrivainFichier.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "config/CheminLisible.h"

namespace kalvix {

namespace {

// A name beside `cible` that no other save running at the same time picks.
std::filesystem::path NomTemporaire(const std::filesystem::path& cible) {
    static std::mt19937_64 generateur{std::random_device{}()};
    constexpr char kChiffres[] = "0123456789abcdef";
    for (;;) {
        std::string suffixe = ".";
        auto tirage = generateur();
        for (int i = 0; i < 12; ++i, tirage >>= 4) suffixe += kChiffres[tirage & 0x0F];
        std::filesystem::path candidat = cible;
        candidat += suffixe + ".tmp";
        std::error_code erreur;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidat, erreur)))
            return candidat;
    }
}

}  // namespace

EcrivainFichierStandard::EcrivainFichierStandard(Observateur avantEtape)
    : avantEtape_(std::move(avantEtape)) {}

void EcrivainFichierStandard::RemplacerFichier(const std::filesystem::path& cible,
                                               std::string_view octets) {
    auto etape = [this](Etape e) {
        if (avantEtape_) avantEtape_(e);
    };
    const std::filesystem::path temporaire = NomTemporaire(cible);
    auto echec = [&](const std::string& quoi) {
        return std::runtime_error(quoi + " '" + CheminLisible(temporaire) + "'");
    };
    bool cree = false;
    try {
        etape(Etape::Ouverture);
        std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
        if (!flux)
            throw echec(
                "cr\xE9"
                "ation impossible du fichier");
        cree = true;
        const std::size_t moitie = octets.size() / 2;
        etape(Etape::PremiereMoitie);
        flux.write(octets.data(), static_cast<std::streamsize>(moitie));
        etape(Etape::SecondeMoitie);
        flux.write(octets.data() + moitie, static_cast<std::streamsize>(octets.size() - moitie));
        etape(Etape::Vidage);
        flux.flush();
        if (!flux)
            throw echec(
                "\xE9"
                "criture impossible dans le fichier");
        etape(Etape::Fermeture);
        flux.close();
        if (!flux) throw echec("fermeture impossible du fichier");
        etape(Etape::Remplacement);
        std::error_code erreur;
        std::filesystem::rename(temporaire, cible, erreur);
        if (erreur)
            throw echec("remplacement impossible de '" + CheminLisible(cible) + "' (" +
                        MessageSysteme(erreur) + ") par le fichier");
        cree = false;
        etape(Etape::Termine);
    } catch (...) {
        if (cree) {
            std::error_code ignoree;
            std::filesystem::remove(temporaire, ignoree);
        }
        throw;
    }
}

}  // namespace kalvix
