#pragma once
// The 42 glyphs of a font as a chart, each as the board draws it with its
// character below; a click chooses the glyph to edit.

#include <QWidget>

#include "police/Police.h"

namespace kalvix {

class CartePolice : public QWidget {
    Q_OBJECT
  public:
    explicit CartePolice(QWidget* parent = nullptr);

    void FixerPolice(const Police& police, const Police& reference);
    void Choisir(int index);
    int Choisi() const { return choisi_; }

    // The middle of glyph `index`'s cell, where a click chooses it.
    QPoint CentreCellule(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    void glypheChoisi(int index);

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

  private:
    QRect Cellule(int index) const;

    Police police_ = PoliceIntegree();
    Police reference_ = PoliceIntegree();
    int choisi_ = 0;
};

// How a character is named under its glyph: itself, or "espace".
QString NomCaractere(char caractere);

}  // namespace kalvix
