#include "ui/FenetreEmulation.h"

#include <utility>

namespace kalvix {

FenetreEmulation::FenetreEmulation(std::filesystem::path dossier, QWidget* parent)
    : QWidget(parent, Qt::Window), dossier_(std::move(dossier)) {}

void FenetreEmulation::Recharger() {}

}  // namespace kalvix
