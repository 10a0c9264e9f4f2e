#pragma once
// The picture control of the preview: shows the last frame drawn into its
// image, without scaling. Nothing is drawn between two redraws.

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

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    QImage image_;
    QRect zoneTexte_;
};

}  // namespace kalvix
