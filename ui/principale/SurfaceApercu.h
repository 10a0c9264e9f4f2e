#pragma once
// The picture control of the preview: shows the last frame drawn into its
// image, without scaling. Nothing is drawn between two redraws but the
// warning mark, which lies over the picture, not in it.

#include <QImage>
#include <QRect>
#include <QWidget>

namespace kalvix {

struct MasqueApercu;

class SurfaceApercu : public QWidget {
    Q_OBJECT
  public:
    explicit SurfaceApercu(QWidget* parent = nullptr);

    // The last frame drawn.
    const QImage& Image() const { return image_; }
    // A new frame: `fond` with `texte` in white in `police`, the top-left
    // corner of its first cell at `coin`. The mouse takes the text over its
    // cells (`cellulesVides` blanks' width when there is no text).
    void DessinerTexte(const QImage& fond, const QFont& police, const QString& texte, QPoint coin,
                       int cellulesVides);
    // A new frame: `fond` lit towards white by the board's picture `masque`;
    // the mouse takes the text where the board draws it.
    void DessinerMasque(const QImage& fond, const MasqueApercu& masque);
    // Where the text of the last frame lies, for the mouse.
    const QRect& ZoneTexte() const { return zoneTexte_; }
    // The configuration's problems, one per line: an orange mark in the
    // corner and the list as the tooltip. Empty: neither.
    void FixerAvertissements(const QString& texte);
    bool MarqueAvertissement() const { return !avertissements_.isEmpty(); }

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    QImage image_;
    QRect zoneTexte_;
    QString avertissements_;
};

}  // namespace kalvix
