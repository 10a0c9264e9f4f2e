#pragma once
// What the generator needs from the desktop: a modal message box and the
// command interpreter. The program supplies real ones; tests supply stand-ins.

#include <filesystem>
#include <string_view>

namespace kalvix {

enum class IconeBoite { Information, Avertissement, Question, Erreur };

class BoiteMessage {
  public:
    virtual ~BoiteMessage() = default;
    // Modal box with a single OK button. Texts are Windows-1252 bytes.
    virtual void Afficher(std::string_view texte, std::string_view legende, IconeBoite icone) = 0;
};

class InterpreteurCommandes {
  public:
    virtual ~InterpreteurCommandes() = default;
    // Runs the script `nomScript` (for instance "asm.bat") with the command
    // interpreter, in `dossier`, and returns only when it has ended. Its exit
    // status and a failure to start it are not reported.
    virtual void ExecuterEtAttendre(const std::filesystem::path& dossier,
                                    std::string_view nomScript) = 0;
    // Whether the last run was stopped before its end (by the user or by a
    // stop signal): its outcome then counts for nothing.
    virtual bool Arrete() const { return false; }
};

}  // namespace kalvix
