#include "ui/emulation/ZoneAvertissements.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kalvix {

namespace {

constexpr int kLignesVisibles = 4;

}  // namespace

ZoneAvertissements::ZoneAvertissements(QWidget* parent) : QScrollArea(parent) {
    setObjectName("ZoneAvertissements");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only when the lines do not fit: an empty area shows nothing at all.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* contenu = new QWidget(this);
    fichier_ = new QLabel(contenu);
    fichier_->setObjectName("LabelFichierPerime");
    fichier_->setWordWrap(true);
    fichier_->setStyleSheet("color: #b00000;");
    avertissements_ = new QLabel(contenu);
    avertissements_->setObjectName("LabelAvertissements");
    avertissements_->setWordWrap(true);
    avertissements_->setStyleSheet("color: #b35c00;");
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(0, 0, 0, 0);
    // Line under line, with no gap: the area's height holds whole lines.
    colonne->setSpacing(0);
    colonne->addWidget(fichier_);
    colonne->addWidget(avertissements_);
    colonne->addStretch(1);
    setWidget(contenu);
    // Each label's text may fill a little more than its lines' spacing (the
    // last line's leading): the area keeps a margin of one line's descent.
    setFixedHeight(fontMetrics().lineSpacing() * kLignesVisibles + fontMetrics().descent() + 2);
    Rafraichir();
}

void ZoneAvertissements::FixerAvertissements(const QString& texte) {
    avertissements_->setText(texte);
    Rafraichir();
}

void ZoneAvertissements::FixerMessageFichier(const QString& texte) {
    fichier_->setText(texte);
    Rafraichir();
}

QString ZoneAvertissements::MessageFichier() const { return fichier_->text(); }

void ZoneAvertissements::Rafraichir() {
    fichier_->setVisible(!fichier_->text().isEmpty());
    avertissements_->setVisible(!avertissements_->text().isEmpty());
}

}  // namespace kalvix
