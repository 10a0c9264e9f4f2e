
 
; LE 13/02/1999 
; Edite avec PFE and assemble avec MPASM 
; Indicatif N0CALL 
; Email:     osd@example.org 
; Droits reserves : les auteurs du projet Kalvix. 
 
; Modifie le 30 aout 2004 par l'equipe Kalvix (N0CALL), pour le radioclub N0CLUB. 
; Edite avec EditPad, assemble avec MPASM.EXE, 
; l'utilitaire version DOS fourni par Microchip. 
; 
; - Prise en charge de trois messages supplementaires. 
; - Legeres retouches de quelques caracteres. 
; - Mot de configuration du PIC, pour eviter le probleme du chien de garde (WDT). 
; - Ajout de nombreux commentaires. 
; - Elagage et diverses modifications mineures. 
; 
; La premiere version etait prevue pour un PIC16C84 cadence a 10 MHz. 
; Un PIC16F84A a 4 MHz est utilise ici a la place, sans probleme visible. 
; Laisser libre environ un centimetre sous le circuit imprime : 
; sinon, les effets de main (doigts, support, boitier) perturbent 
; l'horloge RC du PIC. 
 
        LIST    P=16F84 ; Definition du type de PIC utilise. 
 
; Configuration par defaut du PIC : 
; - Oscillateur RC. 
; - Chien de garde (WDT) hors service. 
; - Temporisation de mise sous tension active (sauf avec un 16C84). 
; - Pas de protection en lecture. 
 
_CP_ON          EQU     H'000F' 
_CP_OFF         EQU     H'3FFF' 
_PWRTE_ON       EQU     H'3FF7' 
_PWRTE_OFF      EQU     H'3FFF' 
_WDT_ON         EQU     H'3FFF' 
_WDT_OFF        EQU     H'3FFB' 
_LP_OSC         EQU     H'3FFC' 
_XT_OSC         EQU     H'3FFD' 
_HS_OSC         EQU     H'3FFE' 
_RC_OSC         EQU     H'3FFF' 
 
        __CONFIG  _CP_OFF & _PWRTE_ON & _WDT_OFF & _RC_OSC 
 
 
#Define W       0   ; Certaines instructions doivent preciser le registre 
#Define F       1   ; de destination du resultat (W ou F), qui devient 
                    ; l'etat 0 ou 1 du bit B7 du code machine genere 
                    ; pour cette instruction. 
 
; A partir de l'adresse $0, les registres de la banque 0 INDF, RTCC, 
; PCL, STATUS, FSR, PORTA et PORTB occupent les adresses $0 a $6 
; de l'espace des registres. 
; On definit donc pour eux des noms egaux a ces adresses : 
; INDF=0, RTCC=1, PCL=2, STATUS=3, FSR=4, 
; PORTA=5, PORTB=6 ($7 n'a pas de nom). 
 
        CBLOCK  0x00 
                INDF,RTCC,PCL,STATUS,FSR,PORTA,PORTB 
        ENDC 
 
; ...et ainsi de suite : EEData=$8, EEAdr=$9, PClath=$A, INTCON=$B : 
        CBLOCK  0x08 
                EEData,EEAdr,PClath,INTCON 
        ENDC 
 
; Positions des bits dans le registre d'etat 'STATUS' : 
; 'C3'=B0, 'DC'=B1, 'Z'=B2, etc. 
        CBLOCK  0x00 
                C,DC,Z,PD,TO,RP0,RP1,IRP 
        ENDC 
 
; Registres accessibles dans la banque 1 : 
Roption EQU     01H ; Quelques options de fonctionnement du PIC. 
TrisA   EQU     05H ; Registre de direction du port A. 
TrisB   EQU     06H ; Registre de direction du port B. 
RAMbase EQU     0CH ; Debut de la RAM. 
 
; Entrees / sorties des ports : 
 
; A l'origine : 
#define INTER1  PORTB,5  ; Entree RB5  (PIN 11) Message defilant. 
#define INTER2  PORTB,6  ; Entree RB6  (PIN 12) Texte 1 
#define INTER3  PORTB,7  ; Entree RB7  (PIN 13) Texte 2 
; 
; En fait, j'ai modifie le comportement comme suit : 
; - 1°) RB5=0, RB6=0, RB7=0 : Affichage du Message long defilant. 
; - 2°) RB5=0, RB6=0, RB7=1 : Affichage du Message court n°1 (11 caracteres). 
; - 3°) RB5=0, RB6=1, RB7=0 : Affichage du Message court n°2. 
; - 4°) RB5=0, RB6=1, RB7=1 : Affichage du Message court n°3. 
; - 5°) RB5=1, RB6=0, RB7=0 : Affichage du Message court n°4. 
; - 6°) RB5=1, RB6=0, RB7=1 : Affichage du Message court n°5. 
; - 7°) RB5=1, RB6=1, RB7=0 : Affichage du Message court n°6. 
; - 8°) RB5=1, RB6=1, RB7=1 : Pas d'affichage de texte. 
 
