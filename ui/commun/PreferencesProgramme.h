#pragma once
// Every preference the program keeps in the settings store beside the
// configuration (key Software\Tevrane\Kalvix), in one object: the faithful
// preview, the recent configuration files, the console's "Fermer après un
// succès", the language chosen for the next start and the configuration
// file being worked on (opened again at the next start).
//
// Read once at start-up; written at close in the same commit as the
// configuration, so that the store holds both as they were, or neither:
//
//   PreferencesProgramme preferences;
//   if (auto erreur = preferences.Lire(*magasin)) ...report it once...
//   SauverParametres(*magasin, record,
//                    [&](MagasinCles& m) { preferences.Ecrire(m); });
//
// Only the language is written at once, when it is chosen.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/MagasinCles.h"
#include "langue/Langue.h"

namespace kalvix {

class PreferencesProgramme {
  public:
    // Reads them all; what cannot be read keeps its default and the rest
    // is still read. The store's first error (Windows-1252 text, as
    // ErreurMagasin::what()), to be reported once; nothing when all went well.
    std::optional<std::string> Lire(MagasinCles& magasin);

    // Writes them all into the open key Software\Tevrane\Kalvix, without
    // committing: the caller commits (SauverParametres's `aussi`). Throws
    // ErreurMagasin; the caller's commit then does not happen.
    void Ecrire(MagasinCles& magasin) const;

    bool ApercuFidele() const { return apercuFidele_; }
    void FixerApercuFidele(bool oui) { apercuFidele_ = oui; }

    // Newest first, at most five, no name twice (config/ConfigurationsRecentes.h).
    const std::vector<std::filesystem::path>& Recentes() const { return recentes_; }
    // `fichier` (absolute) was just opened or saved: it heads the list.
    void AjouterRecente(const std::filesystem::path& fichier);

    bool FermerConsoleApresSucces() const { return fermerConsoleApresSucces_; }
    void FixerFermerConsoleApresSucces(bool fermer) { fermerConsoleApresSucces_ = fermer; }

    // The configuration file to open at the next start; empty: none.
    const std::filesystem::path& FichierCourant() const { return fichierCourant_; }
    void FixerFichierCourant(std::filesystem::path fichier) {
        fichierCourant_ = std::move(fichier);
    }

    // The language of the next start (nothing: the desktop's).
    std::optional<Langue> LangueChoisie() const { return langue_; }
    // Keeps the choice in the store at once (committed). Throws ErreurMagasin,
    // the choice then as it was.
    void ChoisirLangue(MagasinCles& magasin, std::optional<Langue> langue);

  private:
    bool apercuFidele_ = false;
    std::vector<std::filesystem::path> recentes_;
    bool fermerConsoleApresSucces_ = true;
    std::filesystem::path fichierCourant_;
    std::optional<Langue> langue_;
};

}  // namespace kalvix
