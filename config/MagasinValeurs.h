#pragma once
// A settings store that holds one key, Software\Tevrane\Kalvix, in memory,
// read only: the values of a configuration file, so that the very load of
// the stored settings (ChargerParametres) applies them with its rules.

#include <optional>
#include <vector>

#include "config/FichierValeurs.h"
#include "config/MagasinCles.h"

namespace kalvix {

class MagasinValeurs : public MagasinCles {
  public:
    explicit MagasinValeurs(std::vector<ValeurStockee> valeurs);

    // Only the Kalvix key exists; nothing can be created.
    bool OuvrirCle(std::string_view chemin, bool creer) override;
    void FermerCle(bool valider) override;
    bool ValeurExiste(std::string_view nom) const override;
    std::optional<GenreValeur> Genre(std::string_view nom) const override;
    int32_t LireEntier(std::string_view nom) const override;
    std::string LireChaine(std::string_view nom) const override;
    // Writing and deleting throw ErreurMagasin: this store is read only.
    void EcrireEntier(std::string_view nom, int32_t valeur) override;
    void EcrireChaine(std::string_view nom, std::string_view valeur) override;
    bool SupprimerValeur(std::string_view nom) override;
    std::vector<std::string> Anomalies() const override { return {}; }
    bool SupprimerCle(std::string_view chemin) override;

  private:
    const ValeurStockee& Lire(std::string_view nom, bool entier) const;

    std::vector<ValeurStockee> valeurs_;
    bool ouverte_ = false;
};

}  // namespace kalvix
