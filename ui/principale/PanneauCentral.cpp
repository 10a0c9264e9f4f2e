#include "ui/principale/PanneauCentral.h"

#include <QFontMetrics>

namespace kalvix {

PanneauCentral::PanneauCentral(const QString& texteNormal, QWidget* parent)
    : QLabel(texteNormal, parent), texteNormal_(texteNormal) {
    setObjectName(QStringLiteral("PanneauCentral"));
    finNote_.setSingleShot(true);
    connect(&finNote_, &QTimer::timeout, this, [this] {
        note_.clear();
        Rafraichir();
    });
}

void PanneauCentral::FixerAvertissement(const QString& texte) {
    if (texte == avertissement_) {
        return;
    }
    avertissement_ = texte;
    Rafraichir();
}

void PanneauCentral::MontrerNote(const QString& texte, int dureeMs) {
    note_ = texte;
    finNote_.start(dureeMs);
    Rafraichir();
}

const QString& PanneauCentral::TexteAffiche() const {
    if (!note_.isEmpty()) {
        return note_;
    }
    return avertissement_.isEmpty() ? texteNormal_ : avertissement_;
}

void PanneauCentral::resizeEvent(QResizeEvent* evenement) {
    QLabel::resizeEvent(evenement);
    Rafraichir();
}

void PanneauCentral::Rafraichir() {
    const QString& texte = TexteAffiche();
    const int largeur = qMax(0, contentsRect().width() - 2 * margin() - 4);
    // A line a little too long is set in a slightly smaller type (down to
    // four fifths of the panel's own) before it is cut.
    // The panel's own type is the status bar's.
    const QFont policePropre = parentWidget() != nullptr ? parentWidget()->font() : font();
    QFont police = policePropre;
    const bool enPoints = policePropre.pointSizeF() > 0;
    const qreal propre = enPoints ? policePropre.pointSizeF() : policePropre.pixelSize();
    for (qreal taille = propre; QFontMetrics(police).horizontalAdvance(texte) >= largeur &&
                                taille - 0.5 >= propre * 0.8;) {
        taille -= 0.5;
        if (enPoints) {
            police.setPointSizeF(taille);
        } else {
            police.setPixelSize(static_cast<int>(taille));
        }
    }
    setFont(police);
    const QString montre = QFontMetrics(police).elidedText(texte, Qt::ElideRight, largeur);
    setText(montre);
    setToolTip(montre == texte ? QString() : texte);
}

}  // namespace kalvix
