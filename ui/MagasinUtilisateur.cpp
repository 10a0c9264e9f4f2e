#include "ui/MagasinUtilisateur.h"

#include "config/MagasinFichiers.h"
#include "ui/EcrivainFichierQt.h"

namespace kalvix {

std::unique_ptr<MagasinCles> OuvrirMagasinUtilisateur() {
    // Commits are synced to disk before they replace the stored file.
    return std::make_unique<MagasinFichiers>(RacineMagasinUtilisateur(), EcrivainUtilisateur());
}

std::shared_ptr<EcrivainFichier> EcrivainUtilisateur() {
    return std::make_shared<EcrivainFichierQt>();
}

}  // namespace kalvix
