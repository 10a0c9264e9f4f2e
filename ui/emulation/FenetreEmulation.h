#pragma once
// The emulated board's screen: runs the board's firmware on an emulated
// PIC16F84 and shows the picture it puts on the TV, one field every 20 ms as
// the board does, with the selector switch and the text-width trimmer (the
// RC oscillator's instruction cycle time). The firmware comes from one of two
// sources: the configuration being edited (generated, assembled by gpasm in a
// private folder and reloaded at each change, off the interface thread), or
// the Kalvix.HEX of the working folder, which is said when it is not the
// configuration being edited. The picture is the TV's: two fields woven
// into a 4:3 frame (EcranTele); the safe areas are framed; a text that a TV
// would not show whole is pointed out under it (ZoneAvertissements).
//
// The configuration being edited is the document's (DocumentConfiguration):
// the window follows its changes (and their undoing) by itself and keeps no
// copy of it.

#include <QImage>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/ChampsParametres.h"
#include "config/ParametresOsd.h"
#include "emulation/ImageProgramme.h"
#include "emulation/ImageTrame.h"
#include "emulation/Visibilite.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;

namespace kalvix {

class Carte;
class DocumentConfiguration;
class EcranTele;
class EmulationDirecte;
class SelecteurCarte;
class ZoneAvertissements;
struct ResultatDirect;

enum class SourceEcran { ConfigurationEnCours = 0, FichierHex = 1 };

class FenetreEmulation : public QWidget {
    Q_OBJECT
  public:
    // `document`: the configuration being edited, which must outlive the
    // window; with the live source, a new firmware is built from it at each
    // change, with the file source the file is compared with it. The
    // selector goes to its "Afficher" choice at first and when that choice
    // changes; the selector's positions show its messages. `dossier` holds
    // Kalvix.HEX.
    FenetreEmulation(DocumentConfiguration& document, std::filesystem::path dossier,
                     QWidget* parent = nullptr);
    ~FenetreEmulation() override;

    int Selecteur() const;
    // What is said about the file shown (empty: it is the configuration
    // being edited, or the live source is on).
    QString MessageFichier() const;
    // F1; replaceable so that tests can watch it.
    std::function<void(QWidget*)> ouvrirAide;
    // The window's size and place go to the settings store as it closes
    // (the program's screen, not one made on its own).
    bool garderPlace = false;
    void ChoisirSource(SourceEcran source);
    SourceEcran Source() const;
    // Reads Kalvix.HEX again (after a successful generation) and restarts
    // the board; nothing to do while the live source is on.
    void Recharger();

    // One field of the board (the timer's tick).
    void AvancerTrame();
    // The screen as drawn now, at the picture's size in the window.
    QImage ImageEcran() const;
    // The line under the picture: what runs, or why nothing does.
    QString TexteEtat() const;
    // The visibility warnings, one per line; empty when the text is seen whole.
    QString TexteAvertissements() const;
    // Lit cells of the last field shown.
    int PixelsAllumes() const { return pixelsAllumes_; }
    bool EnMarche() const;
    // Number of the live build shown (0: none yet), and of the last one asked for.
    uint64_t NumeroMontre() const { return numeroMontre_; }
    uint64_t NumeroDemande() const;
    // Times the picture was painted on the screen.
    int NombrePeintures() const;
    // Time gpasm took for the live build shown, in ms (0 when its program was reused).
    double MsAssemblageMontre() const { return msAssemblageMontre_; }

  signals:
    // The warnings changed (in the program's language, one per line; empty: none).
    void avertissementsChanges(const QString& texte);
    // A live build has been put on the screen.
    void imageDirecteMontree(quint64 numero);

  protected:
    // The board runs only while its screen is shown.
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    void SuivreDocument(Champs champs);
    void ChangerSource();
    void ChangerCombinaison(int combinaison);
    void ChangerDureeCycle(int dureeNs);
    void DemanderConstruction();
    void Recevoir(std::shared_ptr<ResultatDirect> resultat);
    void Arreter(const QString& raison);
    void MontrerDureeCycle();
    bool Identique(const ImageTrame& image) const;
    void MontrerTrame(const ImageTrame* trame, uint64_t numero = 0);
    void ComparerFichier();
    void ChangerVue(int vue);
    void MettreAJourAvertissements();
    void Demarrer();

    DocumentConfiguration& document_;
    std::filesystem::path dossier_;
    std::unique_ptr<Carte> carte_;
    EmulationDirecte* direct_ = nullptr;
    ReleveTexte releve_;
    std::vector<Avertissement> avertissements_;
    std::optional<ImageProgramme> programmeFichier_;  // the Kalvix.HEX running
    ImageTrame derniere_;                             // the last field shown
    EcranTele* ecran_ = nullptr;
    QScrollArea* defilement_ = nullptr;
    QComboBox* vue_ = nullptr;
    QComboBox* source_ = nullptr;
    SelecteurCarte* selecteur_ = nullptr;
    QSlider* dureeCycle_ = nullptr;
    QLabel* labelDuree_ = nullptr;
    QCheckBox* zones_ = nullptr;
    QPushButton* recharger_ = nullptr;
    QPushButton* versFichier_ = nullptr;
    QLabel* etat_ = nullptr;
    ZoneAvertissements* zoneAvertissements_ = nullptr;
    QTimer* minuterie_ = nullptr;
    int pixelsAllumes_ = 0;
    int identiques_ = 0;  // fields like the one on the screen, in a row
    uint64_t numeroMontre_ = 0;
    double msAssemblageMontre_ = 0;
};

}  // namespace kalvix
