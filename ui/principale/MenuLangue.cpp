/*
 * Builds a menu of three exclusive, checkable entries and passes the language of the one picked to
 * the callback. An empty optional stands for the desktop's language throughout.
 */
#include "ui/principale/MenuLangue.h"

#include <QAction>
#include <QActionGroup>

namespace kalvix {

MenuLangue::MenuLangue(std::optional<Langue> choix,
                       std::function<void(std::optional<Langue>)> choisir, QWidget* parent)
    : QMenu(tr("Langue"), parent) {
    setObjectName(QStringLiteral("MenuLangue"));
    auto* groupe = new QActionGroup(this);
    // Only the desktop's entry goes through tr; the language names stay the same in every
    // translation.
    const struct {
        const char* nom;
        QString texte;
        std::optional<Langue> langue;
    } elements[] = {
        {"ActionLangueBureau", tr("Langue du bureau"), std::nullopt},
        {"ActionLangueFrancais", QStringLiteral("Français"), Langue::Francais},
        {"ActionLangueAnglais", QStringLiteral("English"), Langue::Anglais},
    };
    for (const auto& element : elements) {
        QAction* action = addAction(element.texte);
        action->setObjectName(QString::fromLatin1(element.nom));
        action->setCheckable(true);
        // Two empty optionals compare equal, so with no choice the desktop's entry is the one
        // checked.
        action->setChecked(element.langue == choix);
        groupe->addAction(action);
        // triggered comes from the user's pick, not from setChecked, so building the menu calls
        // nothing.
        connect(action, &QAction::triggered, this,
                [choisir, langue = element.langue] { choisir(langue); });
    }
}

}  // namespace kalvix
