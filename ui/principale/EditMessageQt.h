#pragma once
// A message edit box: a QLineEdit whose length limit holds for what the user
// types or pastes only. Text put in by the program is never cut, unlike
// QLineEdit::setMaxLength, which truncates setText too.
// It is also the message filter's view of the box (ZoneEdition).

#include <QClipboard>
#include <QLineEdit>

#include "preview/FiltreMessage.h"

namespace kalvix {

class EditMessageQt : public QLineEdit, public ZoneEdition {
    Q_OBJECT
  public:
    EditMessageQt(int longueurMax, QWidget* parent = nullptr);

    int LongueurMax() const { return longueurMax_; }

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
    void keyPressEvent(QKeyEvent* evenement) override;
    void inputMethodEvent(QInputMethodEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;

  private:
    // Characters the user may still add in place of the current selection.
    int Place() const;
    void InsererCoupe(const QString& texte);

    int longueurMax_;
};

}  // namespace kalvix
