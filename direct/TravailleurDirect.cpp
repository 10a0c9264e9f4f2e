/*
 * Runs the chain on one worker thread, for the newest demand. Demander fills a single slot and
 * raises the counter under the lock; Boucle empties the slot, and its demand is stale once the
 * counter has passed its number.
 */
#include "direct/TravailleurDirect.h"

#include <exception>
#include <string>

#include "langue/Catalogue.h"

namespace kalvix {

TravailleurDirect::TravailleurDirect(std::unique_ptr<AssembleurSource> assembleur, Rappel rappel)
    : assembleur_(std::move(assembleur)),
      chaine_(*assembleur_),
      rappel_(std::move(rappel)),
      fil_([this] { Boucle(); }) {}

TravailleurDirect::~TravailleurDirect() {
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        // Set under the lock though atomic: otherwise the wake-up could fall between the worker's
        // test and its sleep, and join would wait forever.
        arret_ = true;
    }
    reveil_.notify_one();
    fil_.join();
}

uint64_t TravailleurDirect::Demander(DemandeDirecte demande) {
    uint64_t numero = 0;
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        enAttente_ = std::move(demande);
        numero = ++compteur_;
    }
    reveil_.notify_one();
    return numero;
}

void TravailleurDirect::Boucle() {
    for (;;) {
        DemandeDirecte demande;
        uint64_t numero = 0;
        {
            std::unique_lock<std::mutex> garde(verrou_);
            reveil_.wait(garde, [this] { return arret_ || enAttente_.has_value(); });
            if (arret_) return;
            demande = std::move(*enAttente_);
            enAttente_.reset();
            numero = compteur_.load();
        }
        const auto perime = [this, numero] { return arret_ || compteur_.load() != numero; };
        ResultatDirect resultat;
        try {
            resultat = chaine_.Construire(demande, perime);
        } catch (const std::exception& erreur) {
            resultat = ResultatDirect();
            resultat.issue = IssueDirecte::Erreur;
            resultat.message = Texte(Message::DirectEchecEmulation, {erreur.what()});
        }
        // Asked again because a demand may have come in since the chain last looked. The callback
        // then runs without the lock, so it may call Demander.
        if (resultat.issue == IssueDirecte::Perime || perime()) continue;
        resultat.numero = numero;
        rappel_(std::move(resultat));
    }
}

}  // namespace kalvix
