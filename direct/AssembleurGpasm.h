#pragma once
// The real assembler of the live emulation: gpasm (package gputils), looked
// up on PATH at each run, working in a private temporary folder made for the
// run and removed afterwards. The user's working folder, Kalvix.ASM,
// Kalvix.HEX and asm.bat are never touched.
//
// Nothing gpasm leaves is trusted: its messages are kept up to a bounded
// beginning, and its Kalvix.hex is read only when it is a regular file of a
// bounded size, without ever waiting.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "direct/AssembleurSource.h"

namespace kalvix {

class AssembleurGpasm : public AssembleurSource {
  public:
    // The most of gpasm's messages kept.
    static constexpr std::size_t kTailleMaxMessages = 64 * 1024;

    // `chemins`: the folders to look gpasm up in, PATH-style (':' between
    // them); by default the environment's PATH.
    AssembleurGpasm();
    explicit AssembleurGpasm(std::string chemins);

    // gpasm (and all it started) is stopped as soon as `abandonner` answers true.
    ResultatAssemblage Assembler(std::string_view source,
                                 const std::function<bool()>& abandonner) override;
    std::string Nom() const override { return "gpasm"; }

    // Every gpasm found, in PATH order: absolute folders only (an empty or
    // relative entry would depend on the working folder, which is the user's).
    std::vector<std::filesystem::path> Candidats() const;
    // The first of them, or an empty path when no folder of the list holds it.
    std::filesystem::path Trouver() const;

  private:
    std::string chemins_;
};

}  // namespace kalvix
