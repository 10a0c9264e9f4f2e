#pragma once
// A private folder for one gpasm run, under the system's temporary folder
// ($TMPDIR, else /tmp), named after the process that made it:
// kalvix-direct-<pid>-XXXXXX. It goes with its contents when the object
// goes; the folders of processes that no longer exist (a program killed
// outright) are removed by the next start.

#include <sys/types.h>

#include <filesystem>

namespace kalvix {

class DossierPrive {
  public:
    DossierPrive();
    ~DossierPrive();
    DossierPrive(const DossierPrive&) = delete;
    DossierPrive& operator=(const DossierPrive&) = delete;

    // Empty when the folder could not be made; `Erreur()` then says why.
    const std::filesystem::path& Chemin() const { return chemin_; }
    int Erreur() const { return erreur_; }

  private:
    std::filesystem::path chemin_;
    int erreur_ = 0;
};

// The temporary folder the private folders go in.
std::filesystem::path DossierTemporaireSysteme();

// Removes, from the temporary folder, the private folders of this user whose
// process no longer exists; returns how many went.
int NettoyerDossiersPrivesAbandonnes();

}  // namespace kalvix
