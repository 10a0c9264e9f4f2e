#pragma once
// The main window's controls as its layout places them: each made at its
// place (in its parent's pixels) with its name, range and look.

#include <QRect>
#include <QString>

#include "config/ParametresOsd.h"

class QComboBox;
class QFont;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace kalvix {

class EditMessageQt;

QLabel* CreerEtiquette(QWidget* parent, const QString& texte, int x, int y, int largeur,
                       int hauteur);

struct Curseur {
    const char* nom;
    Qt::Orientation orientation;
    QRect place;
    Plage plage;
    int pas;         // page step
    int graduation;  // tick spacing
};

QSlider* CreerCurseur(QWidget* parent, const Curseur& c);

EditMessageQt* CreerEdit(QWidget* parent, const char* nom, int longueurMax, QRect place,
                         const QFont& police);

QPushButton* CreerBouton(QWidget* parent, const char* nom, const QString& texte, QRect place);

// A list whose rows are 16 pixels high, not editable.
QComboBox* CreerListe(QWidget* parent, const char* nom, QRect place);

}  // namespace kalvix
