/*
 * Assembles a source through a shell command and turns the files gpasm leaves into lookup tables.
 * Assembler does the common work: it writes the source into a temporary folder, runs gpasm there,
 * then reads the HEX file and, if asked, the symbol table of the listing. The two public entry
 * points differ only in file names, options and whether symbols are read. The HEX and listing
 * texts are parsed in memory, so LireHexIntel works without gpasm.
 */
#include "support/Gpasm.h"

#include <stdio.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/DossierTemporaire.h"

namespace kalvix::test {

namespace {

int ChiffreHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// An empty text counts as not hexadecimal, so a record made of a lone colon cannot pass as digits.
bool ToutHex(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (ChiffreHex(c) < 0) return false;
    return true;
}

// Quotes a text for the shell. A quote inside closes the string, adds an escaped quote and opens
// it again: l'eau becomes 'l'\''eau'.
std::string Guillemets(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "'\\''";
        else
            r += c;
    }
    return r + "'";
}

// Runs a shell command line, returns its exit status and its output.
int Executer(const std::string& commande, std::string& sortie) {
    // The pipe carries standard output only, which is why Assembler ends its command with 2>&1 to
    // catch the error messages too.
    FILE* tube = popen(commande.c_str(), "r");
    if (!tube) return -1;
    char bloc[4096];
    size_t lus;
    while ((lus = fread(bloc, 1, sizeof bloc, tube)) > 0) sortie.append(bloc, lus);
    int statut = pclose(tube);
    return (statut != -1 && WIFEXITED(statut)) ? WEXITSTATUS(statut) : -1;
}

std::map<std::string, int64_t> LireTableSymboles(const std::string& listage) {
    std::map<std::string, int64_t> symboles;
    std::istringstream lignes(listage);
    std::string ligne;
    bool dansTable = false;
    while (std::getline(lignes, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        // rfind with position 0 is a "starts with" test; lines before this title are skipped.
        if (ligne.rfind("SYMBOL TABLE", 0) == 0) {
            dansTable = true;
            continue;
        }
        if (!dansTable) continue;
        if (ligne.rfind("MEMORY USAGE MAP", 0) == 0) break;
        std::istringstream champs(ligne);
        std::string nom, valeur, reste;
        // Keeps lines of exactly two fields; blank lines, and lines with one field or a third one,
        // are passed over.
        if (!(champs >> nom >> valeur) || (champs >> reste)) continue;
        // Eight hexadecimal digits mark a value, which sifts out headings and also keeps stoull
        // from throwing. 000000FC gives 252.
        if (valeur.size() != 8 || !ToutHex(valeur)) continue;
        symboles[nom] = static_cast<int64_t>(std::stoull(valeur, nullptr, 16));
    }
    return symboles;
}

}  // namespace

std::optional<uint16_t> AssemblageGpasm::Mot(uint32_t adresse) const {
    auto it = mots.find(adresse);
    if (it == mots.end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> AssemblageGpasm::Symbole(const std::string& nom) const {
    auto it = symboles.find(nom);
    if (it == symboles.end()) return std::nullopt;
    return it->second;
}

MotsProgramme LireHexIntel(std::string_view texte) {
    // Bytes are gathered by byte address before being paired, so records may come in any order and
    // a word may be split between two of them. A byte given twice keeps its last value.
    std::map<uint32_t, uint8_t> octets;
    uint32_t base = 0;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' '))
            ligne.remove_suffix(1);
        if (ligne.empty()) continue;
        // The shortest record is a colon and five bytes (length, two of address, type, checksum),
        // hence 11 characters. The digits must also come in pairs, or the loop below would read
        // past the end.
        if (ligne[0] != ':' || ligne.size() < 11 || (ligne.size() - 1) % 2 != 0 ||
            !ToutHex(ligne.substr(1)))
            throw std::runtime_error("enregistrement HEX mal forme : " + std::string(ligne));
        std::vector<uint8_t> champ;
        for (size_t i = 1; i < ligne.size(); i += 2)
            champ.push_back(
                static_cast<uint8_t>(ChiffreHex(ligne[i]) * 16 + ChiffreHex(ligne[i + 1])));
        // The checksum byte makes the whole record add up to 0 modulo 256. For :00000001FF, 0x01 +
        // 0xFF = 0x100, which is 0 in eight bits.
        uint8_t somme = 0;
        for (uint8_t o : champ) somme = static_cast<uint8_t>(somme + o);
        if (somme != 0)
            throw std::runtime_error("somme de controle HEX fausse : " + std::string(ligne));
        const size_t longueur = champ[0];
        // The length byte counts the data alone; the five others are itself, the address, the type
        // and the checksum.
        if (champ.size() != longueur + 5)
            throw std::runtime_error("longueur HEX incoherente : " + std::string(ligne));
        const uint32_t adresse = (uint32_t{champ[1]} << 8) | champ[2];
        const uint8_t type = champ[3];
        if (type == 0x00) {
            for (size_t i = 0; i < longueur; ++i) octets[base + adresse + i] = champ[4 + i];
        } else if (type == 0x01) {
            break;
        } else if (type == 0x02 && longueur == 2) {
            // Segment base, in units of 16 bytes; it holds for the data records that follow until
            // another base replaces it.
            base = ((uint32_t{champ[4]} << 8) | champ[5]) << 4;
        } else if (type == 0x04 && longueur == 2) {
            // Upper 16 bits of the byte address: a field of 0x0001 gives a base of 0x10000.
            base = ((uint32_t{champ[4]} << 8) | champ[5]) << 16;
        } else {
            throw std::runtime_error("type d'enregistrement HEX inattendu : " + std::string(ligne));
        }
    }
    MotsProgramme mots;
    for (auto [adresse, octet] : octets) {
        // A word seen for the first time starts at 0, so a missing half reads as zero. Bytes 09
        // and 00 at addresses 8 and 9 give 0x0009 at word 4.
        uint16_t& mot = mots[adresse / 2];
        if (adresse % 2 == 0)
            mot = static_cast<uint16_t>((mot & 0xFF00) | octet);
        else
            mot = static_cast<uint16_t>((mot & 0x00FF) | (octet << 8));
    }
    return mots;
}

