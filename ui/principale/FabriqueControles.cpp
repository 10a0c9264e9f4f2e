/*
 * Builds the labels, sliders, message fields, buttons and drop-down lists of a layout with fixed
 * positions. Each function allocates one control under the given parent, sets its pixel geometry
 * and look, and returns it, leaving signals to the caller. The functions share no state and can be
 * called in any order. The Qt parent deletes the control, so a caller that passes one must not
 * free the result.
 */
#include "ui/principale/FabriqueControles.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>

#include "ui/principale/EditMessageQt.h"

namespace kalvix {
namespace {

// List rows 16 pixels high.
class DelegueLigne16 : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width still comes from the style, which measures the item; only the height is
        // replaced, whatever the font.
        return {QStyledItemDelegate::sizeHint(option, index).width(), 16};
    }
};

}  // namespace

QLabel* CreerEtiquette(QWidget* parent, const QString& texte, int x, int y, int largeur,
                       int hauteur) {
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setGeometry(x, y, largeur, hauteur);
    return etiquette;
}

QSlider* CreerCurseur(QWidget* parent, const Curseur& c) {
    auto* curseur = new QSlider(c.orientation, parent);
    curseur->setObjectName(QString::fromLatin1(c.nom));
    curseur->setGeometry(c.place);
    // A new slider stands at 0 and the range clamps it: with a range of 5 to 20 it starts at 5
    // until a value is set.
    curseur->setRange(c.plage.min, c.plage.max);
    curseur->setSingleStep(1);
    curseur->setPageStep(c.pas);
    curseur->setTickInterval(c.graduation);
    curseur->setTickPosition(c.orientation == Qt::Horizontal ? QSlider::TicksBelow
                                                             : QSlider::TicksRight);
    return curseur;
}

EditMessageQt* CreerEdit(QWidget* parent, const char* nom, int longueurMax, QRect place,
                         const QFont& police) {
    auto* edit = new EditMessageQt(longueurMax, parent);
    edit->setObjectName(QString::fromLatin1(nom));
    edit->setGeometry(place);
    edit->setFont(police);
    return edit;
}

QPushButton* CreerBouton(QWidget* parent, const char* nom, const QString& texte, QRect place) {
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setGeometry(place);
    // In a QDialog a push button is auto-default, so Enter could press it; turned off, Enter in
    // another control does not trigger this one.
    bouton->setAutoDefault(false);
    return bouton;
}

QComboBox* CreerListe(QWidget* parent, const char* nom, QRect place) {
    auto* liste = new QComboBox(parent);
    liste->setObjectName(QString::fromLatin1(nom));
    liste->setGeometry(place);
    liste->setEditable(false);
    // The list is the delegate's parent, so the delegate is deleted with it.
    liste->setItemDelegate(new DelegueLigne16(liste));
    return liste;
}

}  // namespace kalvix
