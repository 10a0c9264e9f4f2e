#pragma once
// One key of the settings store open for the length of a block, as a
// transaction: opened on construction, released on destruction. What was
// written reaches permanent storage only through Valider(); a return or an
// exception before it drops every write of the block, and the stored
// contents stay those of before.
//
//   TransactionCle cle(magasin, kCleKalvix, true);
//   if (!cle.Ouverte()) throw ErreurMagasin(...);
//   magasin.EcrireEntier("X_origine", 12);
//   cle.Valider();
//
// A read opens the key the same way and never commits.

#include <string_view>

#include "config/MagasinCles.h"

namespace kalvix {

class TransactionCle {
  public:
    // Opens `chemin` as MagasinCles::OuvrirCle does, throwing what it throws.
    TransactionCle(MagasinCles& magasin, std::string_view chemin, bool creer);
    // Releases the key without committing, unless it was already released.
    ~TransactionCle();

    TransactionCle(const TransactionCle&) = delete;
    TransactionCle& operator=(const TransactionCle&) = delete;

    // What the opening answered: false for a missing key not created, or a
    // path the store cannot hold.
    bool Ouverte() const { return ouverte_; }

    // Commits the writes and releases the key. When the commit fails it
    // throws ErreurMagasin, the key is released all the same and the stored
    // contents are those of before.
    void Valider();

  private:
    MagasinCles& magasin_;
    bool ouverte_;
    bool liberee_ = false;
};

}  // namespace kalvix