std::filesystem::path CheminGpasm() {
    for (const char* candidat : {"/usr/bin/gpasm", "/usr/local/bin/gpasm"})
        if (std::filesystem::exists(candidat)) return candidat;
    return {};
}

namespace {

// Runs gpasm on `source` written as `nomSource` in a temporary folder;
// `options` go before the file name, the HEX file is `nomHex`.
AssemblageGpasm Assembler(std::string_view source, const std::string& nomSource,
                          const std::string& nomHex, const std::string& options, bool symboles) {
    AssemblageGpasm resultat;
    const std::filesystem::path gpasm = CheminGpasm();
    if (gpasm.empty()) {
        resultat.messages = "gpasm introuvable (paquet gputils)";
        return resultat;
    }
    DossierTemporaire dossier;
    EcrireFichier(dossier / nomSource, source);
    // The cd makes the relative file names fall in the temporary folder. Options and file names go
    // unquoted, so they must stay plain fixed words, as both callers pass them.
    const std::string commande = "cd " + Guillemets(dossier.Chemin().string()) + " && " +
                                 Guillemets(gpasm.string()) + " " + options + " -o " + nomHex +
                                 " " + nomSource + " 2>&1";
    const int statut = Executer(commande, resultat.messages);
    const auto hex = dossier / nomHex;
    // On failure the messages are kept, while reussi stays false and the tables stay empty.
    if (statut != 0 || !std::filesystem::exists(hex)) return resultat;
    resultat.hex = LireFichier(hex);
    resultat.mots = LireHexIntel(resultat.hex);
    // The listing is looked for beside the source under the same stem: prog.asm gives prog.lst.
    const auto listage = std::filesystem::path(dossier / nomSource).replace_extension(".lst");
    if (symboles && std::filesystem::exists(listage))
        resultat.symboles = LireTableSymboles(LireFichier(listage));
    // Set last, since LireHexIntel may throw before this point.
    resultat.reussi = true;
    return resultat;
}

}  // namespace

AssemblageGpasm AssemblerAvecGpasm(std::string_view source) {
    return Assembler(source, "prog.asm", "prog.hex", "", true);
}

AssemblageGpasm AssemblerCommeLaChaineDirecte(std::string_view source) {
    return Assembler(source, "Kalvix.ASM", "Kalvix.hex", "-p p16f84", false);
}

}  // namespace kalvix::test
