#pragma once
// Undo and redo of the configuration's history for one window: Ctrl+Z,
// Ctrl+Maj+Z and Ctrl+Y where the window has the focus, each named after the
// step it would undo or redo ("Annuler : déplacer le texte"), greyed when
// there is none.

#include <QObject>

class QAction;
class QWidget;

namespace kalvix {

class DocumentConfiguration;

class ActionsHistorique : public QObject {
    Q_OBJECT
  public:
    // The actions belong to `fenetre`, whose shortcuts they are.
    ActionsHistorique(DocumentConfiguration& document, QWidget* fenetre);

    QAction* Annuler() const { return annuler_; }
    QAction* Retablir() const { return retablir_; }

  private:
    void MettreAJour();

    DocumentConfiguration& document_;
    QAction* annuler_;
    QAction* retablir_;
};

}  // namespace kalvix
