#pragma once
// The emulated board's screen: runs the assembled Kalvix.HEX of the working
// folder on an emulated PIC16F84 and shows the picture it puts on the TV, one
// field every 20 ms as the board does, with the selector switch and the
// text-width trimmer (the RC oscillator's instruction cycle time).

#include <QImage>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>

class QComboBox;
class QLabel;
class QSlider;
class QTimer;

namespace kalvix {

class Carte;
struct ImageTrame;

class FenetreEmulation : public QWidget {
    Q_OBJECT
  public:
    explicit FenetreEmulation(std::filesystem::path dossier, QWidget* parent = nullptr);
    ~FenetreEmulation() override;
    // Reads Kalvix.HEX again (after a successful generation) and restarts the board.
    void Recharger();

    // One field of the board (the timer's tick).
    void AvancerTrame();
    // The screen as drawn now: the whole field, 64 us by 312 lines.
    QImage ImageEcran() const;
    // The line under the picture: what runs, or why nothing does.
    QString TexteEtat() const;
    // Lit cells of the last field shown.
    int PixelsAllumes() const { return pixelsAllumes_; }
    bool EnMarche() const;

  protected:
    // The board runs only while its screen is shown.
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;

  private:
    void ChangerCombinaison(int combinaison);
    void ChangerDureeCycle(int dureeNs);
    void Arreter(const QString& raison);
    void MontrerDureeCycle();

    std::filesystem::path dossier_;
    std::unique_ptr<Carte> carte_;
    QWidget* ecran_ = nullptr;
    QComboBox* selecteur_ = nullptr;
    QSlider* dureeCycle_ = nullptr;
    QLabel* labelDuree_ = nullptr;
    QLabel* etat_ = nullptr;
    QTimer* minuterie_ = nullptr;
    int pixelsAllumes_ = 0;
};

}  // namespace kalvix
