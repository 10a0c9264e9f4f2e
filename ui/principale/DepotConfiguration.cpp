/*
 * Filters a window's drag and drop events so that a configuration file can be dropped on it.
 * Enter, move and drop all go through FichierDepose, and an empty path means refusal.
 */
#include "ui/principale/DepotConfiguration.h"

#include <QDropEvent>
#include <QWidget>

#include "ui/principale/CommandesFichier.h"
#include "ui/principale/EditMessageQt.h"

namespace kalvix {

DepotConfiguration::DepotConfiguration(QWidget* fenetre,
                                       std::function<void(const std::filesystem::path&)> ouvrir)
    : QObject(fenetre), fenetre_(fenetre), ouvrir_(std::move(ouvrir)) {
    fenetre->setAcceptDrops(true);
    fenetre->installEventFilter(this);
}

std::filesystem::path DepotConfiguration::FichierDepose(const QMimeData* donnees,
                                                        QPoint position) const {
    // childAt gives the deepest widget, which may sit inside a message box, so the parents are
    // climbed up to the window. Over bare window there is no child and the loop is skipped.
    for (QWidget* sous = fenetre_->childAt(position); sous != nullptr && sous != fenetre_;
         sous = sous->parentWidget()) {
        if (qobject_cast<EditMessageQt*>(sous) != nullptr) return {};
    }
    return ConfigurationDeposee(donnees);
}

bool DepotConfiguration::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    if (objet != fenetre_ ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QObject::eventFilter(objet, evenement);
    // QDragEnterEvent and QDragMoveEvent are drop events too.
    auto* depot = static_cast<QDropEvent*>(evenement);
    const std::filesystem::path fichier =
        FichierDepose(depot->mimeData(), depot->position().toPoint());
    if (fichier.empty()) {
        depot->ignore();
        // A refused event is consumed too, so the window's own handlers do not see it.
        return true;
    }
    depot->acceptProposedAction();
    if (type == QEvent::Drop) ouvrir_(fichier);
    return true;
}

}  // namespace kalvix
