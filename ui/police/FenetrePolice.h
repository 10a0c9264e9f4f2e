#pragma once
// "Police de la carte (jeu de caractères)": the board's 42 glyphs as the
// firmware's table draws them, each with its character, and the editor of
// the chosen one. Shifts, copy and paste of a glyph, return to the built-in
// glyph or font, import and export of a font file (*.kalvixpolice); the
// length of the packed table and the rows left before $0FF are always shown,
// in red when the table is too long.
//
// The font is the document's (DocumentConfiguration): the window keeps no
// copy of it, redraws when the document's font changes, and every edit is
// one named step of the document's history (a stroke on the grid, from the
// press to the release, is one step). Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y)
// undo and redo in that history.
//
// A font whose table would pass $0FF never goes to the document, which keeps
// the last one that fits: while the font drawn is too long, the window holds
// that draft alone, shows it in place of the document's and goes on editing
// it; the first edit that makes it fit again goes to the document as one
// step, and the draft is gone. A change of the document's font from
// anywhere (undo, a file opened) drops the draft; Ctrl+Z with a draft drops
// it (back to the last font that fits) and leaves the history alone.

#include <QWidget>
#include <filesystem>
#include <optional>
#include <utility>

#include "config/ChampsParametres.h"
#include "police/Empaquetage.h"
#include "police/Police.h"
#include "ui/document/ModificationConfiguration.h"

class QAction;
class QLabel;
class QPushButton;

namespace kalvix {

class CartePolice;
class DocumentConfiguration;
class GrillePolice;

class FenetrePolice : public QWidget {
    Q_OBJECT
  public:
    explicit FenetrePolice(DocumentConfiguration& document, QWidget* parent = nullptr);

    // The font shown and edited: the draft too long for the board while
    // there is one, else the document's.
    const Police& PoliceEditee() const;

    void ChoisirGlyphe(int index);
    int GlypheChoisi() const;
    void Decaler(Sens sens);
    void CopierGlyphe();
    void CollerGlyphe();
    void RetablirGlyphe();
    // Asks first when the font differs from the built-in one (Yes / No,
    // No by default).
    void RetablirPolice();
    // Font files; a failure is shown in a box and changes nothing. True when
    // done. Any font that can be exported can be imported: one too long for
    // the board becomes the window's draft. Exporting such a font asks first
    // (Yes / No, No by default).
    bool ImporterPolice(const std::filesystem::path& fichier);
    bool ExporterPolice(const std::filesystem::path& fichier);

    GrillePolice* Grille() const { return grille_; }
    CartePolice* Carte() const { return carte_; }
    QString TexteTable() const;
    bool TableTropLongue() const { return tropLongue_; }
    // Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y, in the document's history.
    QAction* ActionAnnuler() const { return annuler_; }
    QAction* ActionRetablir() const { return retablir_; }

  signals:
    void aideDemandee();

  private:
    void CreerControles();
    void CreerRaccourcis();
    // `police` as the edit named `nom`: to the document when its table
    // fits, else kept as the draft.
    void Changer(const Police& police, const QString& nom, TypeFusion fusion = TypeFusion::Aucune);
    void SuivreDocument(Champs champs);
    void OublierBrouillon();
    void Annuler();
    void MettreAJourHistorique();
    void MontrerPolice();
    void CommandeImporter();
    void CommandeExporter();
    // False when the font drawn is too long for the board and the user
    // would rather not export it.
    bool ConfirmerExportTropLongue();
    bool Exporter(const std::filesystem::path& fichier);
    // The packed table of `police`, kept for the next call with the same font.
    const TableEmpaquetee& TableDe(const Police& police) const;
    QString LegendeGlyphe(int index, bool modifie) const;

    DocumentConfiguration& document_;
    // The font drawn, only while its table is too long for the board.
    std::optional<Police> brouillon_;
    QAction* annuler_ = nullptr;
    QAction* retablir_ = nullptr;
    CartePolice* carte_ = nullptr;
    GrillePolice* grille_ = nullptr;
    QLabel* labelGlyphe_ = nullptr;
    QLabel* labelTable_ = nullptr;
    QLabel* labelEtat_ = nullptr;
    bool tropLongue_ = false;
    mutable std::optional<std::pair<Police, TableEmpaquetee>> tableCalculee_;
    std::filesystem::path dossierPolices_;
};

}  // namespace kalvix
