#pragma once
// The main window's own boxes: the defaults' and the purge's questions, the
// choice to leave without saving when the settings folder cannot be used,
// and the "about" box.

#include <QString>

class QWidget;

namespace kalvix {

// True when the user applies the default values.
bool DemanderValeursParDefaut(QWidget* proprietaire);
// True when the user purges the stored settings and quits. The box names the
// folder that holds them (under $XDG_CONFIG_HOME, else ~/.config).
bool DemanderPurge(QWidget* proprietaire);
// That folder as the box shows it: "~/..." under the home folder.
QString DossierParametresAffiche();
// The error box of a save that cannot work in this run, with a second
// button to leave without saving; true when the user chose to leave.
bool ProposerQuitterSansEnregistrer(QWidget* proprietaire, const QString& erreur);
// The program's version and licence.
void MontrerAPropos(QWidget* proprietaire);

}  // namespace kalvix
