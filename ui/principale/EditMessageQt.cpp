#include "ui/principale/EditMessageQt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "ui/commun/Windows1252.h"

namespace kalvix {

namespace {

// The Paste entry of QLineEdit's standard menu: its text is QLineEdit's
// translated "&Paste", followed by a tab and the shortcut.
QAction* ActionColler(const QMenu& menu) {
    const QString coller = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QStringLiteral("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == coller) {
            return action;
        }
    }
    return nullptr;
}

// Positions and lengths count characters, as the message filter does: a
// character beyond U+FFFF (an emoji) is one, though Qt holds it in two units.
int NombreCaracteres(QStringView texte) { return int(texte.toUcs4().size()); }

// Index, in Qt's units, of the character `rang` of `texte` (its end when past).
qsizetype IndexUnites(QStringView texte, int rang) {
    qsizetype i = 0;
    for (int n = 0; n < rang && i < texte.size(); ++n) {
        i += (texte.at(i).isHighSurrogate() && i + 1 < texte.size() &&
              texte.at(i + 1).isLowSurrogate())
                 ? 2
                 : 1;
    }
    return i;
}

int RangCaractere(QStringView texte, qsizetype index) {
    return NombreCaracteres(texte.left(index));
}

bool EstHistorique(const QKeyEvent* touche) {
    return touche->matches(QKeySequence::Undo) || touche->matches(QKeySequence::Redo) ||
           (touche->key() == Qt::Key_Y && touche->modifiers() == Qt::ControlModifier);
}

// An entry of QLineEdit's standard menu, by the name Qt gives it.
QAction* ActionNommee(const QMenu& menu, const char* nom) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String(nom)) return action;
    }
    return nullptr;
}

}  // namespace

EditMessageQt::EditMessageQt(int longueurMax, QWidget* parent)
    : QLineEdit(parent), longueurMax_(longueurMax) {
    // A drop would bypass the limit; text is brought in by typing or pasting.
    setAcceptDrops(false);
}

void EditMessageQt::FixerHistorique(QAction* annuler, QAction* retablir) {
    annuler_ = annuler;
    retablir_ = retablir;
}

void EditMessageQt::MontrerTexte(const std::string& texte) {
    const QString nouveau = DepuisWindows1252(texte);
    const QString ancien = text();
    if (nouveau == ancien) return;
    // The caret after the part that changed, as an editor puts it after an undo.
    qsizetype debut = 0;
    while (debut < ancien.size() && debut < nouveau.size() && ancien[debut] == nouveau[debut])
        ++debut;
    qsizetype fin = 0;
    while (fin < ancien.size() - debut && fin < nouveau.size() - debut &&
           ancien[ancien.size() - 1 - fin] == nouveau[nouveau.size() - 1 - fin])
        ++fin;
    const QSignalBlocker bloqueur(this);
    setText(nouveau);
    setCursorPosition(int(nouveau.size() - fin));
}

bool EditMessageQt::event(QEvent* evenement) {
    // Undo and redo are the window's, not the box's own.
    if (evenement->type() == QEvent::ShortcutOverride &&
        EstHistorique(static_cast<QKeyEvent*>(evenement))) {
        evenement->ignore();
        return false;
    }
    return QLineEdit::event(evenement);
}

int EditMessageQt::Place() const {
    const int reste = NombreCaracteres(text()) - NombreCaracteres(selectedText());
    return std::max(0, longueurMax_ - reste);
}

void EditMessageQt::InsererCoupe(const QString& texte) {
    if (isReadOnly()) return;
    if (texte.isEmpty()) {
        // Pasting nothing over a selection removes it, as in any edit box.
        if (hasSelectedText()) insert(QString());
        return;
    }
    const QString coupe = texte.left(IndexUnites(texte, Place()));
    if (coupe.isEmpty()) return;  // a full box refuses the paste
    insert(coupe);
}

void EditMessageQt::CollerDepuis(QClipboard::Mode mode) {
    InsererCoupe(QApplication::clipboard()->text(mode));
}

void EditMessageQt::keyPressEvent(QKeyEvent* evenement) {
    if (EstHistorique(evenement)) {
        // Reaches here only when the window's shortcut did not take it.
        QAction* action = evenement->matches(QKeySequence::Undo) ? annuler_ : retablir_;
        if (action != nullptr && action->isEnabled()) action->trigger();
        evenement->accept();
        return;
    }
    if (evenement == QKeySequence::Paste) {
        CollerDepuis(QClipboard::Clipboard);
        evenement->accept();
        return;
    }
    const QString texte = evenement->text();
    const bool modificateur =
        evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!texte.isEmpty() && QChar::isPrint(texte.toUcs4().at(0)) && !modificateur &&
        !isReadOnly() && NombreCaracteres(texte) > Place()) {
        // Typing into a full box: the character is refused.
        evenement->accept();
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

void EditMessageQt::inputMethodEvent(QInputMethodEvent* evenement) {
    const QString validation = evenement->commitString();
    if (validation.isEmpty() || NombreCaracteres(validation) <= Place()) {
        QLineEdit::inputMethodEvent(evenement);
        return;
    }
    QInputMethodEvent coupe(evenement->preeditString(), evenement->attributes());
    coupe.setCommitString(validation.left(IndexUnites(validation, Place())),
                          evenement->replacementStart(), evenement->replacementLength());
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
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* coller = ActionColler(*menu)) {
        disconnect(coller, &QAction::triggered, nullptr, nullptr);
        connect(coller, &QAction::triggered, this, [this] { CollerDepuis(QClipboard::Clipboard); });
    }
    const std::pair<const char*, QAction*> historique[] = {{"edit-undo", annuler_},
                                                           {"edit-redo", retablir_}};
    for (const auto& [nom, remplacante] : historique) {
        QAction* entree = ActionNommee(*menu, nom);
        if (entree == nullptr || remplacante == nullptr) continue;
        disconnect(entree, &QAction::triggered, nullptr, nullptr);
        entree->setEnabled(remplacante->isEnabled());
        connect(entree, &QAction::triggered, remplacante, &QAction::trigger);
    }
    menu->popup(evenement->globalPos());
}

std::string EditMessageQt::Texte() const { return VersWindows1252(text()); }

void EditMessageQt::EcrireTexte(const std::string& texte) {
    setText(DepuisWindows1252(texte));
    setCursorPosition(0);
}

int EditMessageQt::DebutSelection() const {
    return RangCaractere(text(), hasSelectedText() ? selectionStart() : cursorPosition());
}

void EditMessageQt::FixerDebutSelection(int debut) {
    deselect();
    setCursorPosition(int(IndexUnites(text(), debut)));
}

void EditMessageQt::FixerLongueurSelection(int longueur) {
    const int debut = DebutSelection();
    const auto index = int(IndexUnites(text(), debut));
    if (longueur <= 0) {
        deselect();
        setCursorPosition(index);
    } else {
        setSelection(index, int(IndexUnites(text(), debut + longueur)) - index);
    }
}

}  // namespace kalvix
