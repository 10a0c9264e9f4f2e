#pragma once
// One step of the configuration's history: the whole record before and
// after. Steps of the same kind and key that follow each other with no seal
// between are merged into one (a slider dragged, a word typed, the text
// dragged on the preview, a stroke on a glyph); a merged step that comes
// back to where it started leaves the history.

#include <QUndoCommand>
#include <cstdint>

#include "config/ParametresOsd.h"

namespace kalvix {

class DocumentConfiguration;

// How a step merges with the one before it: steps merge only when both
// have the same kind (not Aucune) and the same key.
enum class TypeFusion : int {
    Aucune = -1,
    Curseur = 1,
    Message = 2,
    Glisser = 3,
    TraitPolice = 4,
};

struct Fusion {
    TypeFusion type = TypeFusion::Aucune;
    uint64_t cle = 0;
};

class ModificationConfiguration : public QUndoCommand {
  public:
    ModificationConfiguration(DocumentConfiguration& document, ParametresOsd avant,
                              ParametresOsd apres, const QString& nom, Fusion fusion);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* autre) override;

    const ParametresOsd& Avant() const { return avant_; }
    const ParametresOsd& Apres() const { return apres_; }

  private:
    DocumentConfiguration& document_;
    ParametresOsd avant_;
    ParametresOsd apres_;
    Fusion fusion_;
};

}  // namespace kalvix
