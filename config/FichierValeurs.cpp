/*
 * Turns the bytes of a values file into named values and back. Reading cuts the bytes into lines,
 * checks the first, and hands each other line that is neither blank nor a comment to
 * LireLigneValeur, which walks it once with a LecteurLigne. LireLigneValeurs uses that same step
 * for a single line, so both entry points agree on which lines are well formed. Writing goes the
 * other way through TexteValeur, whose output the line reader turns back into an equal value.
 */
#include "config/FichierValeurs.h"

#include <map>
#include <optional>

#include "config/TexteLisible.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

constexpr char kChiffresHex[] = "0123456789ABCDEF";
constexpr std::string_view kPrefixeEntier = "entier:";
constexpr std::string_view kMarqueOrdreOctets = "\xEF\xBB\xBF";
// Past so many damaged lines, the others are only counted.
constexpr std::size_t kAnomaliesDetaillees = 100;

// Each escape has a fixed length, so the byte after it cannot be taken as part of it: byte 0x01
// followed by 'A' is written \x01A and reads back as those two bytes.
void AjouterEntreGuillemets(std::string& sortie, std::string_view texte) {
    sortie += '"';
    for (char octet : texte) {
        // Where char is signed, byte 0xE9 is negative and would index before the start of
        // kChiffresHex. As unsigned it splits into 14 and 9, written \xE9.
        const auto c = static_cast<unsigned char>(octet);
        switch (c) {
            case '\\':
                sortie += "\\\\";
                break;
            case '"':
                sortie += "\\\"";
                break;
            case '\n':
                sortie += "\\n";
                break;
            case '\r':
                sortie += "\\r";
                break;
            case '\t':
                sortie += "\\t";
                break;
            default:
                if (c >= 0x20 && c <= 0x7E) {
                    sortie += octet;
                } else {
                    sortie += "\\x";
                    sortie += kChiffresHex[c >> 4];
                    sortie += kChiffresHex[c & 0x0F];
                }
        }
    }
    sortie += '"';
}

// Takes small letters too, though the writer gives only capitals, so a hand-typed \xe9 reads like
// \xE9.
int ValeurChiffreHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads one line, left to right. Each reading step either succeeds or
// leaves a description of what is wrong in `erreur`.
class LecteurLigne {
  public:
    explicit LecteurLigne(std::string_view ligne) : ligne_(ligne) {}

    std::string erreur;

    void SauterBlancs() {
        while (pos_ < ligne_.size() && (ligne_[pos_] == ' ' || ligne_[pos_] == '\t')) ++pos_;
    }
    bool Fin() const { return pos_ >= ligne_.size(); }
    // Call it only when Fin() is false: at the end of the line there is no character to index.
    char Courant() const { return ligne_[pos_]; }

    // Moves only on a full match, so after a failed try another form can be tested at the same
    // place, as LireLigneValeur does with "entier:" and then a quote.
    bool Consommer(std::string_view attendu) {
        if (ligne_.substr(pos_).starts_with(attendu)) {
            pos_ += attendu.size();
            return true;
        }
        return false;
    }

    std::optional<std::string> TexteEntreGuillemets(const std::string& quoi) {
        if (Fin() || Courant() != '"') {
            erreur = Texte(Message::GuillemetOuvrantAvant, {quoi});
            return std::nullopt;
        }
        ++pos_;
        std::string texte;
        while (pos_ < ligne_.size()) {
            const char c = ligne_[pos_++];
            if (c == '"') return texte;
            if (c != '\\') {
                texte += c;
                continue;
            }
            // A backslash as the line's last character has nothing to escape; leaving the loop
            // reports it like a missing closing quote.
            if (pos_ >= ligne_.size()) break;
            const char code = ligne_[pos_++];
            switch (code) {
                case '\\':
                    texte += '\\';
                    break;
                case '"':
                    texte += '"';
                    break;
                case 'n':
                    texte += '\n';
                    break;
                case 'r':
                    texte += '\r';
                    break;
                case 't':
                    texte += '\t';
                    break;
                case 'x': {
                    // -1 stands both for the end of the line and for a character that is no hex
                    // digit, so one test refuses both. With \xE9 the result is 14 * 16 + 9 = 233,
                    // and pos_ passes the two digits only once both are known to be there.
                    const int fort = pos_ < ligne_.size() ? ValeurChiffreHex(ligne_[pos_]) : -1;
                    const int faible =
                        pos_ + 1 < ligne_.size() ? ValeurChiffreHex(ligne_[pos_ + 1]) : -1;
                    if (fort < 0 || faible < 0) {
                        erreur = Texte(Message::HexSansDeuxChiffres, {quoi});
                        return std::nullopt;
                    }
                    texte += static_cast<char>(fort * 16 + faible);
                    pos_ += 2;
                    break;
                }
                default:
                    erreur = Texte(Message::EchappementInconnu, {quoi});
                    return std::nullopt;
            }
        }
        erreur = Texte(Message::GuillemetFermantApres, {quoi});
        return std::nullopt;
    }

