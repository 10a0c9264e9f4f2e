/*
 * Watches the application's events on behalf of one window. The constructor installs the object as
 * a filter on the application and the destructor removes it; in between, eventFilter checks each
 * event against the window, its vertical slider and its list. Sealing the document's step lets the
 * event go on to its target, while the arrow keys and F1, once acted on, are consumed. The
 * document is held by reference and must outlive the filter.
 */
#include "ui/principale/FiltreFenetrePrincipale.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QSlider>

#include "ui/document/DocumentConfiguration.h"

namespace kalvix {

FiltreFenetrePrincipale::FiltreFenetrePrincipale(QWidget* fenetre, DocumentConfiguration& document,
                                                 QSlider* posVert, QComboBox* liste,
                                                 std::function<void()> aide)
    : QObject(fenetre),
      fenetre_(fenetre),
      document_(document),
      posVert_(posVert),
      liste_(liste),
      aide_(std::move(aide)) {
    qApp->installEventFilter(this);
}

FiltreFenetrePrincipale::~FiltreFenetrePrincipale() { qApp->removeEventFilter(this); }

bool FiltreFenetrePrincipale::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    auto* widget = objet->isWidgetType() ? static_cast<QWidget*>(objet) : nullptr;
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::FocusOut) &&
        widget && widget->window() == fenetre_) {
        // No return here: the control must still receive the press, release or loss of focus that
        // sealed the step.
        document_.Sceller();
    }
    if (objet == posVert_ && type == QEvent::KeyPress) {
        // Left, like Up, moves the text up (towards 12), Right like Down.
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Left || touche == Qt::Key_Right) {
            // triggerAction moves by the slider's own single step, within its range and with its
            // usual signals.
            posVert_->triggerAction(touche == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                           : QAbstractSlider::SliderSingleStepAdd);
            // Consumed, or the slider would handle the same key itself as well.
            return true;
        }
    }
    if (type == QEvent::KeyRelease && widget) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // The list's drop-down is a window of its own, but still the list.
        const bool listeOuverte = widget->window()->parentWidget() == liste_;
        // Acting on the release, and not on the repeats of a held key, opens the help once per
        // press.
        if (touche->key() == Qt::Key_F1 && !touche->isAutoRepeat() &&
            (widget->window() == fenetre_ || listeOuverte)) {
            // The drop-down is closed before the help is called, so that it does not stay open
            // over it.
            if (listeOuverte) liste_->hidePopup();
            aide_();
            return true;
        }
    }
    return QObject::eventFilter(objet, evenement);
}

}  // namespace kalvix
