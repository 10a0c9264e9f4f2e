#pragma once
// The emulated board behind the main window's preview. From the start and at
// every change of the document (DocumentConfiguration, which it follows by
// itself and which must outlive it) it has the live chain (off this thread,
// newest demand wins) build the firmware, check every message on the board
// and start a board on the position the preview shows. The problems come back as a list
// and a short line; with the faithful preview on, the board then runs one
// field every 20 ms, as the real one does, and each new picture is announced.
// On a short message the fields soon repeat and the board stops until the
// next edit: a still picture costs nothing.

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "emulation/ImageTrame.h"

namespace kalvix {

class Carte;
class DocumentConfiguration;
class EmulationDirecte;
struct ResultatDirect;

class CarteApercu : public QObject {
    Q_OBJECT
  public:
    explicit CarteApercu(DocumentConfiguration& document, QObject* parent = nullptr);
    ~CarteApercu() override;

    void FixerFidele(bool oui);
    bool Fidele() const { return fidele_; }

    // The board's last field; null while none is at hand (or faithful is off).
    const ImageTrame* Trame() const { return trame_ ? &*trame_ : nullptr; }
    // The problems of the configuration last built where a set loses part of
    // a text (ProblemesVisibles): one per line, and short.
    const QString& Problemes() const { return problemes_; }
    const QString& LigneProblemes() const { return ligne_; }
    uint64_t NumeroDemande() const;
    uint64_t NumeroRecu() const { return numeroRecu_; }
    // Time the last build spent checking the messages, in ms.
    double MsVerification() const { return msVerification_; }
    // Whether the board runs field after field. A board on a short message
    // (or on none) stops once its fields repeat: nothing but an edit can
    // change them, and the edit starts a new board.
    bool EnMarche() const { return minuterie_.isActive(); }

  signals:
    void problemesChanges();
    void trameChangee();

  private:
    // Has the document's configuration built and checked.
    void Demander();
    void Recevoir(std::shared_ptr<ResultatDirect> resultat);
    void AvancerTrame();
    void Montrer(const ImageTrame& trame);

    DocumentConfiguration& document_;
    EmulationDirecte* direct_ = nullptr;
    std::unique_ptr<Carte> carte_;
    std::optional<ImageTrame> trame_;
    QTimer minuterie_;
    bool fidele_ = false;
    QString problemes_;
    QString ligne_;
    int repetitions_ = 0;  // fields the same as the one before, in a row
    uint64_t numeroRecu_ = 0;
    double msVerification_ = 0;
};

}  // namespace kalvix
