#pragma once
// The command interpreter of this system as the generator sees it:
// "/bin/sh <script>" in the folder, run by the process runner. With a folder
// of "." (or empty) the child inherits the working folder as it is, without
// its name ever being spelt out.
//
//   OptionsExecution options;
//   options.arreterSurSignal = true;
//   InterpreteurSysteme interpreteur(options);
//   GenererFichiers(parametres, boite, interpreteur, dossier);
//   interpreteur.Dernier().statut...

#include <filesystem>
#include <string_view>
#include <utility>

#include "generator/Plateforme.h"
#include "processus/ExecuteurPosix.h"

namespace kalvix {

class InterpreteurSysteme : public InterpreteurCommandes {
  public:
    InterpreteurSysteme() = default;
    explicit InterpreteurSysteme(OptionsExecution options) : options_(std::move(options)) {}

    void ExecuterEtAttendre(const std::filesystem::path& dossier,
                            std::string_view nomScript) override;
    bool Arrete() const override { return dernier_.abandonne; }

    const ResultatExecution& Dernier() const { return dernier_; }

  private:
    OptionsExecution options_;
    ResultatExecution dernier_;
};

}  // namespace kalvix
