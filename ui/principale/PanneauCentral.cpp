#include "ui/principale/PanneauCentral.h"

#include <QFontMetrics>
#include <initializer_list>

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

void PanneauCentral::FixerOccupation(const QString& texte) {
    if (texte == occupation_) return;
    occupation_ = texte;
    Rafraichir();
}

const QString& PanneauCentral::TexteAffiche() const {
    if (!occupation_.isEmpty()) return occupation_;
    if (!note_.isEmpty()) {
        return note_;
    }
    return avertissement_.isEmpty() ? texteNormal_ : avertissement_;
}

void PanneauCentral::resizeEvent(QResizeEvent* evenement) {
    QLabel::resizeEvent(evenement);
    Rafraichir();
}

namespace {

// `police` at `taille` (points, or pixels when `enPoints` is false).
QFont Taille(QFont police, bool enPoints, qreal taille) {
    if (enPoints) {
        police.setPointSizeF(taille);
    } else {
        police.setPixelSize(static_cast<int>(taille));
    }
    return police;
}

// Whether `texte` fits in `lignes` lines of `largeur` x `hauteur`, words kept whole.
bool Tient(const QFont& police, const QString& texte, int largeur, int hauteur, int lignes) {
    const QFontMetrics mesure(police);
    if (lignes == 1) return mesure.horizontalAdvance(texte) < largeur;
    if (mesure.height() * lignes > hauteur) return false;
    const QRect place = mesure.boundingRect(QRect(0, 0, largeur, 10 * hauteur),
                                            Qt::AlignHCenter | Qt::TextWordWrap, texte);
    return place.width() <= largeur && place.height() <= hauteur;
}

}  // namespace

void PanneauCentral::Rafraichir() {
    const QString& texte = TexteAffiche();
    const int largeur = qMax(0, contentsRect().width() - 2 * margin() - 4);
    const int hauteur = qMax(0, contentsRect().height() - 2 * margin());
    // The panel's own type is the status bar's.
    const QFont policePropre = parentWidget() != nullptr ? parentWidget()->font() : font();
    const bool enPoints = policePropre.pointSizeF() > 0;
    const qreal propre = enPoints ? policePropre.pointSizeF() : policePropre.pixelSize();
    // A line a little too long is set in a slightly smaller type (down to
    // four fifths of the panel's own); longer, on two lines, down to three
    // fifths; longer still, on one line, cut.
    struct Essai {
        int lignes;
        qreal plusPetite;
    };
    for (const Essai essai : {Essai{1, 0.8}, Essai{2, 0.6}}) {
        for (qreal taille = propre; taille >= propre * essai.plusPetite; taille -= 0.5) {
            const QFont police = Taille(policePropre, enPoints, taille);
            if (!Tient(police, texte, largeur, hauteur, essai.lignes)) continue;
            setFont(police);
            setWordWrap(essai.lignes > 1);
            setText(texte);
            setToolTip(QString());
            return;
        }
    }
    const QFont police = Taille(policePropre, enPoints, propre * 0.8);
    setFont(police);
    setWordWrap(false);
    const QString montre = QFontMetrics(police).elidedText(texte, Qt::ElideRight, largeur);
    setText(montre);
    setToolTip(montre == texte ? QString() : texte);
}

}  // namespace kalvix
