#include "police/Empaquetage.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

#include "langue/Catalogue.h"

namespace kalvix {

namespace {

constexpr int kN = kLignesParGlyphe;

// The exact search's effort, in assignments solved (about 0.1 ms each).
constexpr int kNoeudsRechercheExacte = 2000;

// The longest k < 7 for which the last k rows of `a` are the first k of `b`.
int Recouvrement(const RangeesGlyphe& a, const RangeesGlyphe& b) {
    for (int k = kN - 1; k > 0; --k) {
        if (std::equal(a.end() - k, a.end(), b.begin())) return k;
    }
    return 0;
}

// The distinct glyphs (identical glyphs share one place) and their overlaps.
struct Graphe {
    std::vector<RangeesGlyphe> glyphes;
    std::vector<std::vector<int>> recouvrement;

    explicit Graphe(const Police& police) {
        for (const RangeesGlyphe& g : police.glyphes) {
            if (std::find(glyphes.begin(), glyphes.end(), g) == glyphes.end()) glyphes.push_back(g);
        }
        const std::size_t n = glyphes.size();
        recouvrement.assign(n, std::vector<int>(n, 0));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (i != j) recouvrement[i][j] = Recouvrement(glyphes[i], glyphes[j]);
    }

    int Gain(const std::vector<int>& ordre) const {
        int gain = 0;
        for (std::size_t i = 1; i < ordre.size(); ++i)
            gain += recouvrement[static_cast<std::size_t>(ordre[i - 1])]
                                [static_cast<std::size_t>(ordre[i])];
        return gain;
    }
    int R(int a, int b) const {
        if (a < 0 || b < 0) return 0;
        return recouvrement[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }
};

// Greedy merge: the largest overlaps first, each glyph with at most one
// successor and one predecessor, no cycle; the chains then end to end.
std::vector<int> OrdreGlouton(const Graphe& graphe) {
    const int n = static_cast<int>(graphe.glyphes.size());
    std::vector<int> suivant(static_cast<std::size_t>(n), -1);
    std::vector<int> precedent(static_cast<std::size_t>(n), -1);
    auto tete = [&](int i) {
        while (precedent[static_cast<std::size_t>(i)] >= 0)
            i = precedent[static_cast<std::size_t>(i)];
        return i;
    };
    for (int k = kN - 1; k > 0; --k) {
        for (int i = 0; i < n; ++i) {
            if (suivant[static_cast<std::size_t>(i)] >= 0) continue;
            for (int j = 0; j < n; ++j) {
                if (i == j || precedent[static_cast<std::size_t>(j)] >= 0 || graphe.R(i, j) != k)
                    continue;
                if (tete(i) == j) continue;  // would close a cycle
                suivant[static_cast<std::size_t>(i)] = j;
                precedent[static_cast<std::size_t>(j)] = i;
                break;
            }
        }
    }
    std::vector<int> ordre;
    for (int i = 0; i < n; ++i) {
        if (precedent[static_cast<std::size_t>(i)] >= 0) continue;
        for (int j = i; j >= 0; j = suivant[static_cast<std::size_t>(j)]) ordre.push_back(j);
    }
    return ordre;
}

// Moves a run of 1 to 3 glyphs to any other place while that gains rows.
void RechercheLocale(const Graphe& graphe, std::vector<int>& ordre) {
    const int n = static_cast<int>(ordre.size());
    auto at = [&](int p) { return p >= 0 && p < n ? ordre[static_cast<std::size_t>(p)] : -1; };
    bool ameliore = true;
    for (int tour = 0; ameliore && tour < 100; ++tour) {
        ameliore = false;
        for (int longueur = 1; longueur <= 3 && !ameliore; ++longueur) {
            for (int debut = 0; debut + longueur <= n && !ameliore; ++debut) {
                const int fin = debut + longueur - 1;
                const int a = at(debut - 1), premier = at(debut), dernier = at(fin),
                          b = at(fin + 1);
                // What taking the run out loses, and what joining a to b gains.
                const int retrait = graphe.R(a, premier) + graphe.R(dernier, b) - graphe.R(a, b);
                // Place it between positions p-1 and p of the order without it.
                for (int p = 0; p <= n - longueur; ++p) {
                    if (p == debut) continue;
                    auto sans = [&](int q) { return at(q < debut ? q : q + longueur); };
                    const int x = sans(p - 1), y = sans(p);
                    const int ajout = graphe.R(x, premier) + graphe.R(dernier, y) - graphe.R(x, y);
                    if (ajout > retrait) {
                        std::vector<int> run(ordre.begin() + debut, ordre.begin() + fin + 1);
                        ordre.erase(ordre.begin() + debut, ordre.begin() + fin + 1);
                        ordre.insert(ordre.begin() + p, run.begin(), run.end());
                        ameliore = true;
                        break;
                    }
                }
            }
        }
    }
}

// The order of the built-in table, for the distinct glyphs of `police`:
// an edit of a few glyphs keeps most of its overlaps.
std::vector<int> OrdreIntegre(const Graphe& graphe, const Police& police) {
    std::vector<int> ordre;
    for (const RangeesGlyphe& g : police.glyphes) {
        const int i = static_cast<int>(std::find(graphe.glyphes.begin(), graphe.glyphes.end(), g) -
                                       graphe.glyphes.begin());
        if (std::find(ordre.begin(), ordre.end(), i) == ordre.end()) ordre.push_back(i);
    }
    return ordre;
}

TableEmpaquetee Etaler(const Graphe& graphe, const std::vector<int>& ordre, const Police& police) {
    TableEmpaquetee table;
    int precedent = -1;
    for (int i : ordre) {
        const RangeesGlyphe& g = graphe.glyphes[static_cast<std::size_t>(i)];
        table.rangees.insert(table.rangees.end(), g.begin() + graphe.R(precedent, i), g.end());
        precedent = i;
    }
    for (std::size_t k = 0; k < police.glyphes.size(); ++k) {
        const RangeesGlyphe& g = police.glyphes[k];
        const auto trouve =
            std::search(table.rangees.begin(), table.rangees.end(), g.begin(), g.end());
        table.decalages[k] = static_cast<int>(trouve - table.rangees.begin());
    }
    return table;
}

// Hungarian method on a square cost matrix: an assignment of one column to
// each row of least total cost.
struct Affectation {
    long long cout = 0;
    std::vector<int> colonne;  // of each row
};

Affectation AffectationMinimale(const std::vector<std::vector<long long>>& cout) {
    const std::size_t n = cout.size();
    const long long infini = std::numeric_limits<long long>::max() / 4;
    std::vector<long long> u(n + 1, 0), v(n + 1, 0);
    std::vector<std::size_t> p(n + 1, 0), voie(n + 1, 0);
    std::vector<long long> mini(n + 1);
    std::vector<bool> vu(n + 1);
    for (std::size_t i = 1; i <= n; ++i) {
        p[0] = i;
        std::size_t j0 = 0;
        std::fill(mini.begin(), mini.end(), infini);
        std::fill(vu.begin(), vu.end(), false);
        do {
            vu[j0] = true;
            const std::size_t i0 = p[j0];
            long long delta = infini;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                if (vu[j]) continue;
                const long long c = cout[i0 - 1][j - 1] - u[i0] - v[j];
                if (c < mini[j]) {
                    mini[j] = c;
                    voie[j] = j0;
                }
                if (mini[j] < delta) {
                    delta = mini[j];
                    j1 = j;
                }
            }
            for (std::size_t j = 0; j <= n; ++j) {
                if (vu[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    mini[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        do {
            const std::size_t j1 = voie[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    Affectation affectation;
    affectation.colonne.assign(n, -1);
    for (std::size_t j = 1; j <= n; ++j) {
        affectation.colonne[p[j] - 1] = static_cast<int>(j - 1);
        affectation.cout += cout[p[j] - 1][j - 1];
    }
    return affectation;
}

// The exact search run when the quick layout passes $0FF: an order of the
// glyphs whose overlaps add up to `gainVise` or more, by branch and bound.
//
// One more node, the "edge" of the table, overlapping nothing, closes the
// order into a tour. Giving each node one successor and one predecessor at
// best overlap (an assignment) bounds every tour from above. When the best
// assignment holds a cycle of glyphs that all overlap their successor, that
// cycle cannot stay whole in a tour: the search tries each of its links
// left out in turn (with the links before it kept), the smallest cycle
// first. Any other cycle opens at a link that overlaps nothing, and the
// pieces join end to end, which is an order worth the assignment.
class RechercheExacte {
  public:
    RechercheExacte(const Graphe& graphe, int gainVise, int noeudsMax)
        : graphe_(graphe),
          n_(static_cast<int>(graphe.glyphes.size())),
          gainVise_(gainVise),
          noeudsRestants_(noeudsMax) {}

    std::optional<std::vector<int>> Chercher() {
        const std::size_t taille = static_cast<std::size_t>(n_) + 1;
        std::vector<std::vector<long long>> cout(taille, std::vector<long long>(taille, 0));
        for (int i = 0; i < n_; ++i)
            for (int j = 0; j < n_; ++j) Cout(cout, i, j) = i == j ? kInterdit : -graphe_.R(i, j);
        Cout(cout, n_, n_) = kInterdit;
        Explorer(cout);
        return trouve_;
    }

  private:
    static constexpr long long kInterdit = 1'000'000;

    static long long& Cout(std::vector<std::vector<long long>>& cout, int i, int j) {
        return cout[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }

    // Whether the link i -> j overlaps (the table's edge overlaps nothing).
    bool Recouvre(int i, int j) const { return i < n_ && j < n_ && graphe_.R(i, j) > 0; }

    void Explorer(std::vector<std::vector<long long>>& cout) {
        if (trouve_ || noeudsRestants_ <= 0) return;
        --noeudsRestants_;
        const Affectation affectation = AffectationMinimale(cout);
        // (An assignment through a forbidden link is worth less than nothing.)
        if (-affectation.cout < gainVise_) return;
        const std::vector<int>& suivant = affectation.colonne;
        auto succ = [&](int i) { return suivant[static_cast<std::size_t>(i)]; };

        // The cycles; those that overlap all the way round are to be broken.
        std::vector<std::vector<int>> cycles;
        std::vector<int> aRompre;
        std::vector<bool> vu(static_cast<std::size_t>(n_) + 1, false);
        for (int debut = 0; debut <= n_; ++debut) {
            if (vu[static_cast<std::size_t>(debut)]) continue;
            std::vector<int> cycle;
            for (int i = debut; !vu[static_cast<std::size_t>(i)]; i = succ(i)) {
                vu[static_cast<std::size_t>(i)] = true;
                cycle.push_back(i);
            }
            const bool plein = std::all_of(cycle.begin(), cycle.end(),
                                           [&](int i) { return Recouvre(i, succ(i)); });
            if (plein && (aRompre.empty() || cycle.size() < aRompre.size())) aRompre = cycle;
            cycles.push_back(std::move(cycle));
        }

        // Each cycle opened at its weakest link, the pieces end to end: an
        // order, which may already be enough.
        std::vector<int> ordre;
        for (const std::vector<int>& cycle : cycles) {
            std::size_t coupe = 0;
            int plusFaible = kN;
            for (std::size_t k = 0; k < cycle.size(); ++k) {
                const int i = cycle[k];
                const int lien = Recouvre(i, succ(i)) ? graphe_.R(i, succ(i)) : 0;
                if (lien < plusFaible) {
                    plusFaible = lien;
                    coupe = k;
                }
            }
            for (std::size_t k = 1; k <= cycle.size(); ++k) {
                const int i = cycle[(coupe + k) % cycle.size()];
                if (i != n_) ordre.push_back(i);
            }
        }
        if (graphe_.Gain(ordre) >= gainVise_) {
            trouve_ = std::move(ordre);
            return;
        }
        if (aRompre.empty()) return;  // cannot happen: the order is worth the bound

        for (std::size_t t = 0; t < aRompre.size() && !trouve_; ++t) {
            std::vector<std::vector<long long>> enfant = cout;
            const int i = aRompre[t];
            Cout(enfant, i, succ(i)) = kInterdit;
            for (std::size_t q = 0; q < t; ++q) {
                // Link aRompre[q] -> its successor kept: its row and column
                // allow nothing else.
                const int a = aRompre[q], b = succ(a);
                for (int j = 0; j <= n_; ++j) {
                    if (j != b) Cout(enfant, a, j) = kInterdit;
                    if (j != a) Cout(enfant, j, b) = kInterdit;
                }
            }
            Explorer(enfant);
        }
    }

    const Graphe& graphe_;
    const int n_;
    const int gainVise_;
    int noeudsRestants_;
    std::optional<std::vector<int>> trouve_;
};

}  // namespace

TableEmpaquetee Empaqueter(const Police& police) {
    if (EstPoliceIntegree(police)) {
        TableEmpaquetee table;
        table.rangees.assign(kLignesTable.begin(), kLignesTable.end());
        for (std::size_t k = 0; k < kPolice.size(); ++k) table.decalages[k] = kPolice[k].decalage;
        return table;
    }
    return EmpaqueterAuPlusCourt(police);
}

TableEmpaquetee EmpaqueterAuPlusCourt(const Police& police) {
    const Graphe graphe(police);
    std::vector<int> glouton = OrdreGlouton(graphe);
    RechercheLocale(graphe, glouton);
    std::vector<int> integre = OrdreIntegre(graphe, police);
    RechercheLocale(graphe, integre);
    const std::vector<int>& meilleur =
        graphe.Gain(integre) >= graphe.Gain(glouton) ? integre : glouton;
    // Past $0FF, an order that fits may still exist: sought exactly, within
    // a bounded effort. Fonts that fit never pay for it.
    const int gainVise = kN * static_cast<int>(graphe.glyphes.size()) - kLignesTableMax;
    if (graphe.Gain(meilleur) < gainVise) {
        if (const auto ordre = RechercheExacte(graphe, gainVise, kNoeudsRechercheExacte).Chercher())
            return Etaler(graphe, *ordre, police);
    }
    return Etaler(graphe, meilleur, police);
}

int BorneInferieure(const Police& police) {
    const Graphe graphe(police);
    const std::size_t n = graphe.glyphes.size();
    if (n < 2) return kN * static_cast<int>(n);
    // A path through every glyph plus an edge back is a cycle cover, so the
    // best cover's overlap bounds the best path's.
    std::vector<std::vector<long long>> cout(n, std::vector<long long>(n, 0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            cout[i][j] = i == j ? kN * 10 : -graphe.recouvrement[i][j];
    const long long gain = -AffectationMinimale(cout).cout;
    return kN * static_cast<int>(n) - static_cast<int>(gain);
}

std::string MessagePoliceTropLongue(int lignes) {
    const int exces = lignes - kLignesTableMax;
    return Texte(exces > 1 ? Message::PoliceTropLongue : Message::PoliceTropLongueUneLigne,
                 {std::to_string(exces), std::to_string(lignes), std::to_string(kLignesTableMax)});
}

TableEmpaquetee EmpaqueterDansLaPage(const Police& police) {
    TableEmpaquetee table = Empaqueter(police);
    if (table.LignesRestantes() < 0)
        throw ErreurPolice(MessagePoliceTropLongue(static_cast<int>(table.rangees.size())));
    return table;
}

}  // namespace kalvix
