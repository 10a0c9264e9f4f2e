#pragma once
// The desktop's side of the core's platform interfaces: Qt message boxes,
// the command interpreter (/bin/sh) and the system beep.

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

// Runs "/bin/sh <script>" in the given folder with the caller's environment
// and inherited standard channels, and waits for it to end, however long it
// takes. Nothing typed by the user ever reaches the command line.
class InterpreteurCommandesQt : public InterpreteurCommandes {
  public:
    void ExecuterEtAttendre(const std::filesystem::path& dossier,
                            std::string_view nomScript) override;
};

class BipQt : public Bip {
  public:
    void Sonner() override;
};

}  // namespace kalvix
