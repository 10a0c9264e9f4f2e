#pragma once
// The live emulation's road from a configuration to the board's picture:
// the firmware source generated in memory, assembled, read into a program
// image, loaded into an emulated board that runs its first fields; what they
// lit is gathered for the visibility warnings.
//
//   AssembleurInterne assembleur;
//   ChaineDirecte chaine(assembleur);
//   ResultatDirect r = chaine.Construire({parametres, 1, 400}, [] { return false; });
//   if (r.issue == IssueDirecte::Pret) ... r.carte->ExecuterTrame() ...

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/ParametresOsd.h"
#include "direct/AssembleurSource.h"
#include "direct/VerificationMessages.h"
#include "emulation/Carte.h"
#include "emulation/ImageProgramme.h"
#include "emulation/ImageTrame.h"
#include "emulation/Visibilite.h"

namespace kalvix {

struct DemandeDirecte {
    ParametresOsd parametres;
    int combinaison = 7;  // the selector switch
    uint32_t dureeCycleNs = kDureeCycleDefautNs;
    // Also check every message of the configuration (VerifierMessages).
    bool verifierMessages = false;
};

enum class IssueDirecte {
    Pret,
    Perime,            // a newer demand came in: dropped half-way
    AssembleurAbsent,  // no gpasm: nothing to show from the configuration
    EchecAssemblage,
    ProgrammeIllisible,  // the assembler's output is not a valid program
    ArretPic,            // the emulated PIC stopped on something it does not model
    Erreur,              // anything else that went wrong on the way (a system error)
};

// Fields the board runs before its picture is handed over: enough to see a
// text that runs on into the next field.
inline constexpr int kTramesPreparees = 3;

struct ResultatDirect {
    uint64_t numero = 0;
    IssueDirecte issue = IssueDirecte::Perime;
    std::string message;  // Windows-1252, in the program's language, for every issue but Pret
    std::unique_ptr<Carte> carte;
    ImageTrame derniereTrame;
    ReleveTexte releve;
    std::size_t motsProgramme = 0;
    std::string assembleur;  // the name of the one that made the program (Windows-1252)
    // Where the time went, in milliseconds.
    double msSource = 0;
    double msAssemblage = 0;  // 0 when the previous program was the same
    double msEmulation = 0;
    bool assemblageEvite = false;
    // With verifierMessages: the problems of every message, and their time.
    std::vector<ProblemeMessage> problemes;
    double msVerification = 0;
};

class ChaineDirecte {
  public:
    // `assembleur` must outlive the chain.
    explicit ChaineDirecte(AssembleurSource& assembleur) : assembleur_(assembleur) {}

    // `perime` is asked between the steps and while the assembler runs;
    // once it answers true the work stops with issue Perime. A source
    // identical to the last one assembled reuses its program (the selector,
    // the text width or the preview list change nothing in the firmware).
    ResultatDirect Construire(const DemandeDirecte& demande, const std::function<bool()>& perime);

  private:
    AssembleurSource& assembleur_;
    std::string derniereSource_;
    std::optional<ImageProgramme> dernierProgramme_;
    // The last check, kept while the program and the cycle time stay the same.
    std::optional<std::vector<ProblemeMessage>> derniersProblemes_;
    uint32_t dureeVerifiee_ = 0;
    MemoireVerification memoire_;
};

}  // namespace kalvix
