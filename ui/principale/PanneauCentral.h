#pragma once
// The status bar's middle panel. It shows its own text (the program's
// caption) unless there is something to say: a line of warnings, kept until
// cleared, or a brief note, shown for a few seconds over everything else.
// A text a little too long is set smaller, a longer one is cut, whole in the
// tooltip; the panel never changes size.

#include <QLabel>
#include <QString>
#include <QTimer>

namespace kalvix {

class PanneauCentral : public QLabel {
    Q_OBJECT
  public:
    PanneauCentral(const QString& texteNormal, QWidget* parent);

    // An empty text clears the warning line.
    void FixerAvertissement(const QString& texte);
    const QString& Avertissement() const { return avertissement_; }

    // Shown for `dureeMs`, then the panel goes back to the warning line or
    // its own text. A new note replaces the one shown.
    void MontrerNote(const QString& texte, int dureeMs = 4000);
    const QString& Note() const { return note_; }

    // Shown until cleared with an empty text, over the note and the warnings.
    void FixerOccupation(const QString& texte);
    const QString& Occupation() const { return occupation_; }

    // What the panel says now, whole (the label may show it elided).
    const QString& TexteAffiche() const;

  protected:
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void Rafraichir();

    QString texteNormal_;
    QString avertissement_;
    QString note_;
    QString occupation_;
    QTimer finNote_;
};

}  // namespace kalvix
