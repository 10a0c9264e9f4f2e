/*
 * Tells whether a program is the one a configuration gives, by generating and assembling that
 * configuration anew and comparing the two images.
 */
#include "direct/ConcordanceHex.h"

#include "emulation/LecteurHex.h"
#include "generator/GenererFichiers.h"
#include "langue/Catalogue.h"

namespace kalvix {

bool MemeProgramme(const ImageProgramme& a, const ImageProgramme& b) {
    return a.programme == b.programme && a.configuration == b.configuration;
}

Concordance ComparerAConfiguration(const ImageProgramme& fichier, const ParametresOsd& parametres,
                                   AssembleurSource& assembleur) {
    try {
        // The callback never abandons, so this blocks until the assembler is done. A standard
        // exception from any step gives Inconnue, not a difference.
        const ResultatAssemblage r =
            assembleur.Assembler(GenererSource(parametres), [] { return false; });
        if (r.issue != IssueAssemblage::Reussi) return Concordance::Inconnue;
        const ImageProgramme attendu = r.image ? *r.image : LireHex(r.hex);
        return MemeProgramme(fichier, attendu) ? Concordance::Identique : Concordance::Differente;
    } catch (const std::exception&) {
        return Concordance::Inconnue;
    }
}

std::string TexteHexPerime() { return Texte(Message::HexPerime); }

}  // namespace kalvix
