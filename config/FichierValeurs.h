#pragma once
// Text form of one key's values, as kept in its file on disk:
//
//   KALVIX-MAGASIN 1
//   ; comment lines start with a semicolon; blank lines are ignored
//   "Auteur"="Equipe Kalvix"
//   "X_origine"=entier:120
//
// The first line names the format and its version. Then one value per line:
// its name in double quotes, '=', then either a string in double quotes or
// "entier:" and a signed decimal 32-bit integer. Inside quotes, \\ \" \n \r
// \t and \xHH (two hex digits) stand for bytes; the writer escapes every byte
// outside printable ASCII, so the file is plain ASCII and any byte string,
// 0x00 to 0xFF, comes back unchanged. A CR before a line's LF is ignored.
//
// Reading is a pure function on bytes: damaged lines are reported and left
// out, the others are kept; nothing ever throws for bad input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvix {

inline constexpr std::string_view kEnteteFichierValeurs = "KALVIX-MAGASIN";
inline constexpr int kVersionFichierValeurs = 1;

struct ValeurStockee {
    std::string nom;
    std::variant<int32_t, std::string> donnee;

    bool operator==(const ValeurStockee&) const = default;
};

struct AnomalieFichier {
    std::size_t ligne;    // 1 for the first line; 0 when the whole file is concerned
    std::string message;  // in the program's language, Windows-1252, without the file's name

    bool operator==(const AnomalieFichier&) const = default;
};

struct ContenuFichierValeurs {
    std::vector<ValeurStockee> valeurs;  // in file order, names unique
    std::vector<std::size_t> lignes;     // the line of each value, in the same order
    std::vector<AnomalieFichier> anomalies;
};

// Parses the bytes of a values file. A missing or foreign first line, or an
// unknown version, gives no values and one anomaly for the whole file. A
// damaged line, or a second line for a name already read, gives one anomaly
// and is left out; past the hundredth, such lines are only counted, in one
// last anomaly for the whole file.
ContenuFichierValeurs LireFichierValeurs(std::string_view octets);

// One line after the first, as the reader sees it, without its line end
// (the LF and a CR before it).
struct LigneValeurs {
    enum class Genre { Blanche, Commentaire, Valeur, Abimee };
    Genre genre;
    std::string nom;  // Valeur, and Abimee when the name could be read
    bool nomLu = false;
    ValeurStockee valeur;  // Valeur
};
LigneValeurs LireLigneValeurs(std::string_view ligne);

// One value's line as the writer gives it, without its line end.
std::string TexteValeur(const ValeurStockee& valeur);

// The bytes of a values file holding `valeurs` in their order; the comment
// `commentaire` (printable ASCII, may be empty) goes on the second line.
std::string EcrireFichierValeurs(const std::vector<ValeurStockee>& valeurs,
                                 std::string_view commentaire = {});

}  // namespace kalvix
