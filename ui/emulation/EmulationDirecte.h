#pragma once
// The live emulation seen from the user-interface thread: demands go to the
// core's worker thread, which generates, assembles and runs the firmware;
// each result that is still the newest comes back here as a queued call on
// this object's thread. Nothing of it blocks the interface.

#include <QObject>
#include <functional>
#include <memory>

#include "direct/TravailleurDirect.h"

namespace kalvix {

class EmulationDirecte : public QObject {
    Q_OBJECT
  public:
    using Reception = std::function<void(std::shared_ptr<ResultatDirect>)>;

    EmulationDirecte(std::unique_ptr<AssembleurSource> assembleur, Reception reception,
                     QObject* parent = nullptr);
    // Waits for the build under way, if any.
    ~EmulationDirecte() override;

    uint64_t Demander(DemandeDirecte demande);
    uint64_t DernierNumero() const;

  private:
    Reception reception_;
    std::unique_ptr<TravailleurDirect> travailleur_;
};

}  // namespace kalvix
