#pragma once
// What the main window watches in every event of the program, installed on
// the application as long as it lives:
// - a press, a release or a focus leaving one of the window's controls ends
//   the document's step under way (the next edit is a step of its own);
// - Left and Right on the vertical slider move the text up and down, as Up
//   and Down do;
// - F1 from any of the window's controls, its list's drop-down included,
//   opens the help.

#include <QObject>
#include <functional>

class QComboBox;
class QSlider;
class QWidget;

namespace kalvix {

class DocumentConfiguration;

class FiltreFenetrePrincipale : public QObject {
    Q_OBJECT
  public:
    FiltreFenetrePrincipale(QWidget* fenetre, DocumentConfiguration& document, QSlider* posVert,
                            QComboBox* liste, std::function<void()> aide);
    ~FiltreFenetrePrincipale() override;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QWidget* fenetre_;
    DocumentConfiguration& document_;
    QSlider* posVert_;
    QComboBox* liste_;
    std::function<void()> aide_;
};

}  // namespace kalvix
