/*
 * Creates the eight entries once, with the index as the switch position, then only rewrites their
 * texts from the parameters, so renaming leaves the selection where it is.
 */
#include "ui/emulation/SelecteurCarte.h"

#include "ui/commun/Windows1252.h"

namespace kalvix {

namespace {

// So much of the scrolling message names its position.
constexpr int kDebutMessageDefilant = 24;

}  // namespace

SelecteurCarte::SelecteurCarte(QWidget* parent) : QComboBox(parent) {
    setObjectName("ComboBoxSelecteur");
    for (int i = 0; i <= 6; ++i) addItem(QString());
    addItem(tr("7 : pas de texte (entrées en l'air)"));
    // With all three inputs open, 4 + 2 + 1 = 7.
    setCurrentIndex(7);
    setToolTip(tr("Position du sélecteur : 4 x RB7 + 2 x RB6 + RB5 (une entrée en l'air lit 1)"));
    Nommer(ParametresOsd{});
}

void SelecteurCarte::Suivre(const ParametresOsd& parametres, bool choixNouveau) {
    Nommer(parametres);
    const int32_t choix = parametres.choixMessage;
    // A choice outside the range leaves the switch where the user put it.
    if (choixNouveau && kPlageChoixMessage.Contient(choix) && currentIndex() != choix)
        setCurrentIndex(choix);
}

void SelecteurCarte::Nommer(const ParametresOsd& parametres) {
    // A 30-character message keeps its first 24, less outer spaces, plus the ellipsis; one made
    // only of spaces counts as empty.
    const auto nommer = [this](int position, const std::string& message) {
        QString texte = DepuisWindows1252(message);
        if (texte.size() > kDebutMessageDefilant)
            texte = texte.left(kDebutMessageDefilant).trimmed() + QString::fromUtf8("…");
        if (texte.trimmed().isEmpty()) texte = tr("(vide)");
        setItemText(position, tr("%1 : %2").arg(position).arg(texte));
    };
    nommer(0, parametres.messageDefilant);
    // Short message i goes to position i + 1, since 0 holds the scrolling one.
    for (std::size_t i = 0; i < kNombreMessagesCourts; ++i)
        nommer(static_cast<int>(i) + 1, parametres.messages[i]);
}

}  // namespace kalvix
