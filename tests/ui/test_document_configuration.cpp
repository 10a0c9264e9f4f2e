// The configuration being edited, without any window: its history (steps,
// merging, names), whether it differs from its file, and what it announces.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <random>
#include <vector>

#include "config/FichierConfiguration.h"
#include "ui/document/DocumentConfiguration.h"

namespace kalvix {
namespace {

TEST(DocumentConfiguration, ChaqueReglageEstUnPasNommeQueLAnnulationDefait) {
    DocumentConfiguration document;
    const ParametresOsd depart = document.Parametres();
    QSignalSpy modifie(&document, &DocumentConfiguration::modifie);

    document.FixerValeur(kChampHauteur, 5);
    document.FixerMessage(3, "ABC");
    document.FixerValeur(kChampChoixMessage, 2);
    ASSERT_EQ(modifie.size(), 3);
    EXPECT_EQ(modifie[0][0].value<Champs>(), kChampHauteur);
    EXPECT_EQ(modifie[1][0].value<Champs>(), ChampMessage(3));
    EXPECT_EQ(document.Historique().count(), 3);
    EXPECT_EQ(document.Historique().undoText(), QStringLiteral("choix du message affiché"));

    // A value equal to the current one is no step and announces nothing.
    document.FixerValeur(kChampChoixMessage, 2);
    EXPECT_EQ(document.Historique().count(), 3);
    EXPECT_EQ(modifie.size(), 3);

    document.Annuler();
    EXPECT_EQ(document.Parametres().choixMessage, depart.choixMessage);
    EXPECT_EQ(document.Historique().undoText(), QStringLiteral("message 3"));
    document.Annuler();
    document.Annuler();
    EXPECT_EQ(document.Parametres(), depart);
    EXPECT_FALSE(document.PeutAnnuler());
    document.Retablir();
    EXPECT_EQ(document.Parametres().hauteur, 5);
}

TEST(DocumentConfiguration, LesSuitesDuMemeGesteFusionnentJusquAuScellement) {
    DocumentConfiguration document;
    // A slider run: one step, whatever its length.
    for (int v = 20; v <= 60; ++v) document.FixerValeur(kChampPosVert, v);
    EXPECT_EQ(document.Historique().count(), 1);
    // Another slider: a step of its own.
    document.FixerValeur(kChampPosHor, 20);
    EXPECT_EQ(document.Historique().count(), 2);
    // Back on the first slider after the other: a new step.
    document.FixerValeur(kChampPosVert, 70);
    EXPECT_EQ(document.Historique().count(), 3);
    // Sealed (the mouse released): the next move of the same slider is new.
    document.Sceller();
    document.FixerValeur(kChampPosVert, 71);
    EXPECT_EQ(document.Historique().count(), 4);
    // A drag on the preview.
    document.Sceller();
    for (int v = 30; v < 40; ++v) document.FixerPositions(v, v / 2);
    EXPECT_EQ(document.Historique().count(), 5);
    EXPECT_EQ(document.Historique().undoText(), QStringLiteral("déplacer le texte"));
    document.Annuler();
    EXPECT_EQ(document.Parametres().posVert, 71);
}

TEST(DocumentConfiguration, UnMotTapeEstUnPas) {
    DocumentConfiguration document;
    std::string texte;
    for (char c : std::string("BON JOUR")) {
        texte += c;
        document.FixerMessage(0, texte);
    }
    // "BON " then "JOUR".
    EXPECT_EQ(document.Historique().count(), 2);
    document.Annuler();
    EXPECT_EQ(document.Parametres().messageDefilant, "BON ");
    document.Annuler();
    EXPECT_EQ(document.Parametres().messageDefilant, kMessageDefilantInitial);
}

TEST(DocumentConfiguration, UnGesteRevenuAuDepartQuitteLHistorique) {
    DocumentConfiguration document;
    const int32_t depart = document.Parametres().hauteur;
    document.FixerValeur(kChampHauteur, depart + 1);
    document.FixerValeur(kChampHauteur, depart);
    EXPECT_EQ(document.Historique().count(), 0);
    EXPECT_FALSE(document.PeutAnnuler());
}

TEST(DocumentConfiguration, ModifieeParValeurEtHistoireNeuveALOuverture) {
    DocumentConfiguration document;
    QSignalSpy etat(&document, &DocumentConfiguration::etatFichierChange);
    EXPECT_FALSE(document.Modifiee());
    document.FixerValeur(kChampVitesseDef, 40);
    EXPECT_TRUE(document.Modifiee());
    EXPECT_EQ(etat.size(), 1);
    // Saved: the file holds it; undone: differs from the file again.
    document.Enregistree("club.kalvix");
    EXPECT_FALSE(document.Modifiee());
    EXPECT_EQ(document.Fichier(), std::filesystem::path("club.kalvix"));
    document.Annuler();
    EXPECT_TRUE(document.Modifiee());
    document.Retablir();
    EXPECT_FALSE(document.Modifiee());

    // Opened: a fresh history, the file's content as reference; the origin
    // of a record is never the document's.
    ParametresOsd ouverte;
    ouverte.hauteur = 7;
    ouverte.xOrigine = 300;
    document.Remplacer(ouverte, "autre.kalvix");
    EXPECT_FALSE(document.PeutAnnuler());
    EXPECT_FALSE(document.Modifiee());
    EXPECT_EQ(document.Parametres().xOrigine, 0);
    EXPECT_TRUE(document.Contient(ouverte));

    // A recovered configuration: the file's as reference, the edits on top.
    ParametresOsd recuperee = ouverte;
    recuperee.hauteur = 3;
    document.Remplacer(recuperee, "autre.kalvix", ouverte);
    EXPECT_TRUE(document.Modifiee());
}

// Random edits of every kind through the setters: undoing them all gives
// back the start's file text byte for byte, redoing them all the end's.
TEST(DocumentConfiguration, AnnulerToutPuisRetablirToutRedonneLesMemesOctets) {
    std::mt19937 aleatoire(24);
    const auto entre = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(aleatoire);
    };
    for (int sequence = 0; sequence < 500; ++sequence) {
        DocumentConfiguration document;
        const std::string depart = OctetsConfiguration(document.Parametres());
        const int nombre = entre(1, 40);
        for (int i = 0; i < nombre; ++i) {
            switch (entre(0, 8)) {
                case 0:
                    document.FixerValeur(kChampPosVert,
                                         entre(kPlagePosVert.min, kPlagePosVert.max));
                    break;
                case 1:
                    document.FixerValeur(kChampPosHor, entre(kPlagePosHor.min, kPlagePosHor.max));
                    break;
                case 2:
                    document.FixerValeur(kChampHauteur,
                                         entre(kPlageHauteur.min, kPlageHauteur.max));
                    break;
                case 3:
                    document.FixerValeur(kChampVitesseDef,
                                         entre(kPlageVitesseDef.min, kPlageVitesseDef.max));
                    break;
                case 4:
                    document.FixerValeur(kChampChoixMessage, entre(0, 7));
                    break;
                case 5: {
                    const auto indice = std::size_t(entre(0, 6));
                    std::string texte = TexteMessage(document.Parametres(), indice);
                    if (!texte.empty() && entre(0, 2) == 0)
                        texte.pop_back();
                    else
                        texte += "AB Z/"[entre(0, 4)];
                    document.FixerMessage(indice, texte);
                    break;
                }
                case 6:
                    document.FixerPositions(entre(kPlagePosVert.min, kPlagePosVert.max),
                                            entre(kPlagePosHor.min, kPlagePosHor.max));
                    break;
                case 7: {
                    Police police = document.PoliceCarte();
                    police.glyphes[std::size_t(entre(0, kNombreGlyphes - 1))]
                                  [std::size_t(entre(0, kLignesParGlyphe - 1))] =
                        uint8_t(entre(0, 0x1F));
                    document.FixerPolice(
                        police, QStringLiteral("trait"),
                        entre(0, 1) ? TypeFusion::TraitPolice : TypeFusion::Aucune);
                    break;
                }
                case 8:
                    if (entre(0, 3) == 0) document.AppliquerDefauts();
                    document.Sceller();
                    break;
            }
            // Undo and redo in between must not disturb the end.
            if (entre(0, 9) == 0 && document.PeutAnnuler()) {
                document.Annuler();
                document.Retablir();
            }
        }
        const std::string fin = OctetsConfiguration(document.Parametres());
        while (document.PeutAnnuler()) document.Annuler();
        ASSERT_EQ(OctetsConfiguration(document.Parametres()), depart) << "sequence " << sequence;
        while (document.PeutRetablir()) document.Retablir();
        ASSERT_EQ(OctetsConfiguration(document.Parametres()), fin) << "sequence " << sequence;
    }
}

}  // namespace
}  // namespace kalvix
