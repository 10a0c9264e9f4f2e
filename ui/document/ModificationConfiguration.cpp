/*
 * Moves the document between two whole records through Appliquer, which tells the views, and folds
 * a following step of the same run into itself.
 */
#include "ui/document/ModificationConfiguration.h"

#include <utility>

#include "ui/document/DocumentConfiguration.h"

namespace kalvix {

ModificationConfiguration::ModificationConfiguration(DocumentConfiguration& document,
                                                     ParametresOsd avant, ParametresOsd apres,
                                                     const QString& nom, Fusion fusion)
    : document_(document), avant_(std::move(avant)), apres_(std::move(apres)), fusion_(fusion) {
    setText(nom);
}

void ModificationConfiguration::undo() { document_.Appliquer(avant_); }

void ModificationConfiguration::redo() { document_.Appliquer(apres_); }

// QUndoStack tries a merge for equal ids other than -1, so Aucune keeps a step apart.
int ModificationConfiguration::id() const { return static_cast<int>(fusion_.type); }

bool ModificationConfiguration::mergeWith(const QUndoCommand* autre) {
    const auto* suivante = dynamic_cast<const ModificationConfiguration*>(autre);
    if (suivante == nullptr || suivante->fusion_.cle != fusion_.cle) return false;
    // avant_ stays that of the run's first edit, so one undo takes the whole run back.
    apres_ = suivante->apres_;
    // Back where it started: the step is no step, and leaves the history.
    setObsolete(apres_ == avant_);
    return true;
}

}  // namespace kalvix
