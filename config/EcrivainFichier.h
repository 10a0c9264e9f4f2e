#pragma once
// Replacing a file whole: the new bytes go to a new file beside the target,
// which then takes the target's place in one move. Whatever happens on the
// way (an error, the program killed, the machine stopped), the target holds
// either its old contents or the new ones, never a mix and never nothing.

#include <filesystem>
#include <functional>
#include <string_view>

namespace kalvix {

class EcrivainFichier {
  public:
    virtual ~EcrivainFichier() = default;

    // Makes `cible` hold exactly `octets`; its folder must exist. Throws a
    // std::exception describing the failure; `cible` is then unchanged.
    virtual void RemplacerFichier(const std::filesystem::path& cible, std::string_view octets) = 0;
};

// The standard library's version: write a sibling temporary file, flush it,
// close it, check the stream, then rename it over the target. The standard
// library cannot ask the system to put the bytes on the disk before the
// rename, so after a power cut the new file may be found empty; the program
// therefore supplies a version that also syncs to disk (ui/EcrivainFichierQt).
class EcrivainFichierStandard : public EcrivainFichier {
  public:
    // The steps of a replacement, in order.
    enum class Etape {
        Ouverture,       // create the temporary file
        PremiereMoitie,  // write the first half of the bytes
        SecondeMoitie,   // write the rest
        Vidage,          // flush the stream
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
