#pragma once
// Placing the text with the mouse on the main window's preview: pressing on
// the text and dragging moves it; the pointer shows the move shape over the
// text. The positions come from the core's placement (preview/PlacementSouris.h);
// the window applies them as if the user had moved the sliders.

#include <QObject>
#include <QPoint>
#include <functional>

#include "preview/PlacementSouris.h"

namespace kalvix {

class DocumentConfiguration;
class SurfaceApercu;

class GlisserTexte : public QObject {
    Q_OBJECT
  public:
    struct Liens {
        std::function<PositionsTexte()> positions;
        std::function<int32_t()> hauteur;
        std::function<void(PositionsTexte)> deplacer;
    };

    GlisserTexte(SurfaceApercu* surface, Liens liens);
    // On the positions of `document`: one step of its history for the whole
    // drag (the press and the release end the steps around it).
    static GlisserTexte* SurDocument(SurfaceApercu* surface, DocumentConfiguration& document);

    bool EnCours() const { return enCours_; }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void MontrerCurseur(const QPoint& pointeur);

    SurfaceApercu* surface_;
    Liens liens_;
    bool enCours_ = false;
    QPoint depart_;
    PositionsTexte auDepart_;
};

}  // namespace kalvix
