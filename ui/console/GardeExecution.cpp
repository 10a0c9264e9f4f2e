/*
 * An event filter on the application object decides, while one guard object lives, which events
 * reach their receivers. The constructor installs the filter and the destructor removes it, so the
 * guard's scope is the span of the lock. A close of the main window is refused first, anything
 * that isn't user input passes, and the rest passes only when the receiver traces back to the
 * console. Both windows are held by QPointer, so one destroyed meanwhile reads as null.
 */
#include "ui/console/GardeExecution.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kalvix {

namespace {

// Shortcut and ShortcutOverride are listed beside the key events because Qt delivers them
// separately: without them a menu shortcut could still fire. Paint, timer and close events fall to
// the default.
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

// The widget whose native window is `fenetre`, if any.
QWidget* WidgetDeFenetre(const QWindow* fenetre) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == fenetre) return widget;
    return nullptr;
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

bool GardeExecution::WidgetDeLaConsole(const QWidget* widget) const {
    // With no console (a run in a terminal) every receiver answers false, so eventFilter drops all
    // user input.
    if (!widget || !console_) return false;
    // A window of the console's own (a context menu, a tooltip) has the
    // console among its parents.
    for (const QWidget* fenetre = widget->window(); fenetre != nullptr;
         fenetre = fenetre->parentWidget() ? fenetre->parentWidget()->window() : nullptr) {
        if (fenetre == console_.data()) return true;
    }
    return false;
}

bool GardeExecution::DeLaConsole(const QObject* objet) const {
    if (const auto* widget = qobject_cast<const QWidget*>(objet)) return WidgetDeLaConsole(widget);
    if (const auto* fenetre = qobject_cast<const QWindow*>(objet))
        return WidgetDeLaConsole(WidgetDeFenetre(fenetre));
    return false;
}

void GardeExecution::MontrerConsole() {
    if (!console_) return;
    console_->show();
    console_->raise();
    console_->activateWindow();
}

bool GardeExecution::eventFilter(QObject* objet, QEvent* evenement) {
    // Tested before the input filter, which lets Close through. A close event starts out accepted,
    // so ignore() is what makes QWidget::close() fail; returning true alone would let the window
    // hide.
    if (evenement->type() == QEvent::Close && objet == principale_.data()) {
        evenement->ignore();
        if (surFermetureRefusee_) surFermetureRefusee_();
        return true;
    }
    if (!EntreeUtilisateur(evenement->type())) return false;
    if (DeLaConsole(objet)) return false;
    // A click elsewhere: the native window sees it first, once.
    if (evenement->type() == QEvent::MouseButtonPress && qobject_cast<QWindow*>(objet))
        MontrerConsole();
    return true;
}

}  // namespace kalvix
