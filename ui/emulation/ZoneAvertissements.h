#pragma once
// Under the emulated screen: what is wrong with what it shows, in an area of
// fixed height (four whole lines) that scrolls when the lines do not fit,
// with no scroll bar when they do, so that the picture above never moves.
// First, in red, whether the Kalvix.HEX shown is not the configuration
// being edited; then the visibility warnings, in orange.

#include <QScrollArea>
#include <QString>

class QLabel;

namespace kalvix {

class ZoneAvertissements : public QScrollArea {
  public:
    explicit ZoneAvertissements(QWidget* parent);

    void FixerAvertissements(const QString& texte);
    // Empty: nothing to say about the file.
    void FixerMessageFichier(const QString& texte);
    QString MessageFichier() const;

  private:
    void Rafraichir();

    QLabel* fichier_ = nullptr;
    QLabel* avertissements_ = nullptr;
};

}  // namespace kalvix
