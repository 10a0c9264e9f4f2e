#pragma once
// The large 5 x 7 grid that edits one glyph. The mouse sets and clears
// pixels: a press turns the pixel under it to the other state, and a drag
// paints that same state over the pixels it crosses. The keyboard moves a
// cursor (arrows) and turns the pixel under it (Space).

#include <QPoint>
#include <QWidget>

#include "police/Police.h"

namespace kalvix {

class GrillePolice : public QWidget {
    Q_OBJECT
  public:
    explicit GrillePolice(QWidget* parent = nullptr);

    void FixerGlyphe(const RangeesGlyphe& glyphe);
    const RangeesGlyphe& Glyphe() const { return glyphe_; }
    QPoint Curseur() const { return curseur_; }

    // The centre of pixel (x, y) on the widget, where a click sets it.
    QPoint CentrePoint(int x, int y) const;

    QSize sizeHint() const override { return {5 * 40 + 2, 7 * 40 + 2}; }
    QSize minimumSizeHint() const override { return {5 * 16 + 2, 7 * 16 + 2}; }

  signals:
    // The user changed a pixel.
    void glypheModifie(const kalvix::RangeesGlyphe& glyphe);
    // A stroke begins (the mouse pressed, Space) and ends (released, Space
    // done): the changes in between are one gesture.
    void traitCommence();
    void traitTermine();

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    int Cote() const;
    QPoint Origine() const;
    // The pixel under `position`, or (-1, -1).
    QPoint PointSous(QPoint position) const;
    void Poser(QPoint point, bool allume);

    RangeesGlyphe glyphe_{};
    QPoint curseur_{0, 0};
    bool peint_ = false;
    bool etatPeint_ = false;
};

}  // namespace kalvix
