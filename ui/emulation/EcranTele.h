#pragma once
// The emulated board's picture as a PAL television shows it: the visible
// part of the frame (52 us by 288 lines of each field, the two fields woven)
// over the test card, kept 4:3 with black bars at any size, or shown one or
// two screen pixels per frame row for looking at the glyphs. The safe areas'
// frames are drawn with their names in a corner of the margin where no text
// lies. It only paints what it is given.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "emulation/ImageEntrelacee.h"

namespace kalvix {

enum class VueEcran { Ajustee = 0, Fois1 = 1, Fois2 = 2 };

class EcranTele : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(kalvix::EcranTele)

  public:
    explicit EcranTele(QWidget* parent);

    void Montrer(const ImageEntrelacee& image);
    void MontrerZones(bool oui);
    // Ajustee follows the widget's size; Fois1 and Fois2 fix it (768 x 576
    // screen pixels for one point per frame row, twice that).
    void ChoisirVue(VueEcran vue);
    VueEcran Vue() const { return vue_; }
    int Peintures() const { return peintures_; }

    void Dessiner(QPainter& p, QSize taille) const;

    // The safe areas' names as drawn in a picture of that size (none when
    // the frames are off or every corner holds text).
    struct NomZone {
        QRectF place;
        QString nom;
        QColor couleur;
        int taillePolice = 0;
    };
    std::vector<NomZone> NomsZones(QSize taille) const;

    // Where the visible picture lies in a widget of that size, and where a
    // point of the field (us after the line sync, line of the field, a half
    // for the second field of a frame) falls in it.
    static QRectF RectangleImage(QSize taille);
    static QPointF Point(QSize taille, double us, double ligne);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool TexteDans(const QRectF& zone, QSize taille) const;

    QImage mire_;
    ImageEntrelacee image_;
    VueEcran vue_ = VueEcran::Ajustee;
    bool zones_ = true;
    int peintures_ = 0;
};

}  // namespace kalvix
