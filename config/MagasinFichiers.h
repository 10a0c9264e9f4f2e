#pragma once
// The settings store kept in files, for systems without a registry.
//
// Key "Software\\A\\B" is the folder <racine>/A/B ("Software" stands for the
// root folder itself, normally the user's configuration folder), so subkeys
// are subfolders. Unlike the registry, names of keys and values are told
// apart by case (only "Software" is not). A key's values are in the file
// "valeurs.txt" of its folder, in the text form of config/FichierValeurs.h.
// Committing a key rewrites that file whole through an EcrivainFichier.
//
// A values file found damaged is never rewritten while reading: its readable
// values are kept, the rest is reported through Anomalies(). When such a key
// (or one whose reader found a value it could not use, SignalerEndommagee)
// is then committed, the damaged file is first kept aside as
// "valeurs.txt.endommage" (a second name for the same file, so nothing is
// copied however large it is), and no byte of it is lost.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/EcrivainFichier.h"
#include "config/FichierValeurs.h"
#include "config/MagasinCles.h"

namespace kalvix {

inline constexpr std::string_view kNomFichierValeurs = "valeurs.txt";
inline constexpr std::string_view kSuffixeCopieEndommagee = ".endommage";
// Real values files take a few hundred bytes; anything past this is not one.
inline constexpr std::uintmax_t kTailleMaxFichierValeurs = 1 << 20;

// The user's configuration folder: $XDG_CONFIG_HOME when it is set to an
// absolute path, else $HOME/.config. Empty when neither can be found; a store
// on an empty root holds no key and cannot create one.
std::filesystem::path RacineMagasinUtilisateur();

class MagasinFichiers : public MagasinCles {
  public:
    // `ecrivain` commits the keys; without one, EcrivainFichierStandard.
    explicit MagasinFichiers(std::filesystem::path racine,
                             std::shared_ptr<EcrivainFichier> ecrivain = nullptr);
    // Releases the open key; writes not committed are dropped.
    ~MagasinFichiers() override = default;

    MagasinFichiers(const MagasinFichiers&) = delete;
    MagasinFichiers& operator=(const MagasinFichiers&) = delete;

    bool OuvrirCle(std::string_view chemin, bool creer) override;
    void FermerCle(bool valider) override;
    bool ValeurExiste(std::string_view nom) const override;
    std::optional<GenreValeur> Genre(std::string_view nom) const override;
    int32_t LireEntier(std::string_view nom) const override;
    std::string LireChaine(std::string_view nom) const override;
    void EcrireEntier(std::string_view nom, int32_t valeur) override;
    void EcrireChaine(std::string_view nom, std::string_view valeur) override;
    bool SupprimerValeur(std::string_view nom) override;
    std::vector<std::string> Anomalies() const override;
    void SignalerEndommagee() override;
    bool SupprimerCle(std::string_view chemin) override;

    // The folder of key `chemin`, whether it exists or not; nullopt when the
    // path is not one this store can hold (not under "Software", empty names,
    // "." or "..", '/' or a NUL byte, a name taken by the store's own files).
    std::optional<std::filesystem::path> DossierCle(std::string_view chemin) const;

  private:
    struct CleOuverte {
        std::string chemin;
        std::filesystem::path fichier;
        std::vector<ValeurStockee> valeurs;
        std::vector<std::string> anomalies;
        bool fichierEndommage = false;
        bool modifiee = false;
    };

    // `defaut` with the file where a value of the wrong kind can be mended by
    // hand: it stops every load and save until then.
    std::string OuCorriger(const std::string& defaut) const;
    const ValeurStockee* Trouver(std::string_view nom) const;
    const ValeurStockee& ValeurALire(std::string_view nom, bool entier) const;
    void Ecrire(std::string_view nom, std::variant<int32_t, std::string> donnee);
    void Valider(const CleOuverte& cle);

    std::filesystem::path racine_;
    std::shared_ptr<EcrivainFichier> ecrivain_;
    std::optional<CleOuverte> cle_;
};

}  // namespace kalvix
