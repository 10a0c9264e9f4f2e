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
    const int largeur = contentsRect().width() - 2 * margin() - 4;
    setText(fontMetrics().elidedText(texte, Qt::ElideRight, qMax(0, largeur)));
}

}  // namespace kalvix
