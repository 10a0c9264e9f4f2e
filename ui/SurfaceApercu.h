#pragma once
// The picture control of the preview: shows the last frame drawn into its
// image, without scaling. Nothing is drawn between two redraws.

#include <QImage>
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

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    QImage image_;
};

}  // namespace kalvix
