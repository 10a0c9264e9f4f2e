/*
 * Creates the window's commands as shared QAction objects and places them in a menu bar and a
 * context menu. CreerActionsPrincipales must run first, since both menu builders use the pointers
 * it returns without testing them. Because both menus hold the same actions, a text, check mark or
 * enabled state changed on one shows in both. The recent files and the language come from
 * callbacks that fill a menu, which are copied into the connections that call them again.
 */
#include "ui/principale/MenusPrincipaux.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "ui/document/ActionsHistorique.h"

namespace kalvix {
namespace {

// The window's texts, marked where they are written.
QString Texte(const char* source) { return QCoreApplication::translate("kalvix::TForm1", source); }

// Makes an action owned by the window. An empty key sequence, the default, leaves it without a
// shortcut and out of the window's own action list.
QAction* Action(QWidget* fenetre, const char* nom, const QString& texte,
                const QKeySequence& raccourci = {}) {
    auto* action = new QAction(texte, fenetre);
    action->setObjectName(QString::fromLatin1(nom));
    if (!raccourci.isEmpty()) {
        action->setShortcut(raccourci);
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only for an action attached to a widget; attached to the window itself,
        // it does not depend on which menus exist.
        fenetre->addAction(action);
    }
    return action;
}

// A submenu filled afresh each time it opens.
void AjouterSousMenu(QMenu* menu, const char* nom, const QString& titre,
                     const RemplirMenu& remplir) {
    // The submenu itself lasts as long as its parent menu; only its entries are replaced.
    QMenu* sousMenu = menu->addMenu(titre);
    sousMenu->setObjectName(QString::fromLatin1(nom));
    // Filled now as well as at each opening, so that a filler that greys the submenu, as
    // RemplirMenuRecentes does without files, has its effect before the first opening.
    remplir(sousMenu);
    QObject::connect(sousMenu, &QMenu::aboutToShow, sousMenu, [sousMenu, remplir] {
        // clear deletes the entries the submenu owns, so no pointer to one of them may be kept
        // across openings.
        sousMenu->clear();
        remplir(sousMenu);
    });
}

}  // namespace

ActionsPrincipales CreerActionsPrincipales(QWidget* fenetre, DocumentConfiguration& document) {
    ActionsPrincipales a;
    // The context given to QT_TRANSLATE_NOOP must be the one Texte looks up, "kalvix::TForm1". The
    // macro only marks the text for extraction; under another context the translation would not be
    // found and the French source would show.
    a.ouvrir = Action(fenetre, "ActionOuvrirConfiguration",
                      Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Ouvrir une configuration...")),
                      QKeySequence(Qt::CTRL | Qt::Key_O));
    a.enregistrer =
        Action(fenetre, "ActionEnregistrerCourante",
               Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Enregistrer la configuration")),
               QKeySequence(Qt::CTRL | Qt::Key_S));
    a.enregistrerSous =
        Action(fenetre, "ActionEnregistrerConfiguration",
               Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Enregistrer la configuration sous...")),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    a.generer =
        Action(fenetre, "ActionGenerer",
               Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Générer les fichiers ASM et HEX")));
    a.purger = Action(fenetre, "ActionPurger",
                      Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "P&urger le registre et quitter")));
    a.quitter =
        Action(fenetre, "ActionQuitter", Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Quitter")));
    // Undo and redo are not made here: this object supplies both actions, and CreerBarreMenus
    // takes them from it.
    a.historique = new ActionsHistorique(document, fenetre);
    a.defauts =
        Action(fenetre, "ActionParametresDefaut",
               Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Utiliser les paramètres par défaut")));
    a.apercuFidele =
        Action(fenetre, "ActionApercuFidele",
               Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Aperçu fidèle (image de la carte)")),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    // The check mark belongs to the action, so the bar's and the context menu's entries change
    // together.
    a.apercuFidele->setCheckable(true);
    a.ecranEmule = Action(fenetre, "ActionEcranEmule",
                          Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Écran émulé de la carte...")),
                          QKeySequence(Qt::CTRL | Qt::Key_E));
    a.police = Action(
        fenetre, "ActionPoliceCarte",
        Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Police de la carte (jeu de caractères)...")));
    a.schema = Action(fenetre, "ActionSchema",
                      Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Schéma électrique")));
    // No key sequence is passed: the text after the tab added below is drawn in the shortcut
    // column but registers no key.
    a.aide = Action(fenetre, "ActionAide",
                    Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Aide de Kalvix")));
    // F1 opens the help wherever the focus is (the window's own key filter);
    // the menu only shows it.
    a.aide->setText(a.aide->text() + QStringLiteral("\tF1"));
    a.aPropos = Action(fenetre, "ActionAPropos",
                       Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "À &propos de Kalvix...")));
    return a;
}

// Builds the bar from actions already made. Both callbacks are called at once, then again at later
// openings, so they must stay callable as long as the bar lives, and so must whatever they
// capture.
QMenuBar* CreerBarreMenus(QWidget* fenetre, const ActionsPrincipales& a,
                          const RemplirMenu& recentes, const RemplirMenu& langue) {
    auto* barre = new QMenuBar(fenetre);
    barre->setObjectName(QStringLiteral("BarreMenus"));
    // Inside the window on every desktop, where the layout's place was made for it.
    barre->setNativeMenuBar(false);

    QMenu* fichier = barre->addMenu(Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Fichier")));
    fichier->setObjectName(QStringLiteral("MenuFichier"));
    fichier->addAction(a.ouvrir);
    AjouterSousMenu(fichier, "MenuRecentes",
                    Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Configurations récentes")),
                    recentes);
    fichier->addAction(a.enregistrer);
    fichier->addAction(a.enregistrerSous);
    fichier->addSeparator();
    fichier->addAction(a.generer);
    fichier->addSeparator();
    fichier->addAction(a.purger);
    fichier->addAction(a.quitter);

    QMenu* edition = barre->addMenu(Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "É&dition")));
    edition->setObjectName(QStringLiteral("MenuEdition"));
    edition->addAction(a.historique->Annuler());
    edition->addAction(a.historique->Retablir());
    edition->addSeparator();
    edition->addAction(a.defauts);

    QMenu* affichage = barre->addMenu(Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Affichage")));
    affichage->setObjectName(QStringLiteral("MenuAffichage"));
    affichage->addAction(a.apercuFidele);
    affichage->addAction(a.ecranEmule);
    affichage->addSeparator();
    // The language's submenu shows the choice of the moment: made anew at each opening.
    langue(affichage);
    // Replaces the last entry at each opening. The menu holds the faithful preview, the emulated
    // screen, a separator and the language; the fourth is taken out and the callback appends a new
    // fourth. This needs the callback to add exactly one entry and nothing to be placed after it,
    // or another entry would be removed instead.
    QObject::connect(affichage, &QMenu::aboutToShow, affichage, [affichage, langue] {
        QAction* ancien = affichage->actions().constLast();
        affichage->removeAction(ancien);
        // removeAction only detaches the entry, so its submenu must be deleted too, or one more
        // would pile up at each opening. Deletion waits for the event loop, as the menu is in the
        // middle of opening.
        if (ancien->menu() != nullptr) ancien->menu()->deleteLater();
        langue(affichage);
    });

    QMenu* carte = barre->addMenu(Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "&Carte")));
    carte->setObjectName(QStringLiteral("MenuCarte"));
    carte->addAction(a.police);
    carte->addAction(a.schema);

    QMenu* aide = barre->addMenu(Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "A&ide")));
    aide->setObjectName(QStringLiteral("MenuAide"));
    aide->addAction(a.aide);
    aide->addAction(a.aPropos);
    return barre;
}

// Each call makes a new menu owned by the window; unless the caller deletes it, it stays until the
// window goes.
QMenu* CreerMenuContexte(QWidget* fenetre, const ActionsPrincipales& a, const RemplirMenu& recentes,
                         const RemplirMenu& langue) {
    auto* menu = new QMenu(fenetre);
    menu->setObjectName(QStringLiteral("MenuFenetre"));
    menu->addAction(a.ecranEmule);
    menu->addAction(a.apercuFidele);
    menu->addAction(a.police);
    menu->addSeparator();
    menu->addAction(a.ouvrir);
    // The bar's submenu has the same object name, so a search by name from the window can find
    // either; start it from the menu wanted.
    AjouterSousMenu(menu, "MenuRecentes",
                    Texte(QT_TRANSLATE_NOOP("kalvix::TForm1", "Configurations récentes")),
                    recentes);
    menu->addAction(a.enregistrer);
    menu->addAction(a.enregistrerSous);
    menu->addSeparator();
    // Called once, with no refresh at opening as in the bar, so the entry reflects the choice at
    // the time the menu is made.
    langue(menu);
    menu->addSeparator();
    menu->addAction(a.purger);
    return menu;
}

}  // namespace kalvix
