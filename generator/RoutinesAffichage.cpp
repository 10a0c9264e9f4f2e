/*
 * Produces the assembler text of the start-up, the main loop and the routines that draw 11
 * characters line by line. In each frame MAIN waits for the frame pulse, calls PRETXT to load CA0
 * to CA10, calls PosVer to skip lines and then DISTXT. DISTXT alternates INCLINE, which turns CA0
 * to CA10 and the row number TNB into Ta0 to Ta10, with SHOWLINE, which shifts those rows out on
 * RB4. The text is rendered once with three operands left open, and EcrireRoutinesAffichage fills
 * in the settings.
 */
#include "generator/RoutinesAffichage.h"

#include <string>

#include "generator/LignesAsm.h"

namespace kalvix {

namespace {

// Column of the ";" of the comments, routine by routine.
constexpr int kColonneInit = 33;
constexpr int kColonneMain = 32;
constexpr int kColonnePosVer = 32;
constexpr int kColonneDistxt = 33;
constexpr int kColonneShowline = 31;
constexpr int kColonneIncline = 31;

// The firmware variables CA0 to CA10 and Ta0 to Ta10 and the figures in the remarks follow this
// number too; changing the constant alone would leave them behind.
constexpr int kCaracteresParLigne = 11;
constexpr int kRangeesParGlyphe = 7;

// The settings written into the routines, numbered in the order
// EcrireRoutinesAffichage hands their values over.
constexpr Emplacement kPosVert{0, 3};
// Two is only the least number of digits: a height of 2 is written D'02', and 100 would be written
// whole, pushing its comment one column to the right.
constexpr Emplacement kHauteur{1, 2};
constexpr Emplacement kPosHor{2, 2};

// "2eme", "11eme"...
std::string Rang(int numero) { return std::to_string(numero) + "eme"; }

// INIT ends without a jump and runs into MAIN. The port latches are cleared before the pins become
// outputs, so these start low. TrisA, TrisB and Roption are reached only while RP0 is set, and RP0
// must be cleared again before the ports are used.
void EcrireInit(SortieAsm& sortie) {
    Routine r(sortie, kColonneInit);
    r.Code("INIT", "CLRF", "LIGNE", "Initialisations diverses...");
    r.Code("", "CLRF", "PORTA", "Pre-initialiser RA3 a 0.");
    r.Code("", "CLRF", "PORTB", "Pre-initialiser RA4 a 0.");
    // The literal is split because a hex escape takes in every hex digit that follows: \xB01 would
    // be read as one value too large for a char.
    r.Code("", "BSF", "STATUS,RP0",
           "On adresse la banque des registres n\xB0"
           "1");
    r.Code("", "MOVLW", "B'00010111'", "(acces a TrisA, TrisB et Roption).");
    r.Code("", "MOVWF", "TrisA", "RA0-RA1-RA2-RA4 en entrees, RA3 en sortie.");
    r.Code("", "MOVLW", "B'11100000'", "RB0 a  RB4 en sorties.");
    r.Code("", "MOVWF", "TrisB", "RB5 a  RB7 en entrees.");
    r.Code("", "BCF", "Roption,7", "les entrees RB5-6-7 avec pull-up interne.");
    r.Code("", "BCF", "STATUS,RP0", "on adresse la banque 0 pour la suite du");
    r.Suite("programme (pour l'acces aux ports A et B).");
    r.Code("", "CLRF", "PTRTXT", "On initialise le pointeur de texte");
    r.Code("", "CLRF", "Trames", "et le pointeur de trames.");
    r.Vide();
}

// One turn is one frame. The first loop waits for ETRAME to go low and the second for it to go
// high again, so a single pulse cannot start two turns. Trames is incremented before PRETXT, which
// compares it with the speed. PRETXT must come before DISTXT because it loads CA0 to CA10 and
// resets TNB.
void EcrireMain(SortieAsm& sortie) {
    EcrireBanniere(sortie, 76, 24, "PROGRAMME PRINCIPAL");
    Routine r(sortie, kColonneMain);
    r.Suite("Attendre la fin d'un top de synchro trame :");
    r.Code("MAIN", "BTFSC", "ETRAME", "ETRAME a 0 (= top en cours) ?");
    r.Code("", "GOTO", "MAIN", "si non on boucle, si oui on continue.");
    r.Code("EnCours", "BTFSS", "ETRAME", "ETRAME a 1 (= fin du top) ?");
    r.Code("", "GOTO", "EnCours", "si non on boucle, si oui on continue.");
    r.Vide();
    r.Code("", "BSF", "SLIGNE", "Arret de l'Horloge du PIC jusqu'au top de");
    r.Code("", "BCF", "SLIGNE", "synchro ligne ; la, re-autoriser l'horloge.");
    r.Code("", "MOVLW", "D'15'", "Delai=20 microsecondes environ (1/3 ligne),");
    r.SansEspaceFinal("", "Delay3W", "", "(pour s'assurer de la fin du top).");
    r.Code("", "INCF", "Trames,F", "Increment du compteur de trames.");
    r.Vide();
    r.Code("", "BSF", "SLIGNE", "Arret de l'horloge, attente debut ligne.");
    r.Code("", "BCF", "SLIGNE", "nouvelle ligne : horloge re-autorisee.");
    r.Vide();
    r.Code("", "CALL", "PRETXT", "Preparation du texte a afficher selon l'etat");
    r.Suite("des entrees RB5, RB6 et RB7.");
    r.Suite("Contrairement a la premiere version du");
    r.Suite("programme, on ne tient pas compte ici de la");
    r.Suite("duree de cette routine, qui peut atteindre");
    r.Suite("une ou deux lignes d'ecran.");
    r.Vide();
    r.Code("", "CALL", "PosVer", "On attend un certain nombre de lignes avant");
    r.Suite("de commencer a afficher le texte (ici va se");
    r.Suite("determiner la position verticale du texte).");
    r.Vide();
    r.Code("", "BSF", "SLIGNE", "On attend le debut d'une nouvelle ligne...");
    r.Code("", "BCF", "SLIGNE", "...que voici...");
    r.Code("", "CALL", "DISTXT", "...et on lance l'affichage du texte.");
    r.Vide();
    r.Code("", "BSF", "SLIGNE", "On attend le debut d'une nouvelle ligne...");
    r.Code("", "BCF", "SLIGNE", "...que voici...");
    r.Code("", "GOTO", "MAIN", "retour au debut (attente detection trame).");
    r.Vide();
}

// Each turn lets two lines pass, so the default of 12 skips 24. LIGNE must be 0 on entry: INIT
// sees to it the first time, and the CLRF at the end does so for the next frame. The count is
// raised before it is compared, so a setting of 0 would match only when the byte wraps, after 256
// pairs.
void EcrirePosVer(SortieAsm& sortie) {
    EcrireBanniere(sortie, 74, 11, "SOUS PROGRAMME DE COMPTAGE DES LIGNES NON AFFICHEES");
    Routine r(sortie, kColonnePosVer);
    r.Code("PosVer", "BSF", "SLIGNE", "On attend le debut d'une nouvelle ligne...");
    r.Code("", "BCF", "SLIGNE", "...puis l'horloge est re-activee.");
    r.Code("", "MOVLW", "D'15'", "On veille a bien attendre la fin");
    r.Code("", "Delay3W", "", "du top de synchro ligne (typiquement");
    r.Suite("4 us, mais on se menage de la marge).");
    r.Code("", "BSF", "SLIGNE", "On laisse passer une seconde ligne...");
    r.Code("", "BCF", "SLIGNE", "...puis l'horloge est re-activee.");
    r.SansEspaceFinal("", "MOVLW", "D'15'", "La aussi, on attend la fin du top.");
    r.Code("", "Delay3W", "", "");
    r.Code("", "INCF", "LIGNE,F", "On incremente le nombre de paires de lignes.");
    r.Code("", "MOVF", "LIGNE,W", "On teste ensuite si on a atteint le");
    r.CodeAvecValeur("", "XORLW", kPosVert, "nombre de paires voulu avant l'affichage");
    r.Suite("(valeur par defaut : D'012').");
    r.Code("", "BTFSS", "STATUS,Z", "Reduire (augmenter) le nombre pour que le");
    r.Code("", "GOTO", "PosVer", "texte soit positionne plus haut (plus bas).");
    r.Code("", "CLRF", "LIGNE", "Reinitialisation du compteur de lignes.");
    r.CodeSeul("", "RETURN");
    r.Vide();
}

void EcrireDistxt(SortieAsm& sortie) {
    EcrireBanniere(sortie, 75, 19, "SOUS PROGRAMME D'AFFICHAGE DU TEXTE");
    Routine r(sortie, kColonneDistxt);
    r.Remarque("DISTXT :");
    r.Remarque("Chaque caractere est forme de 7 lignes superposees (des tranches");
    r.Remarque("horizontales), numerotees de 0 a 6 : ce numero est garde dans TNB.");
    r.Remarque("Cette routine ne fait qu'afficher chacune des 7 lignes, eventuellement");
    r.Remarque("plusieurs fois de suite pour augmenter la hauteur des lettres.");
    r.Remarque("Entre deux lignes, INCLINE met a jour les donnees a afficher");
    r.Remarque("(Ta0 a Ta10) et incremente TNB pour passer a la ligne suivante");
    r.Remarque("des caracteres.");
    r.Vide();
    // DECFSZ decrements before it tests, so a height of 1 shows each row once, while 0 would show
    // it 256 times.
    r.CodeAvecValeur("DISTXT", "MOVLW", kHauteur, "Nombre de fois que sera affichee chaque");
    r.Code("", "MOVWF", "Taille", "ligne, et donc hauteur des caracteres");
    r.Suite("(valeur par defaut : D'02').");
    r.Vide();
    // Unrolled into seven blocks with labels AffL1 to AffL7. INCLINE must come first, as it fills
    // Ta0 to Ta10 and moves TNB on. TEMP is reloaded from Taille for each row because DECFSZ has
    // run it down to 0. A height of 2 thus gives 14 calls of SHOWLINE.
    for (int rangee = 1; rangee <= kRangeesParGlyphe; ++rangee) {
        const std::string boucle = "AffL" + std::to_string(rangee);
        r.Code("", "CALL", "INCLINE",
               "On prepare les donnes de la ligne " + std::to_string(rangee) + "/7...");
        r.Vide();
        r.Code("", "MOVF", "Taille,W", "et on les affiche N fois selon la hauteur.");
        r.CodeSeul("", "MOVWF", "TEMP");
        r.CodeSeul(boucle, "CALL", "SHOWLINE");
        r.CodeSeul("", "DECFSZ", "TEMP,F");
        r.CodeSeul("", "GOTO", boucle);
        r.Vide();
    }
    r.Code("", "RETURN", "", "Les 7 lignes sont maintenant affichees.");
    r.Vide();
}

// The five pixels of one character: the row goes to PORTB, B4 first on RB4,
// and four left shifts bring B3..B0 onto the pin; then the pin goes dark.
void EcrireEnvoiCaractere(Routine& r, int caractere, std::string_view commentaire) {
    const std::string operande = "Ta" + std::to_string(caractere) + ",W";
    // "Ta1,W" ends at character 21 and nine spaces bring the semicolon to column 31; "Ta10,W" ends
    // at 22, so it lands in column 32. Code would pad with eight spaces and lose that shift.
    if (caractere == kCaracteresParLigne - 1) {
        // The last block keeps the operand's nine spaces of the others, which
        // puts its ";" one column further right.
        r.Brut(Instruction("", "MOVF", operande) + std::string(9, ' ') + "; " +
               std::string(commentaire));
    } else {
        r.Code("", "MOVF", operande, commentaire);
    }
    r.CodeSeul("", "MOVWF", "PORTB");
    // Written out as four instructions, since each pixel lasts one instruction and a counted loop
    // would stretch it. A row of 10110 shows 1, 0, 1, 1, 0. The carry that RLF brings into bit 0
    // gets no further than bit 3 in four shifts, so it does not reach RB4.
    for (int decalage = 0; decalage < 4; ++decalage) r.CodeSeul("", "RLF", "PORTB,F");
    r.CodeSeul("", "CLRF", "PORTB");
}

// A character takes seven instructions: MOVF, MOVWF, four RLF and CLRF. The pin shows five pixels
// and stays dark for two cycles, which makes the gap between letters. An added instruction would
// shift or stretch the picture, while remarks and blank lines cost no time.
void EcrireShowline(SortieAsm& sortie) {
    EcrireBanniere(sortie, 76, 16, "SOUS PROGRAMME D'AFFICHAGE D'UNE LIGNE");
    Routine r(sortie, kColonneShowline);
    r.Remarque("SHOWLINE :");
    r.Remarque("Les 11 variables Ta0 a Ta10 contiennent les 11 groupes de 5 bits qui");
    r.Remarque("definissent, pour chacun des 11 caracteres, un septieme du caractere");
    r.Remarque("dans le sens vertical.");
    r.Remarque("Pour chaque caractere, on affiche le bit B4, puis B3, B2, B1 et B0,");
    r.Remarque("chacun pendant un cycle machine sur la sortie PB4, ce qui donne un");
    r.Remarque("point blanc a l'ecran quand le bit est a '1'.");
    r.Vide();
    r.Brut("SHOWLINE");
    r.Code("", "BSF", "SLIGNE", "On attend le debut d'une nouvelle ligne...");
    r.Code("", "BCF", "SLIGNE", "...des qu'elle arrive on revalide l'horloge.");
    r.Vide();
    r.CodeAvecValeur("", "MOVLW", kPosHor, "On introduit une temporisation pour attendre");
    r.Code("", "Delay3W", "", "la fin du top de synchro, et eventuellement");
    r.Suite("decaler le message vers la droite");
    r.Suite("(valeur par defaut : D'10').");
    r.Vide();

    // The first character, with the whole story along its lines.
    r.Code("", "MOVF", "Ta0,W", "La ligne numero TNB du 1er caractere est");
    r.Code("", "MOVWF", "PORTB", "envoyee sur le port B : le bit actif est B4,");
    r.Code("", "RLF", "PORTB,F", "puisque la sortie utilisee est RB4.");
    r.Code("", "RLF", "PORTB,F", "Des decalages logiques a gauche envoient");
    r.Code("", "RLF", "PORTB,F", "ensuite B3, B2, B1 et enfin B0 sur RB4.");
    r.Code("", "RLF", "PORTB,F", "Apres les 5 bits, on remet la sortie a '0'");
    r.Code("", "CLRF", "PORTB", "pour eteindre le point, et surtout pour ne");
    r.Suite("pas perturber le prochain top de synchro");
    r.Suite("ligne.");
    r.Vide();

    // caractere counts from 0 here while the remarks count from 1: 1 reads Ta1 and is called 2eme,
    // 10 reads Ta10 and is called 11eme.
    for (int caractere = 1; caractere < kCaracteresParLigne; ++caractere) {
        const std::string commentaire =
            caractere == kCaracteresParLigne - 1
                ? "...et pour terminer, avec le " + Rang(caractere + 1) + " caractere."
                : "meme manipulation pour le " + Rang(caractere + 1) + " caractere...";
        EcrireEnvoiCaractere(r, caractere, commentaire);
        r.Vide();
    }
    r.CodeSeul("", "RETURN");
    r.Vide();
    r.Vide();
}

// The row of a character is found at its CA offset plus TNB: an offset of 70 and row 3 read entry
// 73 of Table. ADDWF adds in eight bits, so the sum must stay within a byte, and PClath must be 0,
// as PRETXT leaves it.
void EcrireIncline(SortieAsm& sortie) {
    Routine r(sortie, kColonneIncline);
    r.Remarque("INCLINE :");
    r.Remarque("Chaque caractere est constitue de 7 lignes de 5 bits. TNB contient le");
    r.Remarque("numero de la ligne pointee (0 a 6), le meme pour tous les caracteres");
    r.Remarque("du message. Cette routine charge, pour chacun des 11 caracteres,");
    r.Remarque("l'octet correspondant a cette ligne.");
    r.Remarque("Les 11 adresses des definitions des caracteres a afficher sont");
    r.Remarque("conservees dans CA0 a CA10.");
    r.Remarque("Ta0 a Ta10 recoivent ainsi les 11 mots de 5 bits qui forment l'une");
    r.Remarque("des 7 tranches horizontales du message.");
    r.Remarque("");
    r.Remarque("L'auteur de la premiere version du programme s'etait beaucoup soucie");
    r.Remarque("des temps d'execution, notamment du fait que cette routine dure plus");
    r.Remarque("d'une ligne, et l'avait coupee en deux moities separees par une");
    r.Remarque("attente de debut de ligne.");
    r.Remarque("Mais cette routine est de toute facon indispensable, et sa duree est");
    r.Remarque("fixe : sa longueur importe donc finalement peu. C'est elle qui cause");
    r.Remarque("le leger espace entre les 7 lignes des caracteres.");
    r.Vide();
    r.Code("INCLINE", "BSF", "SLIGNE", "On attend le debut d'une nouvelle ligne...");
    r.Code("", "BCF", "SLIGNE", "...des qu'elle arrive on revalide l'horloge.");
    r.Vide();
    r.Code("", "MOVF", "TNB,W", "Nous allons pointer la ligne horizontale");
    r.Code("", "ADDWF", "CA0,W", "numero 'TNB' du 1er caractere, dans la table");
    r.Code("", "CALL", "Table", "de la zone de definition des caracteres, et");
    r.Code("", "MOVWF", "Ta0", "la stocker dans Ta0 pour affichage ulterieur.");
    r.Vide();
    for (int caractere = 1; caractere < kCaracteresParLigne; ++caractere) {
        const std::string numero = std::to_string(caractere);
        r.Code("", "MOVF", "TNB,W", "Idem :");
        r.Code("", "ADDWF", "CA" + numero + ",W",
               "Ligne numero 'TNB' du " + Rang(caractere + 1) + " caractere :");
        r.Code("", "CALL", "Table", "elle est lue et stockee dans Ta" + numero + ".");
        r.Code("", "MOVWF", "Ta" + numero, "");
        r.Vide();
    }
    // Raised only after the eleventh lookup; done earlier, the characters still to come would take
    // their next row. After seven calls TNB is 7, and PRETXT brings it back to 0.
    r.Code("", "INCF", "TNB,F", "On incremente le pointeur vertical TNB en");
    r.Code("", "RETURN", "", "prevision du passage a la ligne suivante.");
    r.Vide();
}

// All six routines, their settings left open.
void EcrireRoutines(SortieAsm& sortie) {
    // INIT must be followed directly by MAIN because it runs into it. MAIN closes with GOTO MAIN,
    // so the four routines after it are reached only by CALL.
    EcrireInit(sortie);
    EcrireMain(sortie);
    EcrirePosVer(sortie);
    EcrireDistxt(sortie);
    EcrireShowline(sortie);
    EcrireIncline(sortie);
}

}  // namespace

void EcrireRoutinesAffichage(SortieAsm& sortie, int32_t posVert, int32_t hauteur, int32_t posHor) {
    static const SectionRendue routines(EcrireRoutines);
    // Must follow the numbers 0, 1 and 2 of kPosVert, kHauteur and kPosHor. The three share one
    // type, so a swap would compile and put the settings in the wrong operands.
    const int32_t valeurs[] = {posVert, hauteur, posHor};
    routines.Ecrire(sortie, valeurs);
}

}  // namespace kalvix