    std::optional<int32_t> Entier() {
        bool negatif = Consommer("-");
        int64_t valeur = 0;
        std::size_t chiffres = 0;
        while (!Fin() && Courant() >= '0' && Courant() <= '9') {
            valeur = valeur * 10 + (Courant() - '0');
            ++pos_;
            ++chiffres;
            // Stops long before a long row of digits could overflow int64_t. 2147483648 itself
            // does not stop the loop, because it is valid after a minus sign (INT32_MIN); without
            // the sign, the range test below refuses it.
            if (valeur > int64_t{1} << 31) break;
        }
        if (chiffres == 0) {
            erreur = Texte(Message::ChiffresApresEntier);
            return std::nullopt;
        }
        if (negatif) valeur = -valeur;
        if (valeur < INT32_MIN || valeur > INT32_MAX ||
            (!Fin() && Courant() >= '0' && Courant() <= '9')) {
            erreur = Texte(Message::EntierHorsLimites);
            return std::nullopt;
        }
        return static_cast<int32_t>(valeur);
    }

  private:
    std::string_view ligne_;
    std::size_t pos_ = 0;
};

struct LigneLue {
    std::optional<ValeurStockee> valeur;
    std::string nom;
    bool nomLu = false;  // the name could be read, so messages can give it
    std::string erreur;
};

// The line must come without its leading blanks, since its first character has to be the name's
// opening quote; both callers cut them off. Blanks around '=' and after the value are skipped
// here.
LigneLue LireLigneValeur(std::string_view ligne) {
    LigneLue resultat;
    LecteurLigne lecteur(ligne);
    auto nom = lecteur.TexteEntreGuillemets(Texte(Message::QuoiNom));
    if (!nom) {
        resultat.erreur = lecteur.erreur;
        return resultat;
    }
    resultat.nom = *nom;
    resultat.nomLu = true;
    lecteur.SauterBlancs();
    if (!lecteur.Consommer("=")) {
        resultat.erreur = Texte(Message::EgalApresNom);
        return resultat;
    }
    lecteur.SauterBlancs();
    ValeurStockee valeur{*nom, int32_t{0}};
    if (lecteur.Consommer(kPrefixeEntier)) {
        auto entier = lecteur.Entier();
        if (!entier) {
            resultat.erreur = lecteur.erreur;
            return resultat;
        }
        valeur.donnee = *entier;
    } else if (!lecteur.Fin() && lecteur.Courant() == '"') {
        auto texte = lecteur.TexteEntreGuillemets(Texte(Message::QuoiChaine));
        if (!texte) {
            resultat.erreur = lecteur.erreur;
            return resultat;
        }
        valeur.donnee = std::move(*texte);
    } else {
        resultat.erreur = Texte(Message::ValeurApresEgal);
        return resultat;
    }
    lecteur.SauterBlancs();
    // Nothing may follow the value, not even a comment: "X"=entier:3 ; note is refused as a whole
    // instead of giving 3.
    if (!lecteur.Fin()) {
        resultat.erreur = Texte(Message::CaracteresEnTrop);
        return resultat;
    }
    resultat.valeur = std::move(valeur);
    return resultat;
}

// The first line: empty when it is right, else what is wrong with it.
std::string VerifierEntete(std::string_view premiere) {
    const std::string attendue =
        std::string(kEnteteFichierValeurs) + " " + std::to_string(kVersionFichierValeurs);
    if (premiere == attendue) return {};
    const std::string prefixe = std::string(kEnteteFichierValeurs) + " ";
    // The match above is exact, so a trailing space after the version lands here too and is
    // reported as an unknown version, not as a foreign file. For KALVIX-MAGASIN 2 the message gets
    // the text 2.
    if (premiere.starts_with(prefixe)) {
        return Texte(Message::VersionFormatInconnue, {TexteLisible(premiere.substr(prefixe.size())),
                                                      std::to_string(kVersionFichierValeurs)});
    }
    return Texte(Message::PasUnFichierDe, {Texte(Message::GenreFichierValeurs), attendue});
}

}  // namespace

