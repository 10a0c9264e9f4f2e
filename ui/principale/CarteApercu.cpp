#include "ui/principale/CarteApercu.h"

#include <algorithm>

#include "direct/AssembleurInterne.h"
#include "direct/VariablesFirmware.h"
#include "emulation/Carte.h"
#include "ui/commun/Windows1252.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/EmulationDirecte.h"

namespace kalvix {

namespace {

constexpr int kPeriodeTrameMs = 20;
// Fields in a row the same as the one before after which a board showing a
// short message stops: a frame's two fields and a margin.
constexpr int kRepetitionsArret = 4;

// The preview's choice as the selector's position: the test line (7) is a
// preview of its own; the board shows nothing there.
int Combinaison(int32_t choixMessage) { return std::clamp(choixMessage, 0, 7); }

}  // namespace

CarteApercu::CarteApercu(DocumentConfiguration& document, QObject* parent)
    : QObject(parent), document_(document) {
    minuterie_.setInterval(kPeriodeTrameMs);
    connect(&minuterie_, &QTimer::timeout, this, [this] { AvancerTrame(); });
    // Every field of the record is in the firmware.
    connect(&document_, &DocumentConfiguration::modifie, this, [this] { Demander(); });
    Demander();
}

CarteApercu::~CarteApercu() {
    // The chain first (it waits for the build under way), while the board is here.
    delete direct_;
}

uint64_t CarteApercu::NumeroDemande() const { return direct_ ? direct_->DernierNumero() : 0; }

void CarteApercu::Demander() {
    if (!direct_) {
        // Always the built-in assembler: a process per key stroke would be
        // no preview (KALVIX_ASSEMBLEUR chooses the emulated screen's).
        direct_ = new EmulationDirecte(
            CreerAssembleur(ModeAssembleur::Interne),
            [this](std::shared_ptr<ResultatDirect> r) { Recevoir(std::move(r)); }, this);
    }
    DemandeDirecte demande;
    demande.parametres = document_.Parametres();
    demande.combinaison = Combinaison(demande.parametres.choixMessage);
    demande.verifierMessages = true;
    direct_->Demander(std::move(demande));
}

void CarteApercu::FixerFidele(bool oui) {
    if (fidele_ == oui) return;
    fidele_ = oui;
    if (fidele_ && carte_) {
        minuterie_.start();
    } else {
        minuterie_.stop();
    }
    emit trameChangee();
}

void CarteApercu::Recevoir(std::shared_ptr<ResultatDirect> resultat) {
    numeroRecu_ = resultat->numero;
    msVerification_ = resultat->msVerification;
    const std::vector<ProblemeMessage> visibles = ProblemesVisibles(resultat->problemes);
    const QString problemes = DepuisWindows1252(TexteProblemes(visibles));
    const QString ligne = DepuisWindows1252(::kalvix::LigneProblemes(visibles));
    if (resultat->issue != IssueDirecte::Pret) {
        // Nothing to check against: the problems of a firmware that is not
        // this configuration's would mislead.
        carte_.reset();
        trame_.reset();
        minuterie_.stop();
        problemes_.clear();
        ligne_.clear();
        emit problemesChanges();
        emit trameChangee();
        return;
    }
    // The scroll goes on where it was, as on the board when a setting moves.
    const bool reprise = carte_ && resultat->carte && carte_->Reglages().combinaison == 0 &&
                         resultat->carte->Reglages().combinaison == 0;
    if (reprise) {
        Pic16F84& nouveau = resultat->carte->Pic();
        nouveau.FixerRam(kAdressePtrTxt, carte_->Pic().Registre(kAdressePtrTxt));
        nouveau.FixerRam(kAdresseTrames, carte_->Pic().Registre(kAdresseTrames));
    }
    carte_ = std::move(resultat->carte);
    if (problemes != problemes_ || ligne != ligne_) {
        problemes_ = problemes;
        ligne_ = ligne;
        emit problemesChanges();
    }
    Montrer(reprise && !carte_->Arret() ? carte_->ExecuterTrame() : resultat->derniereTrame);
    repetitions_ = 0;
    if (fidele_) minuterie_.start();
}

void CarteApercu::AvancerTrame() {
    if (!carte_ || carte_->Arret()) {
        minuterie_.stop();
        return;
    }
    const ImageTrame& trame = carte_->ExecuterTrame();
    if (trame_ && trame_->pixels == trame.pixels) {
        // Only the scrolling message (selector 0) moves on the board; the
        // selector stays where the preview put it until the next edit.
        if (carte_->Reglages().combinaison != 0 && ++repetitions_ >= kRepetitionsArret)
            minuterie_.stop();
        return;
    }
    repetitions_ = 0;
    Montrer(trame);
}

void CarteApercu::Montrer(const ImageTrame& trame) {
    trame_ = trame;
    if (fidele_) emit trameChangee();
}

}  // namespace kalvix