#define SLIGNE  PORTA,3  ; Sortie RA3  (broche 2) 
; Un '1' logique mis sur cette broche par le PIC arrete son horloge 
; jusqu'a l'arrivee d'une impulsion de synchro ligne, c'est-a-dire 
; jusqu'au debut d'une nouvelle ligne. Il faut alors remettre 
; aussitot cette broche a '0', avant la fin de cette impulsion. 
 
#define ETRAME  PORTA,2  ; Entree ETrame sur RA2  (broche 1) 
; Cette entree passe a '0' pendant l'impulsion de synchro trame 
; (typiquement 230 us, d'apres la fiche technique du LM1881). 
; Elle permet de compter les trames et de cadencer le defilement 
; du message long (par defaut, une lettre toutes les 16 trames, 
; soit toutes les 16/50 = 0.32 s en PAL a 50 Hz). 
 
 
; Macro DNOP : 
; Double NOP. Delai de 2 cycles, mais en une seule instruction. 
 
DNOP    MACRO 
        LOCAL   Label 
Label   GOTO    Label+1 
        ENDM 
 
; Macro Delay3W : 
; Realise une tempo de (3xW) cycles, en trois instructions. 
; un cycle machine dure environ 0.4 microseconde, selon K. 
 
Delay3W MACRO 
        LOCAL   Label 
        MOVWF   Delay           ; 1 
Label   DECFSZ  Delay,F         ; n+1 
        GOTO    Label           ; 2x(n-1) ; d'ou T=1+n+1+2.n-2=3.n 
        ENDM 
 
; Macro SKIPCC : 
; Si l'instruction qui precede SKIPCC a produit une retenue (carry), 
; l'instruction qui suit SKIPCC est executee ; sinon, le programme 
; passe directement a l'instruction situee apres celle-ci. 
 
SKIPCC  MACRO 
        BTFSC   STATUS,C 
        ENDM 
 
; Les variables sont placees a des adresses successives de la RAM, 
; a partir de $0C (RAMbase, defini plus haut). Le PIC16C84 dispose 
; de 36 octets de RAM, contre 64 pour le 16F84. 
       CBLOCK  RAMbase ; = $0C 
               Delay,LIGNE,Trames,TNB,TEMP                     ; 5 variables. 
               CA0,CA1,CA2,CA3,CA4,CA5,CA6,CA7,CA8,CA9,CA10    ; 11 Pointeurs 
                                                               ; de caracteres. 
               Ta0,Ta1,Ta2,Ta3,Ta4,Ta5,Ta6,Ta7,Ta8,Ta9,Ta10    ; 11 Pointeurs 
                                                               ; de donnees 
                                                               ; des lignes 
                                                               ; du caractere. 
               PTRTXT,Scroll,COUNTER,ADRESULT,Switches,Taille  ; 6 variables. 
       ENDC 
 
; Debut de l'espace memoire destine au programme. 
        ORG     0 
        GOTO    INIT ; Saut a la fin de la zone de definition des caracteres. 
 
; L'adresse 4 est celle ou s'execute la routine d'interruption. 
; Ce programme n'utilise aucune interruption : l'instruction de retour 
; d'interruption 'RETFIE' n'est placee ici que par tradition, et non 
; par necessite. 
        ORG     4 
        RETFIE 
 
; Ici commence la table de definition des caracteres. 
; PCL etant gere sur 8 bits, la table ne doit pas depasser l'adresse 
; $0FF, ce qui limite le nombre de caracteres (au-dela, il faudrait 
; positionner le registre PCLatch, comme le fait la fin du programme 
; pour les messages). 
; Chaque caractere est forme de 7 lignes de 5 points, definies par 
; 7 octets : ce sont en fait des instructions RETLW, qui renvoient 
; les valeurs dans W. 
; Les bits B5, B6 et B7 de ces octets sont ignores ; les bits B4 a B0 
; sont les 5 colonnes de chaque ligne du caractere. 
 
Table   ADDWF   PCL,F ; Point d'entree dans la table, W contient le pointeur. 
Tbase   equ     $ 
Car0    equ     $-Tbase 
        RETLW   B'00001110'     ; ....***. 
        RETLW   B'00010001'     ; ...*...* 
        RETLW   B'00010011'     ; ...*..** 
        RETLW   B'00010101'     ; ...*.*.* 
        RETLW   B'00011001'     ; ...**..* 
        RETLW   B'00010001'     ; ...*...* 
CarO    equ     $-Tbase 
INIT    CLRF    LIGNE           ; Initialisations diverses... 
        CLRF    PORTA           ; Pre-initialiser RA3 a 0. 
        CLRF    PORTB           ; Pre-initialiser RA4 a 0. 
        BSF     STATUS,RP0      ; On adresse la banque des registres n°1 
        MOVLW   B'00010111'     ; (acces a TrisA, TrisB et Roption). 
        MOVWF   TrisA           ; RA0-RA1-RA2-RA4 en entrees, RA3 en sortie. 
        MOVLW   B'11100000'     ; RB0 a  RB4 en sorties. 
        MOVWF   TrisB           ; RB5 a  RB7 en entrees. 
        BCF     Roption,7       ; les entrees RB5-6-7 avec pull-up interne. 
        BCF     STATUS,RP0      ; on adresse la banque 0 pour la suite du 
                                ; programme (pour l'acces aux ports A et B). 
        CLRF    PTRTXT          ; On initialise le pointeur de texte 
        CLRF    Trames          ; et le pointeur de trames. 
 
;*************************************************************************** 
;*                        PROGRAMME PRINCIPAL                              * 
;*************************************************************************** 
 
                               ; Attendre la fin d'un top de synchro trame : 
MAIN    BTFSC   ETRAME         ; ETRAME a 0 (= top en cours) ? 
        GOTO    MAIN           ; si non on boucle, si oui on continue. 
EnCours BTFSS   ETRAME         ; ETRAME a 1 (= fin du top) ? 
        GOTO    EnCours        ; si non on boucle, si oui on continue. 
 
        BSF     SLIGNE         ; Arret de l'Horloge du PIC jusqu'au top de 
        BCF     SLIGNE         ; synchro ligne ; la, re-autoriser l'horloge. 
        MOVLW   D'15'          ; Delai=20 microsecondes environ (1/3 ligne), 
        Delay3W                ; (pour s'assurer de la fin du top).
        INCF    Trames,F       ; Increment du compteur de trames. 
 
        BSF     SLIGNE         ; Arret de l'horloge, attente debut ligne. 
        BCF     SLIGNE         ; nouvelle ligne : horloge re-autorisee. 
 
        CALL    PRETXT         ; Preparation du texte a afficher selon l'etat 
                               ; des entrees RB5, RB6 et RB7. 
                               ; Contrairement a la premiere version du 
                               ; programme, on ne tient pas compte ici de la 
                               ; duree de cette routine, qui peut atteindre 
                               ; une ou deux lignes d'ecran. 
 
        CALL    PosVer         ; On attend un certain nombre de lignes avant 
                               ; de commencer a afficher le texte (ici va se 
                               ; determiner la position verticale du texte). 
 
        BSF     SLIGNE         ; On attend le debut d'une nouvelle ligne... 
        BCF     SLIGNE         ; ...que voici... 
        CALL    DISTXT         ; ...et on lance l'affichage du texte. 
 
        BSF     SLIGNE         ; On attend le debut d'une nouvelle ligne... 
        BCF     SLIGNE         ; ...que voici... 
        GOTO    MAIN           ; retour au debut (attente detection trame). 
 
;************************************************************************* 
;*           SOUS PROGRAMME DE COMPTAGE DES LIGNES NON AFFICHEES         * 
;************************************************************************* 
 
PosVer  BSF     SLIGNE         ; On attend le debut d'une nouvelle ligne... 
        BCF     SLIGNE         ; ...puis l'horloge est re-activee. 
        MOVLW   D'15'          ; On veille a bien attendre la fin 
        Delay3W                ; du top de synchro ligne (typiquement 
                               ; 4 us, mais on se menage de la marge). 
        BSF     SLIGNE         ; On laisse passer une seconde ligne... 
        BCF     SLIGNE         ; ...puis l'horloge est re-activee. 
        MOVLW   D'15'          ; La aussi, on attend la fin du top.
        Delay3W                ; 
        INCF    LIGNE,F        ; On incremente le nombre de paires de lignes. 
        MOVF    LIGNE,W        ; On teste ensuite si on a atteint le 
        XORLW   D'012'         ; nombre de paires voulu avant l'affichage 
                               ; (valeur par defaut : D'012'). 
        BTFSS   STATUS,Z       ; Reduire (augmenter) le nombre pour que le 
        GOTO    PosVer         ; texte soit positionne plus haut (plus bas). 
        CLRF    LIGNE          ; Reinitialisation du compteur de lignes. 
        RETURN 
PRETXT  RETURN 
DISTXT  RETURN 
 
        END     ; Fin. 