// The console's bounded tail of a script's output.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "processus/QueueSortie.h"

namespace kalvix {
namespace {

// What the queue should show: the whole output with long lines cut, then
// only its last lines within the bounds.
std::string Attendu(const std::string& tout, std::size_t lignesMax, std::size_t octetsMax,
                    std::size_t longueur) {
    std::vector<std::string> lignes{""};
    for (const char c : tout) {
        if (c == '\n') {
            lignes.emplace_back();
            continue;
        }
        if (lignes.back().size() == longueur) lignes.emplace_back();
        lignes.back() += c;
    }
    // Whole lines kept: at most lignesMax, and room left for a line being written.
    const std::size_t octetsEffectifs = std::max(octetsMax, 2 * longueur + 1);
    std::size_t debut = 0;
    auto gardes = [&] {
        std::size_t t = 0;
        for (std::size_t i = debut; i + 1 < lignes.size(); ++i) t += lignes[i].size() + 1;
        return t;
    };
    while (debut + 1 < lignes.size() &&
           (lignes.size() - debut - 1 > lignesMax || gardes() + longueur > octetsEffectifs))
        ++debut;
    std::string texte;
    for (std::size_t i = debut; i < lignes.size(); ++i)
        texte += lignes[i] + (i + 1 < lignes.size() ? "\n" : "");
    return texte;
}

TEST(QueueSortie, KeepsTheLastLinesWithinItsBoundsWhateverTheSlices) {
    std::mt19937 hasard(7);
    for (int essai = 0; essai < 200; ++essai) {
        const std::size_t lignesMax = 1 + hasard() % 6;
        const std::size_t longueur = 4 + hasard() % 5;
        const std::size_t octetsMax = longueur + 1 + hasard() % 40;
        QueueSortie queue(lignesMax, octetsMax, longueur);
        std::string tout;
        QueueSortie::Marque marque;
        std::string montre;
        for (int morceau = 0; morceau < 10; ++morceau) {
            std::string octets;
            const std::size_t n = hasard() % 20;
            for (std::size_t i = 0; i < n; ++i) octets += "ab\ncd"[hasard() % 5];
            queue.Ajouter(octets);
            tout += octets;
            // Following the queue by its marks gives what it shows.
            std::string suite;
            std::uint64_t parties = 0;
            if (queue.Depuis(marque, suite, parties)) {
                for (; parties > 0; --parties) montre.erase(0, montre.find('\n') + 1);
                montre += suite;
            } else {
                montre = queue.Corps();
            }
            marque = queue.Position();
            ASSERT_EQ(montre, queue.Corps()) << essai;
        }
        ASSERT_EQ(queue.Corps(), Attendu(tout, lignesMax, octetsMax, longueur))
            << essai << " " << lignesMax << " " << octetsMax << " " << longueur;
    }
}

TEST(QueueSortie, CountsWhatWentAndNeverCutsAUtf8Sequence) {
    QueueSortie queue(3, 1000, 5);
    queue.Ajouter("un\ndeux\ntrois\nquatre\ncinq\n");
    EXPECT_EQ(queue.LignesOubliees(), 3u);
    EXPECT_EQ(queue.OctetsOublies(), 14u);
    EXPECT_EQ(queue.Corps(), "quatr\ne\ncinq\n");

    QueueSortie accents(100, 1000, 5);
    accents.Ajouter("abcd\xC3\xA9xyz");  // "abcdé" would be six bytes
    EXPECT_EQ(accents.Corps(), "abcd\n\xC3\xA9xyz");
}

TEST(QueueSortie, AFloodStaysWithinItsBoundsAndALongLineCostsLinearTime) {
    QueueSortie queue;
    const std::string ligne(100, 'x');
    std::string paquet;
    for (int i = 0; i < 1000; ++i) paquet += ligne + "\n";
    for (int i = 0; i < 400; ++i) queue.Ajouter(paquet);  // 40 MB
    EXPECT_LE(queue.Corps().size(), QueueSortie::kOctetsMax);
    EXPECT_EQ(queue.LignesOubliees(), 400000u - QueueSortie::kLignesMax);

    // A line of 50 MB with no break, in small slices: cut into console lines.
    QueueSortie longue;
    const std::string morceau(4096, 'y');
    for (int i = 0; i < 50 * 256; ++i) longue.Ajouter(morceau);
    const std::string corps = longue.Corps();
    EXPECT_LE(corps.size(), QueueSortie::kOctetsMax);
    EXPECT_EQ(corps.find('\n'), QueueSortie::kLongueurLigneMax);
}

}  // namespace
}  // namespace kalvix
