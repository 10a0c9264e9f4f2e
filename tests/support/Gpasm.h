#pragma once
// Test helper: assembles a PIC source with the real gpasm (gputils) in a
// temporary directory and hands back what came out.
//
//   auto resultat = kalvix::test::AssemblerAvecGpasm(source);
//   ASSERT_TRUE(resultat.reussi) << resultat.messages;
//   EXPECT_EQ(resultat.Mot(0x004), 0x0009);            // program word at 0x004
//   EXPECT_EQ(resultat.Symbole("INIT"), 0x0FC);        // value from the listing
//
// Program words are read back from the Intel HEX file (word address -> 14-bit
// word, the configuration word at 0x2007 included); symbol values come from the
// symbol table of the listing. LireHexIntel also reads any HEX file on its own.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kalvix::test {

using MotsProgramme = std::map<uint32_t, uint16_t>;

struct AssemblageGpasm {
    bool reussi = false;   // gpasm ended with status 0 and wrote its HEX file
    std::string messages;  // everything gpasm printed (errors, warnings)
    std::string hex;       // the Intel HEX file as gpasm wrote it
    MotsProgramme mots;
    std::map<std::string, int64_t> symboles;

    // The word at a word address, or nothing when the address holds none.
    std::optional<uint16_t> Mot(uint32_t adresse) const;
    // The value of a symbol, or nothing when the listing does not name it.
    std::optional<int64_t> Symbole(const std::string& nom) const;
};

// Bytes of the source as they would be on disk (CR LF and all).
AssemblageGpasm AssemblerAvecGpasm(std::string_view source);

// The same, run as the live emulation runs it (direct/AssembleurGpasm.cpp):
// gpasm -p p16f84 -o Kalvix.hex Kalvix.ASM. The symbol table is not read.
AssemblageGpasm AssemblerCommeLaChaineDirecte(std::string_view source);

// Parses Intel HEX text (INHX8M or INHX32) into program words, low byte first.
// Throws std::runtime_error on a malformed record or a bad checksum.
MotsProgramme LireHexIntel(std::string_view texte);

// Path of the gpasm program, or an empty path when it is not installed.
std::filesystem::path CheminGpasm();

}  // namespace kalvix::test
