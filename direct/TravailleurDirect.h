#pragma once
// Runs the live emulation's chain on a thread of its own. Each demand gets a
// number; only the newest one is ever worked on: a demand made while another
// is under way makes that one stale (its assembler stopped, or dropped at
// its next step), and demands made meanwhile replace one another, so no
// queue of old builds forms.
//
//   TravailleurDirect travailleur(std::make_unique<AssembleurGpasm>(),
//                                 [](ResultatDirect r) { /* on the worker thread */ });
//   travailleur.Demander({parametres, 1, 400});

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "direct/ChaineDirecte.h"

namespace kalvix {

class TravailleurDirect {
  public:
    // Called on the worker thread with each result that was still the
    // newest when it was finished (any issue but Perime).
    using Rappel = std::function<void(ResultatDirect)>;

    TravailleurDirect(std::unique_ptr<AssembleurSource> assembleur, Rappel rappel);
    // Waits for the work under way (at most one assembly) and stops.
    ~TravailleurDirect();
    TravailleurDirect(const TravailleurDirect&) = delete;
    TravailleurDirect& operator=(const TravailleurDirect&) = delete;

    // Returns the demand's number; numbers grow by one from 1.
    uint64_t Demander(DemandeDirecte demande);
    uint64_t DernierNumero() const { return compteur_.load(); }

  private:
    void Boucle();

    std::unique_ptr<AssembleurSource> assembleur_;
    ChaineDirecte chaine_;
    Rappel rappel_;
    std::mutex verrou_;
    std::condition_variable reveil_;
    std::optional<DemandeDirecte> enAttente_;
    std::atomic<uint64_t> compteur_{0};
    std::atomic<bool> arret_{false};
    std::thread fil_;  // last: started once everything above is ready
};

}  // namespace kalvix
