// A key held by TransactionCle on the real file store: committed, its
// values are on disk; left by an exception before the commit, the stored
// file is byte for byte what it was and the key is released.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "config/MagasinFichiers.h"
#include "config/TransactionCle.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

using test::DossierTemporaire;
using test::LireFichier;

constexpr const char* kCle = "Software\\Tevrane\\Kalvix";

TEST(TransactionCle, ValiderKeepsTheValuesOnDisk) {
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    {
        TransactionCle cle(magasin, kCle, true);
        ASSERT_TRUE(cle.Ouverte());
        magasin.EcrireEntier("X_origine", 12);
        magasin.EcrireChaine("Message_1", "ABC");
        cle.Valider();
        EXPECT_FALSE(magasin.ValeurExiste("X_origine"));  // released
    }

    MagasinFichiers autre(dossier.Chemin());
    const TransactionCle lecture(autre, kCle, false);
    ASSERT_TRUE(lecture.Ouverte());
    EXPECT_EQ(autre.LireEntier("X_origine"), 12);
    EXPECT_EQ(autre.LireChaine("Message_1"), "ABC");
}

TEST(TransactionCle, AnExceptionBeforeValiderLeavesTheStoredFileAsItWas) {
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    {
        TransactionCle cle(magasin, kCle, true);
        magasin.EcrireEntier("X_origine", 12);
        cle.Valider();
    }
    const auto fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    const std::string avant = LireFichier(fichier);
    ASSERT_NE(avant.find("X_origine"), std::string::npos);

    EXPECT_THROW(
        {
            TransactionCle cle(magasin, kCle, true);
            magasin.EcrireEntier("X_origine", -7);
            magasin.SupprimerValeur("X_origine");
            magasin.EcrireChaine("Message_1", "XYZ");
            throw std::runtime_error("interrupted save");
        },
        std::runtime_error);
    EXPECT_FALSE(magasin.ValeurExiste("Message_1"));  // released, nothing kept in memory
    EXPECT_EQ(LireFichier(fichier), avant);

    // The next commit starts from what is stored, not from the dropped writes.
    {
        TransactionCle cle(magasin, kCle, true);
        magasin.EcrireEntier("Y_origine", 3);
        cle.Valider();
    }
    const TransactionCle lecture(magasin, kCle, false);
    EXPECT_EQ(magasin.LireEntier("X_origine"), 12);
    EXPECT_FALSE(magasin.ValeurExiste("Message_1"));
}

}  // namespace
}  // namespace kalvix
