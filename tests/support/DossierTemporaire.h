#pragma once
// Test helper: a fresh directory under the system's temporary folder, removed
// with everything in it when the object goes out of scope. Also small helpers
// that read and write whole files as raw bytes.
//
//   kalvix::test::DossierTemporaire dossier;
//   kalvix::test::EcrireFichier(dossier / "asm.bat", "touch Kalvix.HEX\n");
//   std::string octets = kalvix::test::LireFichier(dossier / "Kalvix.ASM");

#include <filesystem>
#include <string>
#include <string_view>

namespace kalvix::test {

class DossierTemporaire {
  public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }
    std::filesystem::path operator/(std::string_view nom) const { return chemin_ / nom; }

  private:
    std::filesystem::path chemin_;
};

// Whole file as bytes; throws std::runtime_error when it cannot be read.
std::string LireFichier(const std::filesystem::path& chemin);
// Creates or truncates the file with exactly these bytes; throws on failure.
void EcrireFichier(const std::filesystem::path& chemin, std::string_view octets);

}  // namespace kalvix::test
