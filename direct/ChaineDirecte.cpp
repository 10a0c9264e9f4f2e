/*
 * Takes a configuration through source generation, assembly, the emulation of its first fields
 * and, on request, the check of its messages, timing each step. The last program, its source and
 * its last check are kept between calls, so an unchanged source goes straight to the board. The
 * issue begins as Perime, so a return for a stale demand sets nothing. The kept state has no lock:
 * calls must come one at a time.
 */
#include "direct/ChaineDirecte.h"

#include <chrono>

#include "emulation/LecteurHex.h"
#include "generator/GenererFichiers.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

using Horloge = std::chrono::steady_clock;

double MsDepuis(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// The first lines of the assembler's output, enough to name the fault.
std::string Debut(const std::string& texte, int lignesMax) {
    std::size_t fin = 0;
    for (int lignes = 0; lignes < lignesMax && fin < texte.size(); ++lignes) {
        const std::size_t saut = texte.find('\n', fin);
        // With "a\nb\nc" and two lines, `fin` goes 0, 2, 4; the text kept is "a\nb", and the dots
        // follow because 4 is less than 5.
        fin = saut == std::string::npos ? texte.size() : saut + 1;
    }
    std::string debut = texte.substr(0, fin);
    while (!debut.empty() && (debut.back() == '\n' || debut.back() == '\r')) debut.pop_back();
    if (fin < texte.size()) debut += "\n...";
    return debut;
}

}  // namespace

ResultatDirect ChaineDirecte::Construire(const DemandeDirecte& demande,
                                         const std::function<bool()>& perime) {
    ResultatDirect resultat;
    resultat.assembleur = assembleur_.Nom();
    auto debut = Horloge::now();
    std::string source;
    try {
        source = GenererSource(demande.parametres);
    } catch (const ErreurPolice& erreur) {
        resultat.issue = IssueDirecte::Erreur;
        resultat.message = erreur.what();
        return resultat;
    }
    resultat.msSource = MsDepuis(debut);
    if (perime()) return resultat;

    // The source alone is not enough to compare: before the first success, or after an unreadable
    // program, there is no program to reuse. A failed assembly leaves the kept pair as it was.
    if (!dernierProgramme_ || source != derniereSource_) {
        debut = Horloge::now();
        const ResultatAssemblage assemblage = assembleur_.Assembler(source, perime);
        resultat.msAssemblage = MsDepuis(debut);
        // Asked before the issue is looked at, since an assembler stopped half-way may report a
        // failure that says nothing about the source.
        if (perime()) return resultat;
        if (assemblage.issue == IssueAssemblage::AssembleurAbsent) {
            resultat.issue = IssueDirecte::AssembleurAbsent;
            resultat.message = Texte(Message::DirectGpasmAbsent);
            return resultat;
        }
        if (assemblage.issue != IssueAssemblage::Reussi) {
            resultat.issue = IssueDirecte::EchecAssemblage;
            resultat.message =
                Texte(Message::DirectEchecAssemblage, {Debut(assemblage.messages, 6)});
            return resultat;
        }
        try {
            dernierProgramme_ = assemblage.image ? *assemblage.image : LireHex(assemblage.hex);
        } catch (const ErreurHex& erreur) {
            dernierProgramme_.reset();
            resultat.issue = IssueDirecte::ProgrammeIllisible;
            resultat.message = Texte(Message::DirectProgrammeIllisible, {erreur.what()});
            return resultat;
        }
        // Kept only once its program is in place, so that the two match. The old check belonged to
        // the previous program. A demand found stale just below still leaves this program for the
        // next call.
        derniereSource_ = std::move(source);
        derniersProblemes_.reset();
        if (perime()) return resultat;
    } else {
        resultat.assemblageEvite = true;
    }

    debut = Horloge::now();
    ReglagesCarte reglages;
    reglages.combinaison = demande.combinaison;
    reglages.dureeCycleNs = demande.dureeCycleNs;
    resultat.carte = std::make_unique<Carte>(*dernierProgramme_, reglages);
    resultat.motsProgramme = dernierProgramme_->motsProgrammeLus;
    // A stopped PIC ends the loop early. The last picture is copied only at the final turn, i = 2
    // for three fields.
    for (int i = 0; i < kTramesPreparees && !resultat.carte->Arret(); ++i) {
        const ImageTrame& trame = resultat.carte->ExecuterTrame();
        resultat.releve.Ajouter(trame);
        if (i + 1 == kTramesPreparees) resultat.derniereTrame = trame;
    }
    resultat.msEmulation = MsDepuis(debut);
    if (resultat.carte->Arret()) {
        resultat.issue = IssueDirecte::ArretPic;
        resultat.message = Texte(Message::DirectArretPic, {resultat.carte->Arret()->Texte()});
        return resultat;
    }
    if (demande.verifierMessages) {
        // The check is not given `perime` and runs to its end once begun, so this is the last
        // chance to drop a stale demand.
        if (perime()) return resultat;
        debut = Horloge::now();
        if (!derniersProblemes_ || dureeVerifiee_ != demande.dureeCycleNs) {
            derniersProblemes_ = VerifierMessages(*dernierProgramme_, demande.parametres,
                                                  demande.dureeCycleNs, &memoire_);
            dureeVerifiee_ = demande.dureeCycleNs;
        }
        resultat.problemes = *derniersProblemes_;
        resultat.msVerification = MsDepuis(debut);
    }
    resultat.issue = IssueDirecte::Pret;
    return resultat;
}

}  // namespace kalvix
