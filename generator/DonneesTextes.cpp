/*
 * Writes the firmware's text table as assembler source: fixed rows held in arrays, with the
 * encoded messages between them. EcrireDonneesTextes sends everything in table order, through
 * EcrireLignes and EcrireMessage, to one SortieAsm. That order is the memory layout, since each
 * RETLW row takes one address and a label names the address it falls on. The number of fixed rows
 * is checked at compile time against kLignesFixesDonneesTextes.
 */
#include "generator/DonneesTextes.h"

#include <array>
#include <string>
#include <string_view>

#include "generator/EcrireMessage.h"

namespace kalvix {

namespace {

// clang-format off
constexpr std::array<std::string_view, 30> kAvantMessageDefilant = {
    ";**************************************************************************",
    ";*                        DONNEES DES TEXTES                              *",
    ";**************************************************************************",
    "",
    "        ORG     300     ; Le programme est place dans le segment $300 a $3FF :",
    "                        ; PCLatch etant fixe a $3, PCL seul peut alors pointer",
    "                        ; sur n'importe quel caractere voulu.",
    "",
    "Texte   ADDWF   PCL,F   ; Table de stockage des textes :",
    "                        ; l'appelant place dans W la position du caractere,",
    "                        ; appelle la routine 'Texte' et recupere dans W",
    "                        ; l'adresse de debut de la table de 7 octets qui",
    "                        ; definit le caractere pointe.",
    "                        ; Rappel : les definitions des caracteres se",
    "                        ; trouvent au debut du programme, dans le segment",
    "                        ; $000 a $0FF.",
    "",
    "",
    "DTexte  RETLW   SP      ; Ne pas modifier ces 11 premiers espaces : ils",
    "        RETLW   SP      ; servent a la fois au defilement et au mode dans",
    "        RETLW   SP      ; lequel rien n'est affiche a l'ecran.",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "",
};

// The declared size of each array must match its rows: one row too many does not compile, one too
// few leaves an empty view that is still written and counted.
constexpr std::array<std::string_view, 13> kCommentaireMessageDefilant = {
    "                        ; Debut reel des caracteres utiles, a afficher :",
    "                        ;",
    "                        ; On peut inserer ou retirer des caracteres entre",
    "                        ; les onze espaces ci-dessus et la ligne qui",
    "                        ; commence par 'FTexte'.",
    "                        ; Le message ne doit pas depasser quelques dizaines",
    "                        ; de caracteres : en pratique, le dernier caractere",
    "                        ; du dernier message (Mess6) doit se trouver a une",
    "                        ; adresse inferieure a $3FF, ce qui est facile a",
    "                        ; verifier a l'assemblage du fichier.",
    "                        ; Sans compter les espaces du debut et de la fin,",
    "                        ; cela fait au maximum 160 lettres environ.",
    "",
};

// The jump sits at $300, so DTexte is $301 and the message starts at $30C. With n characters
// FTexte lands at $30C + n and the last entry of Mess6 at $358 + n: 160 characters end at $3F8,
// under the $3FF limit.
constexpr std::array<std::string_view, 16> kApresMessageDefilant = {
    "",
    "                        ; Fin reelle des caracteres utiles a afficher",
    "                        ; pour le message long defilant.",
    "",
    "FTexte  RETLW   SP      ; Laisser les 11 espaces de fin pour permettre",
    "        RETLW   SP      ; un fonctionnement correct du defilement.",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "        RETLW   SP      ;",
    "",
};

// Row k heads parametres.messages[k], so the order must follow that array. The label has no
// instruction on its row and names the first RETLW after it.
constexpr std::array<std::string_view, kNombreMessagesCourts> kEtiquettesMessages = {
    "Mess1   ; Message numero 1 (taille fixe, 11 caracteres).",
    "Mess2   ; Message numero 2 (taille fixe, 11 caracteres).",
    "Mess3   ; Message numero 3 (taille fixe, 11 caracteres).",
    "Mess4   ; Message numero 4 (taille fixe, 11 caracteres).",
    "Mess5   ; Message numero 5 (taille fixe, 11 caracteres).",
    "Mess6   ; Message numero 6 (taille fixe, 11 caracteres).",
};

// The starred row needs no semicolon because the assembler stops reading at END; nothing that must
// be assembled may come after it.
constexpr std::array<std::string_view, 3> kFin = {
    "        END     ; Derniere directive d'assemblage qui clos le programme.",
    "",
    "****************************************************************************",
};
// clang-format on

static_assert(kAvantMessageDefilant.size() + kCommentaireMessageDefilant.size() +
                      kApresMessageDefilant.size() + 2 * kEtiquettesMessages.size() + kFin.size() ==
                  kLignesFixesDonneesTextes,
              "fixed lines of the text data section");

template <std::size_t N>
void EcrireLignes(SortieAsm& sortie, const std::array<std::string_view, N>& lignes) {
    for (std::string_view ligne : lignes) sortie.Ligne(ligne);
}

}  // namespace

void EcrireDonneesTextes(SortieAsm& sortie, const ParametresOsd& parametres) {
    EcrireLignes(sortie, kAvantMessageDefilant);
    EcrireLignes(sortie, kCommentaireMessageDefilant);

    // An empty scrolling message still takes one blank entry.
    const std::string_view defilant =
        parametres.messageDefilant.empty() ? std::string_view(" ") : parametres.messageDefilant;
    // The count is the text's own size, so nothing is cut here: the message length decides where
    // FTexte and Mess1 to Mess6 land.
    EcrireMessage(sortie, defilant, static_cast<int32_t>(defilant.size()));

    EcrireLignes(sortie, kApresMessageDefilant);

    std::string court;
    for (std::size_t k = 0; k < kNombreMessagesCourts; ++k) {
        sortie.Ligne(kEtiquettesMessages[k]);
        court.assign(parametres.messages[k]);
        // Eleven blanks are added whatever the length, and EcrireMessage keeps the first 11
        // characters. A message of 6 becomes 17 and gives 6 symbols and 5 SP; one of 14 becomes 25
        // and loses its last 3. Without the padding a short message would shift the labels after
        // it.
        court.append(kEntreesMessageCourt, ' ');
        EcrireMessage(sortie, court, kEntreesMessageCourt);
        // This row and the label are the two fixed rows per message: 30 + 13 + 16 + 2 * 6 + 3 =
        // 74.
        sortie.Ligne("");
    }

    EcrireLignes(sortie, kFin);
}

}  // namespace kalvix
