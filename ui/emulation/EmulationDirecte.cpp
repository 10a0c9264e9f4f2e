#include "ui/emulation/EmulationDirecte.h"

#include <QMetaObject>

namespace kalvix {

EmulationDirecte::EmulationDirecte(std::unique_ptr<AssembleurSource> assembleur,
                                   Reception reception, QObject* parent)
    : QObject(parent), reception_(std::move(reception)) {
    travailleur_ =
        std::make_unique<TravailleurDirect>(std::move(assembleur), [this](ResultatDirect resultat) {
            // On the worker thread: hand the result over to this object's thread.
            auto partage = std::make_shared<ResultatDirect>(std::move(resultat));
            QMetaObject::invokeMethod(
                this,
                [this, partage] {
                    // A demand made since the result was posted makes it stale too.
                    if (partage->numero == travailleur_->DernierNumero()) reception_(partage);
                },
                Qt::QueuedConnection);
        });
}

EmulationDirecte::~EmulationDirecte() { travailleur_.reset(); }

uint64_t EmulationDirecte::Demander(DemandeDirecte demande) {
    return travailleur_->Demander(std::move(demande));
}

uint64_t EmulationDirecte::DernierNumero() const { return travailleur_->DernierNumero(); }

}  // namespace kalvix
