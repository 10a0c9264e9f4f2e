#include "generator/GenererFichiers.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "generator/Assembleur.h"
#include "generator/DonneesTextes.h"
#include "generator/Prologue.h"
#include "generator/RoutinePretxt.h"
#include "generator/RoutinesAffichage.h"
#include "generator/TableCaracteres.h"

namespace kalvix {

namespace {

// Size of the file for an empty scrolling message, rounded up, and the most
// an encoder line takes ("\r\n        RETLW   CarZmin ").
constexpr std::size_t kTailleFixeEstimee = 48 * 1024;
constexpr std::size_t kTailleLigneMessage = 26;

constexpr const char* kTexteEchec =
    "Impossible de cr\xE9"
    "er le fichier ASM ; disque plein ou verrouill\xE9 ?";
constexpr const char* kLegendeEchec =
    " Erreur de cr\xE9"
    "ation du fichier ASM :";

// Writes all the bytes and closes the file; false if any step failed, so that
// a full disk never passes for a complete source. An existing file is
// overwritten in place and then cut to its new size: emptying it first would
// have the file system free and allocate all its blocks again, which costs
// more than writing the source.
bool EcrireOctets(const std::filesystem::path& chemin, std::string_view octets, bool surPlace) {
    std::FILE* fichier = std::fopen(chemin.string().c_str(), surPlace ? "r+b" : "wb");
    if (!fichier) return false;
    bool ok = std::fwrite(octets.data(), 1, octets.size(), fichier) == octets.size();
    ok = (std::fflush(fichier) == 0) && ok;
    ok = (std::fclose(fichier) == 0) && ok;
    if (ok && surPlace) {
        std::error_code erreur;
        std::filesystem::resize_file(chemin, octets.size(), erreur);
        ok = !erreur;
    }
    return ok;
}

std::optional<std::string> LireOctets(const std::filesystem::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return std::nullopt;
    std::string octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    if (fichier.bad()) return std::nullopt;
    return octets;
}

// Replaces the source file. When the write fails after the file was opened
// (disk full, quota), the folder is left as it was found: the previous source
// is put back, or the partial new one removed, so that no truncated firmware
// remains for the assembler or the user to pick up.
bool RemplacerSource(const std::filesystem::path& chemin, const std::string& source) {
    std::error_code erreur;
    const auto etat = std::filesystem::symlink_status(chemin, erreur);
    const bool absent = etat.type() == std::filesystem::file_type::not_found;
    std::optional<std::string> precedent;
    if (std::filesystem::is_regular_file(chemin, erreur)) precedent = LireOctets(chemin);

    if (EcrireOctets(chemin, source, precedent.has_value())) return true;

    if (precedent)
        EcrireOctets(chemin, *precedent, true);
    else if (absent && std::filesystem::is_regular_file(chemin, erreur))
        std::filesystem::remove(chemin, erreur);
    return false;
}

}  // namespace

std::string GenererSource(const ParametresOsd& parametres) {
    std::string source;
    std::size_t lignesMessages = parametres.messageDefilant.size() + 1;
    lignesMessages += kNombreMessagesCourts * kEntreesMessageCourt;
    source.reserve(kTailleFixeEstimee + lignesMessages * kTailleLigneMessage);

    SortieAsm sortie(&source);
    EcrirePrologue(sortie);
    EcrireTableCaracteres(sortie);
    EcrireRoutinesAffichage(sortie, parametres.posVert, parametres.hauteur, parametres.posHor);
    EcrirePretxt(sortie, parametres.vitesseDef);
    EcrireDonneesTextes(sortie, parametres);
    return source;
}

ResultatGeneration GenererFichiers(const ParametresOsd& parametres, BoiteMessage& boite,
                                   InterpreteurCommandes& interpreteur,
                                   const std::filesystem::path& dossier) {
    const std::string source = GenererSource(parametres);
    if (!RemplacerSource(dossier / kNomSource, source)) {
        boite.Afficher(kTexteEchec, kLegendeEchec, IconeBoite::Avertissement);
        return ResultatGeneration::EchecEcriture;
    }
    return AssemblerSource(boite, interpreteur, dossier);
}

}  // namespace kalvix
