#include "generator/GenererFichiers.h"

#include <cstdio>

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
// a full disk never passes for a complete source.
bool EcrireFichier(const std::filesystem::path& chemin, const std::string& octets) {
    std::FILE* fichier = std::fopen(chemin.string().c_str(), "wb");
    if (!fichier) return false;
    bool ok = std::fwrite(octets.data(), 1, octets.size(), fichier) == octets.size();
    ok = (std::fflush(fichier) == 0) && ok;
    ok = (std::fclose(fichier) == 0) && ok;
    return ok;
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
    if (!EcrireFichier(dossier / kNomSource, source)) {
        boite.Afficher(kTexteEchec, kLegendeEchec, IconeBoite::Avertissement);
        return ResultatGeneration::EchecEcriture;
    }
    return AssemblerSource(boite, interpreteur, dossier);
}

}  // namespace kalvix
