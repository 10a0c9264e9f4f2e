/*
 * Closes the key once per block, even when the opening answered false: Valider() commits,
 * otherwise the destructor closes without committing.
 */
#include "config/TransactionCle.h"

namespace kalvix {

TransactionCle::TransactionCle(MagasinCles& magasin, std::string_view chemin, bool creer)
    : magasin_(magasin), ouverte_(magasin.OuvrirCle(chemin, creer)) {}

TransactionCle::~TransactionCle() {
    if (!liberee_) magasin_.FermerCle(false);
}

void TransactionCle::Valider() {
    // Set before the commit: if FermerCle throws, the destructor must not close the key again.
    liberee_ = true;
    magasin_.FermerCle(true);
}

}  // namespace kalvix
