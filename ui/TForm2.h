#pragma once
// The schematic window: shows the board's schematic and copies it to the
// clipboard. Created hidden at start-up, shown modally by the main window.

#include <QDialog>

namespace kalvix {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

}  // namespace kalvix
