#pragma once
// The main window's commands as actions, made once, and the menus that
// place them: the menu bar (Fichier, Édition, Affichage, Carte, Aide) and
// the window's own context menu. The window connects what they do.
//
// Mnemonics: the menu bar takes Alt+F, Alt+D, Alt+A, Alt+C and Alt+I, none of
// the window's buttons' letters (Q, G, S, U).

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kalvix {

class ActionsHistorique;
class DocumentConfiguration;

struct ActionsPrincipales {
    QAction* ouvrir = nullptr;
    QAction* enregistrer = nullptr;
    QAction* enregistrerSous = nullptr;
    QAction* generer = nullptr;
    QAction* purger = nullptr;
    QAction* quitter = nullptr;
    ActionsHistorique* historique = nullptr;
    QAction* defauts = nullptr;
    QAction* apercuFidele = nullptr;
    QAction* ecranEmule = nullptr;
    QAction* police = nullptr;
    QAction* schema = nullptr;
    QAction* aide = nullptr;
    QAction* aPropos = nullptr;
};

// The actions, owned by `fenetre`; those with a shortcut are the window's,
// so that the shortcut works without a menu open.
ActionsPrincipales CreerActionsPrincipales(QWidget* fenetre, DocumentConfiguration& document);

// Fills a menu made afresh at each opening (the recent files, the language).
using RemplirMenu = std::function<void(QMenu*)>;

QMenuBar* CreerBarreMenus(QWidget* fenetre, const ActionsPrincipales& actions,
                          const RemplirMenu& recentes, const RemplirMenu& langue);

// The window's context menu: the emulated screen, the faithful preview, the
// font, the configuration files, the language and the purge.
QMenu* CreerMenuContexte(QWidget* fenetre, const ActionsPrincipales& actions,
                         const RemplirMenu& recentes, const RemplirMenu& langue);

}  // namespace kalvix
