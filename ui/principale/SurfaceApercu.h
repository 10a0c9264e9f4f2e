#pragma once
// The picture control of the preview: shows the last frame drawn into its
// image, without scaling. Nothing is drawn between two redraws but the
// warning mark, which lies over the picture, not in it.

#include <QImage>
#include <QRect>
#include <QWidget>

namespace kalvix {

class SurfaceApercu : public QWidget {
    Q_OBJECT
  public:
    explicit SurfaceApercu(QWidget* parent = nullptr);

    // The frame being drawn; call Montrer() once it is complete.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    void Montrer() { update(); }
    // Where the text of the last frame lies, for the mouse.
    void FixerZoneTexte(const QRect& zone) { zoneTexte_ = zone; }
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
