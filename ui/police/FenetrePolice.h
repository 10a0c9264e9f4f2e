#pragma once
// "Police de la carte (jeu de caractères)": the board's 42 glyphs as the
// firmware's table draws them, each with its character, and the editor of
// the chosen one. Shifts, copy and paste of a glyph, return to the built-in
// glyph or font, import and export of a font file (*.kalvixpolice); the
// length of the packed table and the rows left before $0FF are always shown,
// in red when the table is too long.

#include <QWidget>
#include <filesystem>

#include "police/Police.h"

class QLabel;
class QPushButton;

namespace kalvix {

class CartePolice;
class GrillePolice;

class FenetrePolice : public QWidget {
    Q_OBJECT
  public:
    explicit FenetrePolice(const Police& police, QWidget* parent = nullptr);

    // The font the main window holds now (a configuration was opened).
    void FixerPolice(const Police& police);
    const Police& PoliceEditee() const { return police_; }

    void ChoisirGlyphe(int index);
    int GlypheChoisi() const;
    void Decaler(Sens sens);
    void CopierGlyphe();
    void CollerGlyphe();
    void RetablirGlyphe();
    void RetablirPolice();
    // Font files; a failure is shown in a box and changes nothing. True when done.
    bool ImporterPolice(const std::filesystem::path& fichier);
    bool ExporterPolice(const std::filesystem::path& fichier);

    GrillePolice* Grille() const { return grille_; }
    CartePolice* Carte() const { return carte_; }
    QString TexteTable() const;
    bool TableTropLongue() const { return tropLongue_; }

  signals:
    // The edited font, each time it changes and its table fits below $0FF;
    // a font too long is not handed on, and the configuration keeps the last
    // one that fits.
    void policeModifiee(const kalvix::Police& police);
    void aideDemandee();

  private:
    void CreerControles();
    void CreerRaccourcis();
    void Changer(const Police& police);
    void MontrerPolice();
    void CommandeImporter();
    void CommandeExporter();

    Police police_;
    CartePolice* carte_ = nullptr;
    GrillePolice* grille_ = nullptr;
    QLabel* labelGlyphe_ = nullptr;
    QLabel* labelTable_ = nullptr;
    QLabel* labelEtat_ = nullptr;
    bool tropLongue_ = false;
    std::filesystem::path dossierPolices_;
};

}  // namespace kalvix
