        LIST    P=16F84
        PROCESSOR 16F84
#define W       0
#define F       1
#define BIT     STATUS,2
STATUS  EQU     H'03'
        CBLOCK  0x0C
                Compte, Tampon:2, Dernier
        ENDC
        CBLOCK
                Suite
        ENDC
Attente MACRO   n, reg
        LOCAL   Boucle
        MOVLW   n
        MOVWF   reg
Boucle  DECFSZ  reg,F
        GOTO    Boucle
        ENDM
        __CONFIG 0x3FF3 & H'3FFB'
        ORG     0
Debut:  GOTO    Init
        ORG     4
        RETFIE
Init    Attente D'10', Compte
        Attente HIGH Fin, Tampon+1
        ADDWF   Compte,W
        ANDWF   Compte
        CLRF    Dernier
        CLRW
        COMF    Compte,f
        DECF    Compte,w
        INCF    Suite,(W)
        INCFSZ  Suite,3
        IORWF   0x8C,F
        MOVF    Compte,W
        NOP
        RLF     Tampon,F
        RRF     Tampon,W
        SUBWF   Tampon,F
        SWAPF   Tampon,W
        XORWF   Tampon,F
        DECFSZ  Tampon,F
        BCF     BIT
        BSF     Compte,7
        BTFSC   Compte,8
        BTFSS   Compte,-1
        ADDLW   -D'10'
        ANDLW   B'1111'
        IORLW   .200
        MOVLW   LOW ($+1) & 0FFH
        RETLW   (Fin-Debut)
        SUBLW   O'17'
        XORLW   D'1000'
        CALL    Init
        CLRWDT
        SLEEP
        RETURN
Fin
        END
Ce qui suit n'est pas lu.
