#include "ui/commun/MagasinUtilisateur.h"

#include "config/EcrivainFichier.h"
#include "config/MagasinFichiers.h"

namespace kalvix {

std::unique_ptr<MagasinCles> OuvrirMagasinUtilisateur() {
    // Commits are synced to disk before they replace the stored file.
    return std::make_unique<MagasinFichiers>(RacineMagasinUtilisateur(), EcrivainUtilisateur());
}

std::shared_ptr<EcrivainFichier> EcrivainUtilisateur() {
    return std::make_shared<EcrivainFichierStandard>();
}

}  // namespace kalvix
