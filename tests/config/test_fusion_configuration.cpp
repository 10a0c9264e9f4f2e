// A save into a configuration file edited by hand: every line the program
// does not write stays in place, byte for byte, and only its own values
// change; the result always opens again, with the record saved.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "config/FichierConfiguration.h"
#include "config/FichierValeurs.h"
#include "config/MagasinFichiers.h"
#include "police/Police.h"
#include "support/DossierTemporaire.h"
#include "support/PolicesEssai.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

std::string Remplacer(std::string texte, std::string_view de, std::string_view par) {
    for (std::size_t place = texte.find(de); place != std::string::npos;
         place = texte.find(de, place + par.size()))
        texte.replace(place, de.size(), par);
    return texte;
}

ParametresOsd AvecHauteur(int32_t hauteur) {
    ParametresOsd parametres;
    parametres.hauteur = hauteur;
    return parametres;
}

// The record as a configuration file opened from first-run values gives it.
ParametresOsd Relu(const std::string& octets) {
    ParametresOsd relu;
    ChargerConfiguration(octets, "relu.kalvix", relu, 1024, 768);
    return relu;
}

TEST(FusionConfiguration, UneSauvegardeGardeLesLignesQuiNeSontPasAuProgramme) {
    // The program's file for the first-run record (height 2); the save
    // writes height 5.
    const std::string propre = OctetsConfiguration(ParametresOsd{});
    const std::string h2 = "\"Hauteur_lettres\"=entier:2";
    const std::string h5 = "\"Hauteur_lettres\"=entier:5";
    const std::string m6 = TexteValeur({"Message_6", ParametresOsd{}.messages[5]});
    const std::string annotee = Remplacer(
        propre, h2,
        "; salle des fetes, camera 2\n\n\"Lieu\"=\"club\"\n\"X_origine\"=entier:120\n" + h2);
    const std::string sansMessage6 = Remplacer(propre, m6 + "\n", "");
    const struct {
        const char* nom;
        std::string existant;
        std::string attendu;
    } cas[] = {
        {"fichier du programme", propre, Remplacer(propre, h2, h5)},
        {"commentaires, lignes vides, noms inconnus, origine ancienne", annotee + "\t; fin\n\n",
         Remplacer(annotee, h2, h5) + "\t; fin\n\n"},
        {"CR LF partout", Remplacer(annotee, "\n", "\r\n"),
         Remplacer(Remplacer(annotee, h2, h5), "\n", "\r\n")},
        {"fins de ligne mêlées", Remplacer(propre, h2 + "\n", h2 + "\r\n"),
         Remplacer(propre, h2 + "\n", h5 + "\r\n")},
        {"marque d'ordre des octets", "\xEF\xBB\xBF" + propre,
         "\xEF\xBB\xBF" + Remplacer(propre, h2, h5)},
        // Kept as it is when it holds the value already; else its
        // indentation and line end stay.
        {"valeur à soi écrite à la main",
         Remplacer(Remplacer(propre, h2, "   \"Hauteur_lettres\" =  entier:3"),
                   "\"Vitesse_defilement\"=entier:25", "\"Vitesse_defilement\"\t=entier:25"),
         Remplacer(Remplacer(propre, h2, "   " + h5), "\"Vitesse_defilement\"=entier:25",
                   "\"Vitesse_defilement\"\t=entier:25")},
        {"valeur absente : après la dernière du programme, avant le reste",
         Remplacer(sansMessage6, h2, h5) + "\"Lieu\"=\"club\"\r\n; fin",
         Remplacer(propre, h2, h5) + "\"Lieu\"=\"club\"\r\n; fin"},
        {"valeur absente, fichier en CR LF sans fin de ligne finale",
         Remplacer(Remplacer(sansMessage6, "\n", "\r\n"), h2, h5)
             .substr(0, Remplacer(sansMessage6, "\n", "\r\n").size() - 2),
         Remplacer(Remplacer(propre, "\n", "\r\n"), h2, h5)},
        {"aucune valeur du programme : à la fin", "KALVIX-MAGASIN 1\n; vide\n\"Lieu\"=\"club\"",
         "KALVIX-MAGASIN 1\n; vide\n\"Lieu\"=\"club\"\n" +
             Remplacer(propre, h2, h5).substr(propre.find('"'))},
        // What the reader would refuse stays, as a comment; a second line
        // of the program's own goes.
        {"lignes abîmées et doubles",
         Remplacer(propre, h2,
                   "\"Hauteur_lettres\"=entier:x\n\"Lieu\"=abc\nsans guillemets\n\"Lieu\"=\"a\"\n"
                   "\"Lieu\"=\"b\"\n" +
                       h2),
         Remplacer(propre, h2,
                   h5 + "\n; \"Lieu\"=abc\n; sans guillemets\n\"Lieu\"=\"a\"\n; \"Lieu\"=\"b\"")},
        // Not a values file of this version: the program's own file.
        {"fichier étranger", "ancien\n; garde\n", Remplacer(propre, h2, h5)},
        {"autre version", Remplacer(annotee, "KALVIX-MAGASIN 1", "KALVIX-MAGASIN 2"),
         Remplacer(propre, h2, h5)},
        {"rien", "", Remplacer(propre, h2, h5)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string ecrit = OctetsConfiguration(AvecHauteur(5), c.existant);
        EXPECT_EQ(ecrit, c.attendu);
        EXPECT_TRUE(LireFichierValeurs(ecrit).anomalies.empty());
        EXPECT_EQ(Relu(ecrit), AvecHauteur(5));
    }
}

// Whatever a hand made of the lines, the file written opens again with the
// record saved, and keeps every comment line it had.
TEST(FusionConfiguration, DesLignesQuelconquesDonnentToujoursUnFichierQuiSOuvre) {
    const std::string morceaux[] = {
        "; un commentaire",
        "",
        "  \t",
        "\"Lieu\"=\"club\"",
        "\"Lieu\"=entier:3",
        "\"Hauteur_lettres\"=\"deux\"",
        "\"Hauteur_lettres\"=entier:9",
        "\"Message_1\"=entier:1",
        "\"Police\"=\"abime\"",
        "\"X_origine\"=entier:12",
        "sans guillemets",
        "\"ouvert=1",
        "\"Message_2\"=\"\\q\"",
        "\r",
        "\"Choix_message\"=entier:99999999999",
        std::string("\"Nul\"=\"a\0b\"", 12),
    };
    const std::string fins[] = {"\n", "\r\n", "\r\r\n"};
    ParametresOsd visage = test::ParametresEssai();
    visage.police = test::PoliceVisage();
    const ParametresOsd configurations[] = {ParametresOsd{}, visage};
    std::mt19937 hasard(25);
    for (int essai = 0; essai < 400; ++essai) {
        std::string existant = "KALVIX-MAGASIN 1" + fins[hasard() % 2];
        std::size_t commentaires = 0;
        for (std::size_t n = hasard() % 12; n > 0; --n) {
            const std::string& morceau = morceaux[hasard() % std::size(morceaux)];
            commentaires += morceau.starts_with(';');
            existant += morceau + (n == 1 && hasard() % 2 ? "" : fins[hasard() % 3]);
        }
        const ParametresOsd& parametres = configurations[essai % 2];
        const std::string ecrit = OctetsConfiguration(parametres, existant);
        SCOPED_TRACE(::testing::PrintToString(existant));
        ASSERT_TRUE(LireFichierValeurs(ecrit).anomalies.empty());
        ParametresOsd relu;
        ChargerConfiguration(ecrit, "relu.kalvix", relu, 1024, 768);
        EXPECT_EQ(test::AvecOrigine(parametres, relu), relu);
        std::size_t gardes = 0;
        for (std::size_t place = ecrit.find("; un commentaire"); place != std::string::npos;
             place = ecrit.find("; un commentaire", place + 1))
            ++gardes;
        EXPECT_EQ(gardes, commentaires);
    }
}

// The font's value is the program's: written where it was, and gone with
// the built-in font.
TEST(FusionConfiguration, LaPoliceSuitLaConfiguration) {
    ParametresOsd essai = test::ParametresEssai();
    essai.police = test::PoliceVisage();
    ASSERT_FALSE(EstPoliceIntegree(essai.police));
    ParametresOsd integree = essai;
    integree.police = PoliceIntegree();
    const std::string avecPolice = OctetsConfiguration(essai) + "; fin\n";
    const std::string sansPolice = OctetsConfiguration(integree) + "; fin\n";
    EXPECT_EQ(OctetsConfiguration(integree, avecPolice), sansPolice);
    EXPECT_EQ(OctetsConfiguration(essai, sansPolice), avecPolice);
    EXPECT_EQ(Relu(OctetsConfiguration(essai, sansPolice)).police, essai.police);
}

// Into a file of its own making, a save writes what it always wrote.
TEST(FusionConfiguration, UnFichierDuProgrammeRedevientCeQuIlEcrit) {
    ParametresOsd visage = test::ParametresEssai();
    visage.police = test::PoliceVisage();
    const ParametresOsd configurations[] = {ParametresOsd{}, test::ParametresEssai(), visage,
                                            AvecHauteur(7)};
    for (const ParametresOsd& avant : configurations)
        for (const ParametresOsd& apres : configurations)
            EXPECT_EQ(OctetsConfiguration(apres, OctetsConfiguration(avant)),
                      OctetsConfiguration(apres));
}

TEST(FusionConfiguration, EnregistrerEcritLeFichierFusionneEtLeRend) {
    test::DossierTemporaire dossier;
    const auto fichier = dossier / "club.kalvix";
    const std::string existant = "KALVIX-MAGASIN 1\r\n; a la main\r\n\"Lieu\"=\"club\"\r\n";
    EcrivainFichierStandard ecrivain;
    const std::string ecrit = EnregistrerConfiguration(ecrivain, fichier, AvecHauteur(4), existant);
    EXPECT_EQ(test::LireFichier(fichier), ecrit);
    EXPECT_TRUE(ecrit.starts_with(existant));
    EXPECT_EQ(Relu(ecrit), AvecHauteur(4));
}

// What a save finds on the disk, against what was read or written.
TEST(FusionConfiguration, LeFichierSurLeDisqueComparéAuContenuConnu) {
    test::DossierTemporaire dossier;
    const auto fichier = dossier / "club.kalvix";
    EXPECT_EQ(LireSurDisque(fichier).etat, FichierSurDisque::Etat::Absent);
    EXPECT_FALSE(LireSurDisque(fichier).DiffereDe("connu"));  // gone: nothing to lose
    test::EcrireFichier(fichier, "connu");
    EXPECT_FALSE(LireSurDisque(fichier).DiffereDe("connu"));
    EXPECT_TRUE(LireSurDisque(fichier).DiffereDe(std::nullopt));
    // Same size, same time to the second: the content tells.
    const auto quand = std::filesystem::last_write_time(fichier);
    test::EcrireFichier(fichier, "CONNU");
    std::filesystem::last_write_time(fichier, quand);
    EXPECT_TRUE(LireSurDisque(fichier).DiffereDe("connu"));
    // Too large to be read: changed, and nothing written over it unasked.
    std::filesystem::resize_file(fichier, kTailleMaxFichierValeurs + 1);
    EXPECT_EQ(LireSurDisque(fichier).etat, FichierSurDisque::Etat::Illisible);
    EXPECT_TRUE(LireSurDisque(fichier).DiffereDe("connu"));
    // A folder or a pipe in its place holds no text to lose; never waited on.
    std::filesystem::remove(fichier);
    std::filesystem::create_directory(fichier);
    EXPECT_EQ(LireSurDisque(fichier).etat, FichierSurDisque::Etat::PasOrdinaire);
    EXPECT_FALSE(LireSurDisque(fichier).DiffereDe("connu"));
    std::filesystem::remove(fichier);
    ASSERT_EQ(mkfifo(fichier.c_str(), 0600), 0);
    EXPECT_EQ(LireSurDisque(fichier).etat, FichierSurDisque::Etat::PasOrdinaire);
}

}  // namespace
}  // namespace kalvix
