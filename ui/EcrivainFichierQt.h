#pragma once
// The program's file replacement for the settings store: QSaveFile writes a
// temporary file beside the target, syncs it to disk and only then renames
// it over the target, so even a power cut leaves the old file or the new one.
//
//   MagasinFichiers magasin(RacineMagasinUtilisateur(), std::make_shared<EcrivainFichierQt>());

#include <filesystem>
#include <string_view>

#include "config/EcrivainFichier.h"

namespace kalvix {

class EcrivainFichierQt : public EcrivainFichier {
  public:
    // Throws std::runtime_error with QSaveFile's reason; the target is then unchanged.
    void RemplacerFichier(const std::filesystem::path& cible, std::string_view octets) override;
};

}  // namespace kalvix
