#pragma once
// The per-user hierarchical key/value store that keeps the settings between
// runs. Keys are named by paths of backslash-separated names under
// "Software" (for instance "Software\\Tevrane\\Kalvix"); each key holds named
// values of two kinds, 32-bit integers and strings (Windows-1252 bytes).
//
// One key is open at a time. Writes are held by the open key and reach
// permanent storage only when it is closed with `valider`: either all of
// them or none, so a failure or a crash in the middle of a save leaves the
// previous contents whole. config/TransactionCle.h holds a key open for
// the length of a block and releases it however the block ends.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvix {

// Any failure of the store. what() names the value, the key or the file
// concerned, in the program's language (Windows-1252), ready for the error
// box. `EmplacementInutilisable()` tells a store whose place cannot be
// written at all in this run (no configuration folder, a file where a folder
// should be, a folder or file system made read-only) from a failure that may
// pass (a full disk, a quota).
class ErreurMagasin : public std::runtime_error {
  public:
    explicit ErreurMagasin(const std::string& message, bool emplacementInutilisable = false)
        : std::runtime_error(message), emplacementInutilisable_(emplacementInutilisable) {}
    bool EmplacementInutilisable() const { return emplacementInutilisable_; }

  private:
    bool emplacementInutilisable_;
};

enum class GenreValeur { Entier, Chaine };

class MagasinCles {
  public:
    virtual ~MagasinCles() = default;

    // Makes `chemin` the open key (releasing the one open before, without
    // committing it). Without `creer` a missing key is left missing and the
    // result is false; with `creer` the key and its missing parents are
    // created. The result is false for a path the store cannot hold. Throws
    // ErreurMagasin, naming the key and the reason, when the key cannot be
    // created, and when it exists but its storage cannot be read.
    virtual bool OuvrirCle(std::string_view chemin, bool creer) = 0;

    // Releases the open key (nothing happens when none is open). With
    // `valider`, what was written since the key was opened is first committed
    // to permanent storage at once, whole; when that fails, ErreurMagasin is
    // thrown, the key is released all the same and the stored contents are
    // those of before. Without `valider`, writes not committed are dropped,
    // and nothing is thrown.
    virtual void FermerCle(bool valider) = 0;

    // Whether the open key holds a value of that name (false when no key is open).
    virtual bool ValeurExiste(std::string_view nom) const = 0;
    // The kind of that value; nullopt when it does not exist.
    virtual std::optional<GenreValeur> Genre(std::string_view nom) const = 0;

    // Throw ErreurMagasin naming the value when no key is open, the value is
    // missing or it is of the other kind.
    virtual int32_t LireEntier(std::string_view nom) const = 0;
    virtual std::string LireChaine(std::string_view nom) const = 0;

    // Create or replace a value of the open key. Throw ErreurMagasin naming
    // the value when no key is open or the value exists with the other kind.
    virtual void EcrireEntier(std::string_view nom, int32_t valeur) = 0;
    virtual void EcrireChaine(std::string_view nom, std::string_view valeur) = 0;
    // Removes a value of the open key, like a write held until the commit.
    // False when no key is open or there is no such value.
    virtual bool SupprimerValeur(std::string_view nom) = 0;

    // What was wrong with the open key's stored contents when it was opened
    // (damaged entries, contents of another format), one sentence each in
    // the program's language; the values concerned read as missing. Empty
    // when all is well.
    virtual std::vector<std::string> Anomalies() const = 0;

    // Marks the open key's stored contents as damaged although the store
    // read them well: a value was found that its reader cannot make sense
    // of. The next commit then first keeps those contents aside, as for
    // damaged entries. Does nothing when no key is open, or in a store that
    // keeps no such copies.
    virtual void SignalerEndommagee() {}

    // Deletes `chemin` with all its subkeys and values; its parent stays.
    // False when the key does not exist or could not be deleted whole.
    virtual bool SupprimerCle(std::string_view chemin) = 0;
};

}  // namespace kalvix
