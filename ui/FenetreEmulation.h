#pragma once
// The emulated board's screen: runs the assembled Kalvix.HEX of the working
// folder on an emulated PIC16F84 and shows the picture it puts on the TV.

#include <QWidget>
#include <filesystem>

namespace kalvix {

class FenetreEmulation : public QWidget {
    Q_OBJECT
public:
    explicit FenetreEmulation(std::filesystem::path dossier, QWidget* parent = nullptr);
    // Reads Kalvix.HEX again (after a successful generation) and restarts the board.
    void Recharger();

private:
    std::filesystem::path dossier_;
};

}  // namespace kalvix
