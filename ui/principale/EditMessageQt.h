#pragma once
// A message edit box: a QLineEdit whose length limit holds for what the user
// types or pastes only. Text put in by the program is never cut, unlike
// QLineEdit::setMaxLength, which truncates setText too.
// It is also the message filter's view of the box (ZoneEdition).

#include <QClipboard>
#include <QLineEdit>
#include <string>

#include "preview/FiltreMessage.h"

class QAction;

namespace kalvix {

class EditMessageQt : public QLineEdit, public ZoneEdition {
    Q_OBJECT
  public:
    EditMessageQt(int longueurMax, QWidget* parent = nullptr);

    int LongueurMax() const { return longueurMax_; }

    // Undo and redo in the box go through these (the configuration's one
    // history), never through the box's own: Ctrl+Z, Ctrl+Maj+Z, Ctrl+Y and
    // the context menu's entries.
    void FixerHistorique(QAction* annuler, QAction* retablir);
    // Shows `texte` (the document's) without a change notification, when it
    // differs from the box's; the caret goes to the end of what changed.
    void MontrerTexte(const std::string& texte);

    // Pastes the clipboard (or, with the X11 selection, the selected text),
    // cut to the room left in the box.
    void CollerDepuis(QClipboard::Mode mode);

    // ZoneEdition
    std::string Texte() const override;
    void EcrireTexte(const std::string& texte) override;
    int DebutSelection() const override;
    void FixerDebutSelection(int debut) override;
    void FixerLongueurSelection(int longueur) override;

  protected:
    bool event(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void inputMethodEvent(QInputMethodEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;

  private:
    // Characters the user may still add in place of the current selection.
    int Place() const;
    void InsererCoupe(const QString& texte);

    int longueurMax_;
    QAction* annuler_ = nullptr;
    QAction* retablir_ = nullptr;
};

}  // namespace kalvix
