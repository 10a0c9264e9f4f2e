#pragma once
// The board's configuration being edited: the record (without the window's
// origin, which is the window's own), the file it came from, whether it
// differs from that file, and the history of its edits.
//
// Views change it only through its setters, and follow `modifie`, sent once
// per change with the fields that changed; nobody keeps a copy. Each setter
// is one step of the history (QUndoStack), named for the Edit menu; runs of
// the same edit (a slider dragged or moved with the keys, a word typed, the
// text dragged on the preview, a stroke on a glyph) merge into one step
// until `Sceller` is called or another edit comes between.
//
//   DocumentConfiguration document;
//   document.FixerValeur(kChampHauteur, 4);   // one step: "hauteur des lettres"
//   document.Annuler();                       // back to the height before
//   if (document.Modifiee()) ...              // differs from the file, by value

#include <QObject>
#include <QUndoStack>
#include <cstdint>
#include <filesystem>
#include <string>

#include "config/ChampsParametres.h"
#include "config/ParametresOsd.h"
#include "ui/document/ModificationConfiguration.h"

namespace kalvix {

class DocumentConfiguration : public QObject {
    Q_OBJECT
  public:
    explicit DocumentConfiguration(QObject* parent = nullptr);

    // The record; its origin is always (0, 0).
    const ParametresOsd& Parametres() const { return parametres_; }
    const Police& PoliceCarte() const { return parametres_.police; }

    // One of the numeric fields: kChampPosVert, kChampPosHor, kChampHauteur,
    // kChampVitesseDef or kChampChoixMessage. A value equal to the current
    // one is no step.
    void FixerValeur(Champs champ, int32_t valeur);
    // Both positions at once, as the text dragged on the preview.
    void FixerPositions(int32_t posVert, int32_t posHor);
    // Message `indice`: 0 the scrolling one, 1..6 the short ones. A word
    // typed is one step: a blank typed ends it.
    void FixerMessage(std::size_t indice, std::string texte);
    // The board's font; `nom` names the step ("tracer sur le caractère"...).
    // With a fusion of kind TraitPolice, the changes until the next seal are
    // one step (a stroke on the grid).
    void FixerPolice(const Police& police, const QString& nom,
                     TypeFusion fusion = TypeFusion::Aucune);
    // The four settings' default values (messages, choice and font stay).
    void AppliquerDefauts();
    // Any change of the record as one named step.
    void Modifier(ParametresOsd nouveaux, const QString& nom, Fusion fusion = {});

    // Ends the run of edits in progress: the next edit is a step of its own.
    // Views call it where a gesture ends (the mouse released, the focus gone).
    void Sceller();
    // A key for Fusion that holds until the next seal.
    uint64_t CleFusion(uint64_t sousCle) const { return (generation_ << 20) | sousCle; }

    // The history.
    QUndoStack& Historique() { return historique_; }
    const QUndoStack& Historique() const { return historique_; }
    void Annuler();
    void Retablir();
    bool PeutAnnuler() const { return historique_.canUndo(); }
    bool PeutRetablir() const { return historique_.canRedo(); }

    // The file side. `Remplacer` puts a whole new configuration in (a file
    // opened, or the one the program starts with): the history starts anew,
    // and `reference` is what it is compared with (the file's content, or
    // the start's). `fichier` may be empty: no file.
    void Remplacer(const ParametresOsd& parametres, const std::filesystem::path& fichier,
                   const ParametresOsd& reference);
    void Remplacer(const ParametresOsd& parametres, const std::filesystem::path& fichier) {
        Remplacer(parametres, fichier, parametres);
    }
    // The configuration was just saved into `fichier`: it is the current
    // file and holds what is edited now. The history stays.
    void Enregistree(const std::filesystem::path& fichier);
    const std::filesystem::path& Fichier() const { return fichier_; }
    const ParametresOsd& Reference() const { return reference_; }
    // Whether the record differs from the file's (or the start's), by value.
    bool Modifiee() const { return parametres_ != reference_; }
    // Whether `parametres` (origin ignored) is what is edited now.
    bool Contient(const ParametresOsd& parametres) const;

    // For the history's steps only: puts `parametres` in as it is.
    void Appliquer(const ParametresOsd& parametres, Champs autres = 0);

  signals:
    // The record changed; `champs` names the fields (config/ChampsParametres.h),
    // with kConfigurationRemplacee when a whole configuration was put in.
    void modifie(kalvix::Champs champs);
    // The file or whether the record differs from it may have changed.
    void etatFichierChange();

  private:
    ParametresOsd parametres_;
    ParametresOsd reference_;
    std::filesystem::path fichier_;
    QUndoStack historique_;
    uint64_t generation_ = 1;
};

}  // namespace kalvix
