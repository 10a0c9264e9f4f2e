/*
 * A line edit with a length limit that cuts pasted text and input-method commits to the room left,
 * and refuses a typed character when there is none. Keyboard, menu and middle-click pastes all
 * pass through CollerDepuis and InsererCoupe, so the limit is applied to them in one place. Place
 * gives the room that each of these entry paths compares with. EcrireTexte sets its text without
 * applying the limit.
 */
#include "ui/EditMessageQt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "ui/Windows1252.h"

namespace kalvix {

namespace {

// The Paste entry of QLineEdit's standard menu: its text is QLineEdit's
// translated "&Paste", followed by a tab and the shortcut.
QAction* ActionColler(const QMenu& menu) {
    const QString coller = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions()) {
        // The object name does not depend on the language; the translated text is the other way to
        // recognise the entry.
        if (action->objectName() == QStringLiteral("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == coller) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

EditMessageQt::EditMessageQt(int longueurMax, QWidget* parent)
    : QLineEdit(parent), longueurMax_(longueurMax) {
    // A drop would bypass the limit; text is brought in by typing or pasting.
    setAcceptDrops(false);
}

int EditMessageQt::Place() const {
    // Selected text counts as free because an insertion replaces it. With a limit of 20 and 18
    // characters, 5 of them selected, reste is 13 and the room is 7. The floor at 0 covers a text
    // set longer than the limit.
    const int reste = int(text().size()) - int(selectedText().size());
    return std::max(0, longueurMax_ - reste);
}

void EditMessageQt::InsererCoupe(const QString& texte) {
    if (isReadOnly()) return;
    if (texte.isEmpty()) {
        // Pasting nothing over a selection removes it, as in any edit box.
        if (hasSelectedText()) insert(QString());
        return;
    }
    const QString coupe = texte.left(Place());
    if (coupe.isEmpty()) return;  // a full box refuses the paste
    insert(coupe);
}

void EditMessageQt::CollerDepuis(QClipboard::Mode mode) {
    InsererCoupe(QApplication::clipboard()->text(mode));
}

void EditMessageQt::keyPressEvent(QKeyEvent* evenement) {
    // Caught before QLineEdit sees it, since its own paste knows nothing of longueurMax_.
    if (evenement == QKeySequence::Paste) {
        CollerDepuis(QClipboard::Clipboard);
        evenement->accept();
        return;
    }
    const QString texte = evenement->text();
    const bool modificateur =
        evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Only printable text without Ctrl, Alt or Meta is weighed against the room, so Backspace,
    // arrows and shortcuts still work in a full box.
    if (!texte.isEmpty() && texte.at(0).isPrint() && !modificateur && !isReadOnly() &&
        texte.size() > Place()) {
        // Typing into a full box: the character is refused.
        evenement->accept();
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

void EditMessageQt::inputMethodEvent(QInputMethodEvent* evenement) {
    const QString validation = evenement->commitString();
    // An empty commit string means that the text is still being composed; it goes through
    // unchanged.
    if (validation.isEmpty() || validation.size() <= Place()) {
        QLineEdit::inputMethodEvent(evenement);
        return;
    }
    QInputMethodEvent coupe(evenement->preeditString(), evenement->attributes());
    coupe.setCommitString(validation.left(Place()), evenement->replacementStart(),
                          evenement->replacementLength());
    QLineEdit::inputMethodEvent(&coupe);
}

void EditMessageQt::mouseReleaseEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        // X11 middle-click paste of the primary selection, at the click.
        if (!isReadOnly()) {
            deselect();
            setCursorPosition(cursorPositionAt(evenement->position().toPoint()));
            CollerDepuis(QClipboard::Selection);
        }
        evenement->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evenement);
}

void EditMessageQt::contextMenuEvent(QContextMenuEvent* evenement) {
    QMenu* menu = createStandardContextMenu();
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* coller = ActionColler(*menu)) {
        // Removes QLineEdit's own paste from the entry; otherwise one click would paste twice, the
        // first time without the limit.
        disconnect(coller, &QAction::triggered, nullptr, nullptr);
        connect(coller, &QAction::triggered, this, [this] { CollerDepuis(QClipboard::Clipboard); });
    }
    menu->popup(evenement->globalPos());
}

std::string EditMessageQt::Texte() const { return VersWindows1252(text()); }

void EditMessageQt::EcrireTexte(const std::string& texte) {
    setText(DepuisWindows1252(texte));
    setCursorPosition(0);
}

int EditMessageQt::DebutSelection() const {
    return hasSelectedText() ? int(selectionStart()) : int(cursorPosition());
}

// Drops the selection, so it has to come before FixerLongueurSelection, which measures from the
// start set here.
void EditMessageQt::FixerDebutSelection(int debut) {
    deselect();
    setCursorPosition(debut);
}

void EditMessageQt::FixerLongueurSelection(int longueur) {
    // Read before deselect(), as DebutSelection depends on the selection. With characters 3 to 7
    // selected, a length of 0 leaves the cursor at 3 and a length of 2 selects 3 and 4.
    const int debut = DebutSelection();
    if (longueur <= 0) {
        deselect();
        setCursorPosition(debut);
    } else {
        setSelection(debut, longueur);
    }
}

}  // namespace kalvix
