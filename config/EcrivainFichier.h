#pragma once
// Replacing a file whole: the new bytes go to a new file beside the target,
// which then takes the target's place in one move. Whatever happens on the
// way (an error, the program killed, the machine stopped), the target holds
// either its old contents or the new ones, never a mix and never nothing.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace kalvix {

// A failed replacement: what() names the file, in the program's language;
// `code` is the system's reason (no space left, no right, read-only file
// system...).
class ErreurEcritureFichier : public std::runtime_error {
  public:
    ErreurEcritureFichier(const std::string& message, std::error_code code)
        : std::runtime_error(message), code_(code) {}
    const std::error_code& code() const { return code_; }

  private:
    std::error_code code_;
};

class EcrivainFichier {
  public:
    virtual ~EcrivainFichier() = default;

    // Makes `cible` hold exactly `octets`; its folder must exist. Throws a
    // std::exception (ErreurEcritureFichier for the system's own failures)
    // describing the failure; `cible` is then unchanged.
    virtual void RemplacerFichier(const std::filesystem::path& cible, std::string_view octets) = 0;
};

// The system's version: write a sibling temporary file, checking every write,
// sync it to disk, close it, then rename it over the target and sync the
// folder. A write the disk refuses (full, quota, file-size limit) is seen at
// the write or at the sync, before anything is renamed; the temporary file
// is then removed and the target stays as it was. A target that is a
// symbolic link is replaced through it, at the place it points to. The
// temporary file ("<target>.<12 hex digits>.tmp") stays locked until it is
// renamed or removed; those of earlier replacements of the same target that
// no process holds any more (the program was killed) are removed first.
class EcrivainFichierStandard : public EcrivainFichier {
  public:
    // The steps of a replacement, in order.
    enum class Etape {
        Ouverture,       // create the temporary file
        PremiereMoitie,  // write the first half of the bytes
        SecondeMoitie,   // write the rest
        Vidage,          // sync the bytes to the disk
        Fermeture,       // close the temporary file
        Remplacement,    // rename it over the target
        Termine,         // after the rename
    };
    // Called before each step; lets tests stop a replacement anywhere.
    using Observateur = std::function<void(Etape)>;

    explicit EcrivainFichierStandard(Observateur avantEtape = {});

    void RemplacerFichier(const std::filesystem::path& cible, std::string_view octets) override;

  private:
    Observateur avantEtape_;
};

}  // namespace kalvix
