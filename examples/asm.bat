# asm.bat - assembles Kalvix.ASM into Kalvix.HEX with gpasm (gputils).
#
# Kalvix runs this file with "/bin/sh asm.bat" in the folder where it wrote
# Kalvix.ASM, waits for it to end, then looks for Kalvix.HEX in that folder.
# No run bit is needed. Messages from gpasm go to the terminal Kalvix was
# started from, or to its console window when it has none (started from the
# desktop menu); the full listing is left in Kalvix.lst.

if ! command -v gpasm >/dev/null 2>&1; then
    echo "asm.bat : gpasm introuvable : installez le paquet gputils (apt install gputils)." >&2
    exit 127
fi

if [ ! -f Kalvix.ASM ]; then
    echo "asm.bat : Kalvix.ASM introuvable dans $(pwd)." >&2
    exit 2
fi

# gpasm names its output after the source, in lower case (Kalvix.hex); the
# processor and the hexadecimal default radix come from the source itself.
rm -f Kalvix.hex Kalvix.HEX
if ! gpasm Kalvix.ASM; then
    echo "asm.bat : l'assemblage de Kalvix.ASM a echoue (voir Kalvix.lst)." >&2
    rm -f Kalvix.hex
    exit 1
fi
mv -f Kalvix.hex Kalvix.HEX
