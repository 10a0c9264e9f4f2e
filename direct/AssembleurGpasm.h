#pragma once
// The real assembler of the live emulation: gpasm (package gputils), looked
// up on PATH at each run, working in a private temporary folder made for the
// run and removed afterwards. The user's working folder, Kalvix.ASM,
// Kalvix.HEX and asm.bat are never touched.

#include <filesystem>
#include <string>

#include "direct/AssembleurSource.h"

namespace kalvix {

class AssembleurGpasm : public AssembleurSource {
  public:
    // `chemins`: the folders to look gpasm up in, PATH-style (':' between
    // them); by default the environment's PATH.
    AssembleurGpasm();
    explicit AssembleurGpasm(std::string chemins);

    // gpasm is killed as soon as `abandonner` answers true.
    ResultatAssemblage Assembler(std::string_view source,
                                 const std::function<bool()>& abandonner) override;

    // gpasm's full path, or an empty path when no folder of the list holds it.
    std::filesystem::path Trouver() const;

  private:
    std::string chemins_;
};

}  // namespace kalvix
