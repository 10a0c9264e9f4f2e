#pragma once
// The main window's controls at the places, sizes and names of its layout,
// the status bar's three panels, the tab order, and the controls showing the
// configuration being edited. The window owns them (as children of its client
// area) and handles what they send.

#include <QCoreApplication>
#include <array>
#include <utility>

#include "config/ChampsParametres.h"
#include "config/ParametresOsd.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QSlider;
class QStatusBar;
class QTimer;
class QWidget;

namespace kalvix {

class EditMessageQt;
class PanneauCentral;
class SurfaceApercu;

struct ControlesPrincipaux {
    // The window's own texts: translated as the window's.
    Q_DECLARE_TR_FUNCTIONS(kalvix::TForm1)

  public:
    static constexpr int kLargeurClient = 623;
    static constexpr int kHauteurClient = 418;

    // Each control in `client` with its first-run value; the timer belongs
    // to `proprietaire`.
    void CreerControles(QWidget* client, QObject* proprietaire);
    void CreerBarreEtat(QWidget* client);
    // From the Generate button through the sliders, the list and the boxes to
    // the buttons below; the Generate button has the focus.
    void FixerOrdreTabulation();
    // The controls show the `champs` of `parametres`, sending nothing.
    void MontrerParametres(const ParametresOsd& parametres, Champs champs);

    SurfaceApercu* ImageMire = nullptr;
    EditMessageQt* EditMessage1 = nullptr;
    EditMessageQt* EditMessage2 = nullptr;
    EditMessageQt* EditMessage3 = nullptr;
    EditMessageQt* EditMessage4 = nullptr;
    EditMessageQt* EditMessage5 = nullptr;
    EditMessageQt* EditMessage6 = nullptr;
    EditMessageQt* EditMessageDef = nullptr;
    QSlider* TBposHor = nullptr;
    QSlider* TBposVert = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The middle panel: the caption, or the warnings line, or a brief note.
    PanneauCentral* PanneauMilieu = nullptr;
    QSlider* TBhauteur = nullptr;
    QSlider* TBvitesseDef = nullptr;
    QPushButton* BoutonQuitter = nullptr;
    QPushButton* BoutonGenerer = nullptr;
    QComboBox* ComboBoxAff = nullptr;
    QPushButton* BoutonSchema = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* BoutonAide = nullptr;
    QLabel* LPV = nullptr;
    QLabel* LPH = nullptr;
    QLabel* LHL = nullptr;
    QLabel* LVD = nullptr;
    QPushButton* BoutonInitParams = nullptr;
    QTimer* Timer1 = nullptr;

    // The seven boxes as the message filter sees them: the scrolling one first.
    std::array<EditMessageQt*, 7> boitesMessages_{};
    // The four sliders with the field each edits.
    std::array<std::pair<QSlider*, Champs>, 4> curseurs_{};
};

}  // namespace kalvix
