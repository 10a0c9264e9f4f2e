#pragma once
// The schematic window: shows the board's schematic and copies it to the
// clipboard. Created hidden at start-up, shown modally by the main window;
// every close only hides it, so that it keeps its place for the next showing.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvix {

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Image1;
    QPushButton* BoutonCopierSchema;
    QPushButton* BoutonFermerSchema;
    QLineEdit* Edit1;

    // The title, after its leading blank, names the board's designer.
    static QString Titre();
    // The text of the information box that follows a copy.
    static QString TexteCopie();

  public slots:
    void BoutonCopierSchemaClick();
    void BoutonFermerSchemaClick();

  protected:
    void showEvent(QShowEvent* evenement) override;

  private:
    bool dejaPlace_ = false;
};

}  // namespace kalvix
