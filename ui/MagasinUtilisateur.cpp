#include "ui/MagasinUtilisateur.h"

#include "config/MagasinFichiers.h"

namespace kalvix {

std::unique_ptr<MagasinCles> OuvrirMagasinUtilisateur() {
    return std::make_unique<MagasinFichiers>(RacineMagasinUtilisateur());
}

}  // namespace kalvix
