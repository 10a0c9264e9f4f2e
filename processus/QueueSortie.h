#pragma once
// The end of what a script writes, kept within bounds for a console window:
// the last lines up to a count and a size, the older ones forgotten (and
// counted), and every line longer than a console line cut into pieces, so
// that a flood, or a megabyte without a line break, costs time in
// proportion to its size and memory within the bounds.
//
//   QueueSortie queue;
//   queue.Ajouter(octets);                 // as the script writes
//   std::string texte = queue.Corps();     // the kept lines, '\n' between them
//   if (queue.LignesOubliees()) ...        // say how much went

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace kalvix {

class QueueSortie {
  public:
    static constexpr std::size_t kLignesMax = 10000;
    static constexpr std::size_t kOctetsMax = 2 * 1024 * 1024;
    static constexpr std::size_t kLongueurLigneMax = 1024;

    explicit QueueSortie(std::size_t lignesMax = kLignesMax, std::size_t octetsMax = kOctetsMax,
                         std::size_t longueurLigneMax = kLongueurLigneMax);

    void Ajouter(std::string_view octets);
    void Vider();

    // The kept text: whole lines each followed by '\n', then the line being
    // written (without one). A line cut in pieces shows as several lines;
    // a cut never falls inside a UTF-8 sequence.
    std::string Corps() const;

    // Whether a line is being written (the text does not end with '\n').
    bool LigneEnCours() const { return !courante_.empty(); }

    // Lines forgotten at the top so far, and their bytes.
    std::uint64_t LignesOubliees() const { return lignesOubliees_; }
    std::uint64_t OctetsOublies() const { return octetsOublies_; }

    // Where the kept text stands now: a mark for Depuis().
    struct Marque {
        std::uint64_t produits = 0;  // bytes the kept text ever had at its end
        std::uint64_t lignesOubliees = 0;
    };
    Marque Position() const { return {produits_, lignesOubliees_}; }
    // What came at the end after `marque`, and how many lines went at the
    // top since (all of them lines that were there at the mark), when all
    // that came is still kept; false otherwise (the caller then takes the
    // whole Corps()).
    bool Depuis(const Marque& marque, std::string& suite, std::uint64_t& lignesParties) const;

  private:
    void FinirLigne();
    void Borner();

    std::size_t lignesMax_;
    std::size_t octetsMax_;
    std::size_t longueurLigneMax_;
    std::deque<std::string> lignes_;
    std::string courante_;
    std::size_t octetsGardes_ = 0;  // lines kept, each with its '\n'
    std::uint64_t lignesOubliees_ = 0;
    std::uint64_t octetsOublies_ = 0;
    std::uint64_t produits_ = 0;
};

}  // namespace kalvix
