#include "config/FichierPolice.h"

#include <exception>
#include <optional>
#include <variant>

#include "config/CheminLisible.h"
#include "config/FichierValeurs.h"
#include "police/TextePolice.h"

namespace kalvix {

namespace {

std::string NomFichier(const std::filesystem::path& fichier) {
    return "Fichier '" + CheminLisible(fichier) + "'";
}

}  // namespace

std::string OctetsPolice(const Police& police) {
    return EcrireFichierValeurs({{std::string(kNomValeurPolice), TextePolice(police)}},
                                "Police Kalvix");
}

Police LireFichierPolice(const std::filesystem::path& fichier) {
    const ContenuFichierValeurs contenu = LireFichierValeurs(LireOctetsConfiguration(fichier));
    for (std::size_t i = 0; i < contenu.valeurs.size(); ++i) {
        if (contenu.valeurs[i].nom != kNomValeurPolice) continue;
        const std::string ligne = NomFichier(fichier) + ", ligne " +
                                  std::to_string(contenu.lignes[i]) + " : valeur 'Police' : ";
        const auto* texte = std::get_if<std::string>(&contenu.valeurs[i].donnee);
        if (texte == nullptr)
            throw ErreurConfiguration(ligne +
                                      "type incorrect (cha\xEEne attendue, entier trouv\xE9)");
        std::string defaut;
        const std::optional<Police> police = LirePoliceQuiTient(*texte, defaut);
        if (!police) throw ErreurConfiguration(ligne + defaut);
        return *police;
    }
    std::string texte = NomFichier(fichier) + " : aucune police Kalvix";
    if (!contenu.anomalies.empty()) {
        const AnomalieFichier& premiere = contenu.anomalies.front();
        texte = NomFichier(fichier);
        if (premiere.ligne > 0) texte += ", ligne " + std::to_string(premiere.ligne);
        texte += " : " + premiere.message;
    }
    throw ErreurConfiguration(texte);
}

void EnregistrerPolice(EcrivainFichier& ecrivain, const std::filesystem::path& fichier,
                       const Police& police) {
    try {
        ecrivain.RemplacerFichier(fichier, OctetsPolice(police));
    } catch (const std::exception& erreur) {
        throw ErreurConfiguration(NomFichier(fichier) + " : enregistrement impossible (" +
                                  erreur.what() + ")");
    }
}

}  // namespace kalvix
