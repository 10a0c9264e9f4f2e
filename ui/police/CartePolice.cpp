/*
 * Draws the font as rows of fixed-size cells and turns a click on a cell into the choice of its
 * glyph. Painting, hit testing and CentreCellule take their geometry from Cellule, so they stay in
 * agreement. The widget holds its own copies of the font and of the reference it is compared with,
 * so its owner calls FixerPolice again after a change. Choosing a glyph emits glypheChoisi;
 * FixerPolice emits nothing.
 */
#include "ui/police/CartePolice.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace kalvix {

namespace {

constexpr int kColonnes = 14;
constexpr int kPoint = 4;  // screen pixels per glyph pixel
constexpr int kLargeurCellule = 40;
constexpr int kHauteurCellule = 52;
const QColor kFond(16, 16, 16);
const QColor kAllume(255, 255, 255);
const QColor kChoisi(255, 140, 0);
const QColor kModifie(70, 130, 255);

}  // namespace

QString NomCaractere(char caractere) {
    // A space would leave its caption blank, so it gets a word. The context is spelled out because
    // a free function has no tr() of its own.
    if (caractere == ' ') return QCoreApplication::translate("kalvix::CartePolice", "espace");
    return QString(QChar::fromLatin1(caractere));
}

CartePolice::CartePolice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CartePolice"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(
        tr("Les 42 caractères de la carte, tels que le programme de la carte les dessine.\n"
           "Cliquez sur un caractère pour le modifier ; les caractères modifiés sont encadrés "
           "de bleu."));
}

void CartePolice::FixerPolice(const Police& police, const Police& reference) {
    police_ = police;
    reference_ = reference;
    update();
}

void CartePolice::Choisir(int index) {
    // Callers may pass the chosen index plus or minus one without checking the ends. Choosing the
    // same glyph again emits nothing.
    if (index < 0 || index >= kNombreGlyphes || index == choisi_) return;
    // Stored before the signal, since a slot may read Choisi() instead of the argument.
    choisi_ = index;
    update();
    emit glypheChoisi(index);
}

QSize CartePolice::sizeHint() const {
    // Rounds up so that a partly filled last row counts: 42 glyphs give (42 + 13) / 14 = 3 rows.
    const int lignes = (kNombreGlyphes + kColonnes - 1) / kColonnes;
    return {kColonnes * kLargeurCellule + 1, lignes * kHauteurCellule + 1};
}

QRect CartePolice::Cellule(int index) const {
    // Index 16 falls in column 2 of row 1, so its corner is at (80, 52).
    return {(index % kColonnes) * kLargeurCellule, (index / kColonnes) * kHauteurCellule,
            kLargeurCellule, kHauteurCellule};
}

QPoint CartePolice::CentreCellule(int index) const { return Cellule(index).center(); }

void CartePolice::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    for (int g = 0; g < kNombreGlyphes; ++g) {
        const QRect cellule = Cellule(g);
        const QRect dessin(cellule.left() + (kLargeurCellule - kLargeurGlyphe * kPoint) / 2 - 2,
                           cellule.top() + 4, kLargeurGlyphe * kPoint + 4,
                           kLignesParGlyphe * kPoint + 4);
        peintre.fillRect(dessin, kFond);
        const RangeesGlyphe& glyphe = police_.glyphes[static_cast<std::size_t>(g)];
        for (int y = 0; y < kLignesParGlyphe; ++y)
            for (int x = 0; x < kLargeurGlyphe; ++x)
                if (PointAllume(glyphe, x, y))
                    peintre.fillRect(dessin.left() + 2 + x * kPoint, dessin.top() + 2 + y * kPoint,
                                     kPoint, kPoint, kAllume);
        if (glyphe != reference_.glyphes[static_cast<std::size_t>(g)]) {
            peintre.setPen(QPen(kModifie, 2));
            peintre.drawRect(dessin.adjusted(-1, -1, 0, 0));
        }
        peintre.setPen(palette().color(QPalette::WindowText));
        // The caption takes what remains of the cell under the drawing.
        peintre.drawText(QRect(cellule.left(), dessin.bottom() + 1, kLargeurCellule,
                               cellule.bottom() - dessin.bottom()),
                         Qt::AlignCenter, NomCaractere(CaractereGlyphe(g)));
        if (g == choisi_) {
            peintre.setPen(QPen(kChoisi, 2));
            peintre.drawRect(cellule.adjusted(1, 1, -1, -1));
        }
    }
}

void CartePolice::mousePressEvent(QMouseEvent* evenement) {
    const QPoint position = evenement->position().toPoint();
    for (int g = 0; g < kNombreGlyphes; ++g) {
        if (Cellule(g).contains(position)) {
            Choisir(g);
            return;
        }
    }
}

}  // namespace kalvix
