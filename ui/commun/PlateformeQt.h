#pragma once
// The desktop's side of the core's platform interfaces: Qt message boxes
// and the system beep.

#include <QPointer>
#include <QWidget>

#include "config/Bip.h"
#include "generator/Plateforme.h"

namespace kalvix {

// Modal QMessageBox with a single OK button, over `parent`.
class BoiteMessageQt : public BoiteMessage {
  public:
    explicit BoiteMessageQt(QWidget* parent = nullptr) : parent_(parent) {}
    void Afficher(std::string_view texte, std::string_view legende, IconeBoite icone) override;

  private:
    QPointer<QWidget> parent_;
};

class BipQt : public Bip {
  public:
    void Sonner() override;
};

}  // namespace kalvix
