/*
 * Ties an undo and a redo action to the document's QUndoStack. Triggering an action calls the
 * document, the stack then signals its change, and MettreAJour rewrites both actions from the
 * stack's state, so they hold no state of their own to keep in step.
 */
#include "ui/document/ActionsHistorique.h"

#include <QAction>
#include <QWidget>

#include "ui/document/DocumentConfiguration.h"

namespace kalvix {

ActionsHistorique::ActionsHistorique(DocumentConfiguration& document, QWidget* fenetre)
    : QObject(fenetre),
      document_(document),
      annuler_(new QAction(fenetre)),
      retablir_(new QAction(fenetre)) {
    annuler_->setObjectName(QStringLiteral("ActionAnnuler"));
    retablir_->setObjectName(QStringLiteral("ActionRetablir"));
    annuler_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    retablir_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {annuler_, retablir_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only once its action belongs to a widget, even if no menu shows it.
        fenetre->addAction(action);
    }
    connect(annuler_, &QAction::triggered, this, [this] { document_.Annuler(); });
    connect(retablir_, &QAction::triggered, this, [this] { document_.Retablir(); });
    const QUndoStack& historique = document_.Historique();
    // Several signals are needed: undoing the second of three commands changes the index and texts
    // while canUndo and canRedo both stay true.
    connect(&historique, &QUndoStack::indexChanged, this, &ActionsHistorique::MettreAJour);
    connect(&historique, &QUndoStack::undoTextChanged, this, &ActionsHistorique::MettreAJour);
    connect(&historique, &QUndoStack::redoTextChanged, this, &ActionsHistorique::MettreAJour);
    connect(&historique, &QUndoStack::canUndoChanged, this, &ActionsHistorique::MettreAJour);
    connect(&historique, &QUndoStack::canRedoChanged, this, &ActionsHistorique::MettreAJour);
    // The signals report only changes, so the initial state is read here.
    MettreAJour();
}

void ActionsHistorique::MettreAJour() {
    const QUndoStack& historique = document_.Historique();
    annuler_->setEnabled(historique.canUndo());
    // A command named "Titre" gives "&Annuler : Titre"; with nothing to undo, the bare label
    // remains.
    annuler_->setText(historique.canUndo() ? tr("&Annuler : %1").arg(historique.undoText())
                                           : tr("&Annuler"));
    retablir_->setEnabled(historique.canRedo());
    retablir_->setText(historique.canRedo() ? tr("&Rétablir : %1").arg(historique.redoText())
                                            : tr("&Rétablir"));
}

}  // namespace kalvix
