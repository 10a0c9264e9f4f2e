#include "ui/console/GardeExecution.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kalvix {

namespace {

bool EntreeUtilisateur(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        default:
            return false;
    }
}

}  // namespace

GardeExecution::GardeExecution(QWidget* principale, QWidget* console,
                               std::function<void()> surFermetureRefusee)
    : principale_(principale),
      console_(console),
      surFermetureRefusee_(std::move(surFermetureRefusee)) {
    QCoreApplication::instance()->installEventFilter(this);
}

GardeExecution::~GardeExecution() { QCoreApplication::instance()->removeEventFilter(this); }

bool GardeExecution::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Close && objet == principale_.data()) {
        evenement->ignore();
        if (surFermetureRefusee_) surFermetureRefusee_();
        return true;
    }
    if (!EntreeUtilisateur(evenement->type())) return false;
    const auto* widget = qobject_cast<const QWidget*>(objet);
    // The console's own window (and its controls) only.
    const bool console = widget && console_ && widget->window() == console_.data();
    return !console;
}

}  // namespace kalvix
