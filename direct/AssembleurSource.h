#pragma once
// Turns a firmware source held in memory into the Intel HEX text of the
// program. The live emulation assembles through this; the program's real one
// runs gpasm (AssembleurGpasm), tests may supply their own.

#include <functional>
#include <string>
#include <string_view>

namespace kalvix {

enum class IssueAssemblage {
    Reussi,
    AssembleurAbsent,  // no assembler on this machine
    Echec,             // it ran and wrote no program, or could not be run
};

struct ResultatAssemblage {
    IssueAssemblage issue = IssueAssemblage::Echec;
    std::string hex;       // the HEX file's text when Reussi
    std::string messages;  // what the assembler printed, or why it could not run (Windows-1252)
};

class AssembleurSource {
  public:
    virtual ~AssembleurSource() = default;
    // May be called from any one thread at a time. Once `abandonner`
    // answers true the work may stop early; what it returns is then of no use.
    virtual ResultatAssemblage Assembler(std::string_view source,
                                         const std::function<bool()>& abandonner) = 0;
};

}  // namespace kalvix
