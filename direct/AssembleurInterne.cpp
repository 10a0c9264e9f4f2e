/*
 * Assembles in the process, checks that assembler against a second one on request, and chooses
 * between these ways from the environment. The internal way gives a program image, with no HEX
 * text. The comparing way runs both assemblers on the same source, brings the second one's output
 * to an image and looks for the first difference. It succeeds only when both succeed and agree,
 * and then returns the internal result.
 */
#include "direct/AssembleurInterne.h"

#include <stdlib.h>

#include <cstdio>
#include <cstring>

#include "assembleur/AssembleurPic.h"
#include "direct/AssembleurGpasm.h"
#include "emulation/LecteurHex.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// `chiffres` is a least width, filled with zeros: 0x2A on 4 digits gives "002A", and a longer
// value is not cut to fit.
std::string Hex(unsigned valeur, int chiffres) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "%0*X", chiffres, valeur);
    return texte;
}

// The first difference between two programs, in words; empty when none.
std::string Difference(const ImageProgramme& a, const ImageProgramme& b) {
    // Goes up from address 0 and stops at the lowest one that differs; the configuration word is
    // compared only when all program words agree. The words are given in the order a, b, which
    // must match the order of the names in the caller's message.
    for (std::size_t adresse = 0; adresse < kTailleProgramme; ++adresse) {
        if (a.programme[adresse] != b.programme[adresse]) {
            return Texte(Message::CompareMot,
                         {Hex(unsigned(adresse), 3), Hex(a.programme[adresse], 4),
                          Hex(b.programme[adresse], 4)});
        }
    }
    if (a.configuration != b.configuration) {
        return Texte(Message::CompareConfiguration,
                     {Hex(a.configuration, 4), Hex(b.configuration, 4)});
    }
    return {};
}

}  // namespace

// The abandon callback is not used: once begun, the assembly runs to its end, and the caller has
// to ask again afterwards.
ResultatAssemblage AssembleurInterne::Assembler(std::string_view source,
                                                const std::function<bool()>&) {
    ResultatAssemblage resultat;
    ResultatAssembleur assemblage = AssemblerPic(source);
    if (!assemblage.reussi) {
        resultat.messages = std::move(assemblage.erreur);
        return resultat;
    }
    resultat.issue = IssueAssemblage::Reussi;
    resultat.image = std::move(assemblage.image);
    return resultat;
}

std::string AssembleurInterne::Nom() const { return Texte(Message::NomAssembleurInterne); }

// `reference` must not be null: Assembler and Nom both call it without a test.
AssembleurCompare::AssembleurCompare(std::unique_ptr<AssembleurSource> reference)
    : reference_(std::move(reference)) {}

ResultatAssemblage AssembleurCompare::Assembler(std::string_view source,
                                                const std::function<bool()>& abandonner) {
    ResultatAssemblage interne = interne_.Assembler(source, abandonner);
    ResultatAssemblage reference = reference_->Assembler(source, abandonner);
    if (reference.issue != IssueAssemblage::Reussi) {
        // A refusal is worded as a disagreement only when the internal assembler accepted the
        // source. When both refuse it, or the reference is absent, the reference's result goes
        // back as it came.
        if (interne.issue == IssueAssemblage::Reussi && reference.issue == IssueAssemblage::Echec)
            reference.messages = Texte(Message::CompareRefuse,
                                       {reference_->Nom(), interne_.Nom(), reference.messages});
        return reference;
    }
    ImageProgramme image;
    try {
        // The reference may hand over an image or HEX text. Text that cannot be read turns its
        // success into Echec.
        image = reference.image ? *reference.image : LireHex(reference.hex);
    } catch (const ErreurHex& erreur) {
        reference.issue = IssueAssemblage::Echec;
        reference.messages = Texte(Message::CompareReferenceIllisible, {erreur.what()});
        return reference;
    }
    // The reference has a valid program by now, so a failure here is the internal assembler's
    // alone. Past this test `interne.image` is set and can be dereferenced.
    if (interne.issue != IssueAssemblage::Reussi) {
        interne.messages =
            Texte(Message::CompareRefuse, {interne_.Nom(), reference_->Nom(), interne.messages});
        return interne;
    }
    const std::string difference = Difference(*interne.image, image);
    if (!difference.empty()) {
        interne.issue = IssueAssemblage::Echec;
        // A failed result must not carry a program that a caller could load.
        interne.image.reset();
        interne.messages =
            Texte(Message::CompareDifferent, {interne_.Nom(), reference_->Nom(), difference});
    }
    return interne;
}

std::string AssembleurCompare::Nom() const {
    return Texte(Message::NomAssembleurCompare, {interne_.Nom(), reference_->Nom()});
}

ModeAssembleur ModeAssembleurDepuisEnvironnement() {
    const char* valeur = getenv("KALVIX_ASSEMBLEUR");
    // The values are compared exactly: "GPASM" or an empty value falls through to Interne.
    if (valeur == nullptr) return ModeAssembleur::Interne;
    if (std::strcmp(valeur, "gpasm") == 0) return ModeAssembleur::Gpasm;
    if (std::strcmp(valeur, "comparer") == 0) return ModeAssembleur::Comparer;
    return ModeAssembleur::Interne;
}

std::unique_ptr<AssembleurSource> CreerAssembleur(ModeAssembleur mode) {
    switch (mode) {
        case ModeAssembleur::Gpasm:
            return std::make_unique<AssembleurGpasm>();
        case ModeAssembleur::Comparer:
            return std::make_unique<AssembleurCompare>(std::make_unique<AssembleurGpasm>());
        case ModeAssembleur::Interne:
            break;
    }
    return std::make_unique<AssembleurInterne>();
}

}  // namespace kalvix
