// Configuration files against the settings store: the same values as a save,
// the same record as the load, and a save that fails leaves the old file.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/FichierConfiguration.h"
#include "config/FichierValeurs.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "config/ValeursParametres.h"
#include "support/DossierTemporaire.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

TEST(FichierConfiguration, MemesValeursQuUneSauvegardeEtMemeRecordQuUnChargement) {
    DossierTemporaire dossier;
    const ParametresOsd parametres = test::ParametresEssai();
    {
        // The block ends the store's life before its file is read back.
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, parametres);
    }
    const std::string stocke = LireFichier(dossier / "Tevrane" / "Kalvix" / "valeurs.txt");
    EXPECT_EQ(LireFichierValeurs(stocke).valeurs, ValeursParametres(parametres));
    // A configuration holds no window place.
    std::vector<ValeurStockee> sansOrigine = ValeursParametres(parametres);
    // Only the two origin entries go and the others keep their order, which matters because the
    // lists are compared element by element.
    std::erase_if(sansOrigine, [](const ValeurStockee& v) {
        return v.nom == "X_origine" || v.nom == "Y_origine";
    });
    EXPECT_EQ(LireFichierValeurs(OctetsConfiguration(parametres)).valeurs, sansOrigine);

    // The store's own file opens as a configuration, with the load's result,
    // its origin read and left aside.
    ParametresOsd charge;
    {
        MagasinFichiers magasin(dossier.Chemin());
        ChargerParametres(magasin, charge, 1024, 768);
    }
    ParametresOsd depart;
    // Marker values for the starting record: if the origin stored in the file were applied, the
    // last two checks would no longer find 7 and 9.
    depart.xOrigine = 7;
    depart.yOrigine = 9;
    const ParametresOsd ouvert =
        LireConfiguration(dossier / "Tevrane" / "Kalvix" / "valeurs.txt", depart, 1024, 768);
    // The opened record keeps the origin of the starting record, so the other two records are
    // compared through AvecOrigine rather than directly.
    EXPECT_EQ(test::AvecOrigine(charge, ouvert), ouvert);
    EXPECT_EQ(test::AvecOrigine(parametres, ouvert), ouvert);
    EXPECT_EQ(ouvert.xOrigine, 7);
    EXPECT_EQ(ouvert.yOrigine, 9);
}

TEST(FichierConfiguration, EnregistrementInterrompuLaisseLAncienFichier) {
    DossierTemporaire dossier;
    const auto fichier = dossier / "club.kalvix";
    EcrireFichier(fichier, "ancien");
    for (auto etape :
         {EcrivainFichierStandard::Etape::Ouverture, EcrivainFichierStandard::Etape::SecondeMoitie,
          EcrivainFichierStandard::Etape::Remplacement}) {
        // The writer calls this function at its stages, and the throw at the chosen one stands for
        // a cut there: on opening, at the second half of the bytes, or on the replacement.
        EcrivainFichierStandard ecrivain([etape](EcrivainFichierStandard::Etape e) {
            if (e == etape) throw std::runtime_error("coupure");
        });
        try {
            EnregistrerConfiguration(ecrivain, fichier, ParametresOsd{});
            ADD_FAILURE() << "pas d'erreur";
        } catch (const ErreurConfiguration& erreur) {
            // The runtime_error from the stage must come out as an ErreurConfiguration that names
            // the file and keeps the first cause in brackets, here "(coupure)".
            EXPECT_EQ(std::string(erreur.what()),
                      "Fichier '" + fichier.string() + "' : enregistrement impossible (coupure)");
        }
        EXPECT_EQ(LireFichier(fichier), "ancien");
        // The single entry is club.kalvix itself, so an interrupted save also cleans up its
        // temporary file, whatever the stage.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()),
                                std::filesystem::directory_iterator()),
                  1);
    }
    // A writer without the stage function then saves over the same file, which shows that the
    // three failures left nothing that blocks a later save.
    EcrivainFichierStandard ecrivain;
    EnregistrerConfiguration(ecrivain, fichier, test::ParametresEssai());
    EXPECT_EQ(LireFichier(fichier), OctetsConfiguration(test::ParametresEssai()));
}

}  // namespace
}  // namespace kalvix
