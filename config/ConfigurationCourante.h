#pragma once
// The configuration file the main window works on: its name, the record as
// it was last opened or saved (to tell whether the window holds changes not
// yet in it), and the short list of files opened or saved lately.
//
//   ConfigurationCourante courante;
//   courante.Depart(recordAtStart);            // no file yet
//   courante.Ouverte("club.kalvix", record);   // after an open or a save
//   if (courante.Modifiee(windowRecord)) ...   // ask before discarding

#include <filesystem>
#include <vector>

#include "config/ConfigurationsRecentes.h"
#include "config/ParametresOsd.h"

namespace kalvix {

class ConfigurationCourante {
  public:
    // The record the window started with, before any file: the changes to
    // it are changes too, though they have no file to go to yet.
    void Depart(const ParametresOsd& parametres);
    // `fichier` was just opened or saved and holds `parametres`: it becomes
    // the current file and heads the list of recent files.
    void Ouverte(const std::filesystem::path& fichier, const ParametresOsd& parametres);

    // Empty while no file was opened or saved.
    const std::filesystem::path& Fichier() const { return fichier_; }
    // Whether `parametres` differ from the file's (or the start's) record;
    // the window's place plays no part.
    bool Modifiee(const ParametresOsd& parametres) const;

    // Newest first, at most kNombreConfigurationsRecentes, no name twice.
    const std::vector<std::filesystem::path>& Recentes() const { return recentes_; }
    void FixerRecentes(std::vector<std::filesystem::path> recentes);

  private:
    std::filesystem::path fichier_;
    ParametresOsd reference_;
    std::vector<std::filesystem::path> recentes_;
};

}  // namespace kalvix
