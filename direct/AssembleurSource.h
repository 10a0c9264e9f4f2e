#pragma once
// Turns a firmware source held in memory into the program: its Intel HEX
// text, or the program image itself. The live emulation assembles through
// this: by default with Kalvix's own assembler (AssembleurInterne), or with
// gpasm (AssembleurGpasm); tests may supply their own.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "emulation/ImageProgramme.h"
#include "langue/Catalogue.h"

namespace kalvix {

enum class IssueAssemblage {
    Reussi,
    AssembleurAbsent,  // no assembler on this machine
    Echec,             // it ran and wrote no program, or could not be run
};

struct ResultatAssemblage {
    IssueAssemblage issue = IssueAssemblage::Echec;
    std::string hex;  // the HEX file's text when Reussi (an assembler run as a program)
    std::optional<ImageProgramme> image;  // or the program itself (one in the process)
    std::string messages;  // what the assembler printed, or why it could not run (Windows-1252)
};

class AssembleurSource {
  public:
    virtual ~AssembleurSource() = default;
    // May be called from any one thread at a time. Once `abandonner`
    // answers true the work may stop early; what it returns is then of no use.
    virtual ResultatAssemblage Assembler(std::string_view source,
                                         const std::function<bool()>& abandonner) = 0;
    // Its name for the user, Windows-1252, in the program's language ("gpasm").
    virtual std::string Nom() const { return Texte(Message::NomAssembleur); }
};

}  // namespace kalvix
