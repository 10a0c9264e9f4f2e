/*
 * Splits incoming bytes into lines of bounded length and drops the oldest ones once a count or
 * size limit is passed. Ajouter fills the line being written and FinirLigne moves it to the kept
 * lines, after which Borner trims the front. The byte counters run in step with the text, which
 * lets Depuis work out what was added since a mark.
 */
#include "processus/QueueSortie.h"

#include <algorithm>
#include <cstring>

namespace kalvix {

namespace {

bool Continuation(char octet) { return (static_cast<unsigned char>(octet) & 0xC0) == 0x80; }

// Where to cut `texte` to keep at most `place` bytes, never before a UTF-8
// continuation byte (unless the sequence is longer than any valid one).
std::size_t Coupure(std::string_view texte, std::size_t place) {
    if (texte.size() <= place) return texte.size();
    std::size_t coupe = place;
    // Three steps back are enough, as a UTF-8 sequence has at most three continuation bytes. With
    // 4 places, "abc" followed by a two-byte character is cut after "abc".
    for (int recul = 0; recul < 3 && coupe > 0 && Continuation(texte[coupe]); ++recul) --coupe;
    return (coupe == 0 || Continuation(texte[coupe])) ? place : coupe;
}

}  // namespace

// A length of 1024 needs at least 2049 bytes: a full line with its '\n' (1025) plus the 1024 that
// Borner reserves for the line being written.
QueueSortie::QueueSortie(std::size_t lignesMax, std::size_t octetsMax, std::size_t longueurLigneMax)
    : lignesMax_(std::max<std::size_t>(lignesMax, 1)),
      octetsMax_(std::max(octetsMax, 2 * longueurLigneMax + 1)),
      longueurLigneMax_(std::max<std::size_t>(longueurLigneMax, 4)) {}

// The counters restart from zero along with the text, so marks taken earlier no longer describe
// it.
void QueueSortie::Vider() { *this = QueueSortie(lignesMax_, octetsMax_, longueurLigneMax_); }

// Keeps produits_ equal to octetsOublies_ + octetsGardes_ + courante_.size(). The '\n' is counted
// for a cut piece too, because Corps() writes one there.
void QueueSortie::FinirLigne() {
    octetsGardes_ += courante_.size() + 1;
    lignes_.push_back(std::move(courante_));
    courante_.clear();
    ++produits_;  // its '\n'
    Borner();
}

void QueueSortie::Borner() {
    while (!lignes_.empty() &&
           (lignes_.size() > lignesMax_ || octetsGardes_ + longueurLigneMax_ > octetsMax_)) {
        const std::size_t taille = lignes_.front().size() + 1;
        octetsGardes_ -= taille;
        octetsOublies_ += taille;
        ++lignesOubliees_;
        lignes_.pop_front();
    }
}

void QueueSortie::Ajouter(std::string_view octets) {
    while (!octets.empty()) {
        const void* saut = std::memchr(octets.data(), '\n', octets.size());
        const std::size_t longueur =
            saut ? std::size_t(static_cast<const char*>(saut) - octets.data()) : octets.size();
        std::string_view morceau = octets.substr(0, longueur);
        octets.remove_prefix(saut ? longueur + 1 : longueur);
        for (;;) {
            const std::size_t coupe = Coupure(morceau, longueurLigneMax_ - courante_.size());
            courante_.append(morceau.substr(0, coupe));
            produits_ += coupe;
            morceau.remove_prefix(coupe);
            // Leaving before FinirLigne keeps a line of exactly the maximum length from being
            // followed by an empty one.
            if (morceau.empty()) break;
            FinirLigne();
        }
        if (saut) FinirLigne();
    }
}

std::string QueueSortie::Corps() const {
    std::string corps;
    corps.reserve(octetsGardes_ + courante_.size());
    for (const std::string& ligne : lignes_) {
        corps += ligne;
        corps += '\n';
    }
    corps += courante_;
    return corps;
}

bool QueueSortie::Depuis(const Marque& marque, std::string& suite,
                         std::uint64_t& lignesParties) const {
    suite.clear();
    lignesParties = 0;
    // A mark ahead of the counters cannot belong to the present text, for instance one taken
    // before Vider().
    if (marque.produits > produits_ || marque.lignesOubliees > lignesOubliees_) return false;
    lignesParties = lignesOubliees_ - marque.lignesOubliees;
    std::uint64_t reste = produits_ - marque.produits;
    if (reste > octetsGardes_ + courante_.size()) return false;
    // From the end back: the line being written, then whole lines.
    const std::size_t depuisCourante =
        std::size_t(std::min<std::uint64_t>(reste, courante_.size()));
    reste -= depuisCourante;
    auto ligne = lignes_.rbegin();
    // With "ab" and "cd" kept, "ef" being written and 4 bytes to return, "ef" covers 2 and the
    // other 2 are the end of "cd" and its '\n', giving "d\nef".
    while (reste > 0 && ligne != lignes_.rend()) {
        const std::size_t taille = ligne->size() + 1;
        if (reste >= taille) {
            reste -= taille;
            ++ligne;
        } else {
            // Part of a line, then its '\n'.
            suite.append(*ligne, ligne->size() + 1 - std::size_t(reste), std::string::npos);
            suite += '\n';
            reste = 0;
        }
    }
    // base() is the line just after the one `ligne` points to, so a line already added in part is
    // not repeated.
    for (auto suivante = ligne.base(); suivante != lignes_.end(); ++suivante) {
        suite += *suivante;
        suite += '\n';
    }
    suite.append(courante_, courante_.size() - depuisCourante, std::string::npos);
    return true;
}

}  // namespace kalvix
