// A real stop signal while the start's boxes wait for the user: each one
// closes as its close box would, those that open afterwards too, and the
// window then closes on the signal once the start is over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <optional>

#include "processus/SignauxArret.h"
#include "ui/commun/ArretSurSignal.h"
#include "ui/commun/BoiteErreur.h"
#include "ui/principale/QuestionReprise.h"

namespace kalvix {
namespace {

TEST(ArretDemarrage, UnSignalFermeLesBoitesDuDemarragePuisLaFenetre) {
    std::optional<ArretSurSignal::Demarrage> demarrage(std::in_place);
    QWidget fenetre;
    bool avantFermeture = false;
    auto* arret = new ArretSurSignal(&fenetre, [&] { avantFermeture = true; });

    // Sent while the question is open, from its own event loop.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    // Closed as by its close box: the answer is the Escape one, "Reprendre",
    // so unsaved changes go on to the recovery copy.
    EXPECT_TRUE(DemanderReprise(nullptr, QStringLiteral("club.kalvix")));
    // A box that opens after the signal closes too (this call returns).
    AfficherBoiteErreur(nullptr, QStringLiteral("Titre"), QStringLiteral("Erreur"));
    QMessageBox question(QMessageBox::Question, QStringLiteral("Titre"), QStringLiteral("?"));
    question.addButton(QStringLiteral("Un"), QMessageBox::AcceptRole);
    question.addButton(QStringLiteral("Deux"), QMessageBox::AcceptRole);
    question.exec();  // no Escape answer: rejected
    EXPECT_EQ(question.clickedButton(), nullptr);

    // Meanwhile the window was left alone; the signal waited for the start's end.
    EXPECT_FALSE(avantFermeture);
    EXPECT_EQ(SignalArretEnAttente(), SignalArret::Fin);
    demarrage.reset();
    fenetre.show();
    EXPECT_TRUE(arret->TraiterEnAttente());
    EXPECT_TRUE(avantFermeture);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(SignalArretEnAttente(), SignalArret::Aucun);

    // Without a signal, the start leaves the window as it is.
    QWidget autre;
    auto* sansSignal = new ArretSurSignal(&autre);
    autre.show();
    EXPECT_FALSE(sansSignal->TraiterEnAttente());
    EXPECT_TRUE(autre.isVisible());
}

}  // namespace
}  // namespace kalvix
