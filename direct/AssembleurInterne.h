#pragma once
// The live emulation's assemblers that need no gpasm:
//   AssembleurInterne   Kalvix's own assembler, in the process (the default);
//   AssembleurCompare   the built-in one checked against a second one (gpasm):
//                       both must give the same program, else the build fails
//                       naming the first word that differs.
// And the choice among them, made by the environment variable
// KALVIX_ASSEMBLEUR: "interne" (or unset), "gpasm", or "comparer".

#include <memory>
#include <string>

#include "direct/AssembleurSource.h"

namespace kalvix {

class AssembleurInterne : public AssembleurSource {
  public:
    ResultatAssemblage Assembler(std::string_view source,
                                 const std::function<bool()>& abandonner) override;
    std::string Nom() const override;
};

class AssembleurCompare : public AssembleurSource {
  public:
    explicit AssembleurCompare(std::unique_ptr<AssembleurSource> reference);
    ResultatAssemblage Assembler(std::string_view source,
                                 const std::function<bool()>& abandonner) override;
    std::string Nom() const override;

  private:
    AssembleurInterne interne_;
    std::unique_ptr<AssembleurSource> reference_;
};

enum class ModeAssembleur { Interne, Gpasm, Comparer };

// The mode that KALVIX_ASSEMBLEUR names; Interne when unset or unknown.
ModeAssembleur ModeAssembleurDepuisEnvironnement();
std::unique_ptr<AssembleurSource> CreerAssembleur(ModeAssembleur mode);

}  // namespace kalvix