ContenuFichierValeurs LireFichierValeurs(std::string_view octets) {
    ContenuFichierValeurs contenu;
    if (octets.empty()) {
        contenu.anomalies.push_back({0, Texte(Message::FichierVide)});
        return contenu;
    }
    if (octets.starts_with(kMarqueOrdreOctets)) octets.remove_prefix(kMarqueOrdreOctets.size());

    // The line of the first accepted value for each name. A damaged line does not enter its name,
    // so a later good line for that name is still kept.
    std::map<std::string, std::size_t, std::less<>> lignesDesNoms;
    std::size_t numero = 0;
    std::size_t lignesNonDetaillees = 0;
    while (!octets.empty()) {
        const std::size_t fin = octets.find('\n');
        std::string_view ligne = octets.substr(0, fin);
        // The LF goes with its line, so one at the very end of the file adds no empty line:
        // "a\nb\n" counts as two lines, not three.
        octets.remove_prefix(fin == std::string_view::npos ? octets.size() : fin + 1);
        if (ligne.ends_with('\r')) ligne.remove_suffix(1);
        ++numero;

        if (numero == 1) {
            std::string probleme = VerifierEntete(ligne);
            if (!probleme.empty()) {
                contenu.anomalies.push_back({0, std::move(probleme)});
                return contenu;
            }
            continue;
        }
        const std::size_t debut = ligne.find_first_not_of(" \t");
        if (debut == std::string_view::npos || ligne[debut] == ';') continue;

        auto signaler = [&](std::string message) {
            if (contenu.anomalies.size() < kAnomaliesDetaillees)
                contenu.anomalies.push_back({numero, std::move(message)});
            else
                ++lignesNonDetaillees;
        };
        LigneLue lue = LireLigneValeur(ligne.substr(debut));
        if (!lue.valeur) {
            signaler(lue.nomLu ? Texte(Message::ValeurDefaut, {TexteLisible(lue.nom), lue.erreur})
                               : lue.erreur);
            continue;
        }
        auto [place, nouveau] = lignesDesNoms.try_emplace(lue.valeur->nom, numero);
        if (!nouveau) {
            signaler(Texte(Message::ValeurDejaDefinie,
                           {TexteLisible(lue.valeur->nom), std::to_string(place->second)}));
            continue;
        }
        contenu.valeurs.push_back(std::move(*lue.valeur));
        contenu.lignes.push_back(numero);
    }
    // Reached when the bytes were a byte order mark and nothing else: they were not empty at the
    // start, yet no line was read.
    if (numero == 0) contenu.anomalies.push_back({0, Texte(Message::FichierVide)});
    // With 103 faulty lines, the first 100 have their own entries and this one says 3, so the list
    // never exceeds 101.
    if (lignesNonDetaillees > 0)
        contenu.anomalies.push_back(
            {0, Texte(Message::AutresLignesEndommagees, {std::to_string(lignesNonDetaillees)})});
    return contenu;
}

// Judges the line by itself. It knows nothing of the first line's format or of names already seen,
// so a caller that needs unique names must track them, as FusionnerValeurs does.
LigneValeurs LireLigneValeurs(std::string_view ligne) {
    LigneValeurs resultat{LigneValeurs::Genre::Blanche, {}, false, {}};
    const std::size_t debut = ligne.find_first_not_of(" \t");
    if (debut == std::string_view::npos) return resultat;
    if (ligne[debut] == ';') {
        resultat.genre = LigneValeurs::Genre::Commentaire;
        return resultat;
    }
    LigneLue lue = LireLigneValeur(ligne.substr(debut));
    // Set before the value is looked at, so that a damaged line can still be matched to its owner
    // by name.
    resultat.nom = std::move(lue.nom);
    resultat.nomLu = lue.nomLu;
    if (!lue.valeur) {
        resultat.genre = LigneValeurs::Genre::Abimee;
        return resultat;
    }
    resultat.genre = LigneValeurs::Genre::Valeur;
    resultat.valeur = std::move(*lue.valeur);
    return resultat;
}

std::string TexteValeur(const ValeurStockee& valeur) {
    std::string sortie;
    AjouterEntreGuillemets(sortie, valeur.nom);
    sortie += '=';
    if (const auto* entier = std::get_if<int32_t>(&valeur.donnee)) {
        sortie += kPrefixeEntier;
        sortie += std::to_string(*entier);
    } else {
        AjouterEntreGuillemets(sortie, std::get<std::string>(valeur.donnee));
    }
    return sortie;
}

// Names are not checked for repeats: of two equal ones the reader would keep only the first, so
// the caller must pass distinct names.
std::string EcrireFichierValeurs(const std::vector<ValeurStockee>& valeurs,
                                 std::string_view commentaire) {
    std::string sortie(kEnteteFichierValeurs);
    sortie += ' ';
    sortie += std::to_string(kVersionFichierValeurs);
    sortie += '\n';
    if (!commentaire.empty()) {
        sortie += "; ";
        // A line break becomes '?', or the rest of the comment would be read as a line of its own.
        // Bytes from 0x80 up fail the test whether char is signed or not.
        for (char c : commentaire) sortie += (c >= 0x20 && c <= 0x7E) ? c : '?';
        sortie += '\n';
    }
    for (const ValeurStockee& valeur : valeurs) {
        sortie += TexteValeur(valeur);
        sortie += '\n';
    }
    return sortie;
}

}  // namespace kalvix
