/*
 * Filters key presses before the push buttons and horizontal sliders of a window see them.
 * AppliquerClavierFenetre makes the filter object and installs it on the widgets found at that
 * moment, so it must be called once they are made. For a key it handles, the filter acts on the
 * widget itself and returns true, which ends the event there; other events go on to Qt's usual
 * handling.
 */
#include "ui/commun/ClavierFenetre.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace kalvix {

namespace {

class ClavierFenetre : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress) return QObject::eventFilter(objet, evenement);
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Keys of the numeric keypad carry KeypadModifier, which must not count here; Shift, Ctrl
        // or Alt leaves the key to Qt.
        const Qt::KeyboardModifiers modificateurs = touche->modifiers() & ~Qt::KeypadModifier;
        if (modificateurs != Qt::NoModifier) return QObject::eventFilter(objet, evenement);

        if (auto* bouton = qobject_cast<QPushButton*>(objet)) {
            if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) &&
                bouton->isEnabled()) {
                // A held key clicks once; its repeats are swallowed too, so that they go no
                // further.
                if (!touche->isAutoRepeat()) bouton->click();
                return true;
            }
        } else if (auto* curseur = qobject_cast<QSlider*>(objet)) {
            QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
            // With a value of 10 and a single step of 1, Up gives 9 and Down 11; triggerAction
            // keeps the result within the slider's range.
            switch (touche->key()) {
                case Qt::Key_Up:
                    action = QAbstractSlider::SliderSingleStepSub;
                    break;
                case Qt::Key_Down:
                    action = QAbstractSlider::SliderSingleStepAdd;
                    break;
                case Qt::Key_PageUp:
                    action = QAbstractSlider::SliderPageStepSub;
                    break;
                case Qt::Key_PageDown:
                    action = QAbstractSlider::SliderPageStepAdd;
                    break;
                default:
                    break;
            }
            if (action != QAbstractSlider::SliderNoAction) {
                curseur->triggerAction(action);
                return true;
            }
        }
        return QObject::eventFilter(objet, evenement);
    }
};

}  // namespace

void AppliquerClavierFenetre(QWidget* fenetre) {
    auto* clavier = new ClavierFenetre(fenetre);
    for (QPushButton* bouton : fenetre->findChildren<QPushButton*>()) {
        bouton->installEventFilter(clavier);
    }
    for (QSlider* curseur : fenetre->findChildren<QSlider*>()) {
        if (curseur->orientation() == Qt::Horizontal) curseur->installEventFilter(clavier);
    }
}

}  // namespace kalvix
