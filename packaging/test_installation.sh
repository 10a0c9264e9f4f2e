#!/usr/bin/env bash
# An installation under a prefix other than the configured one, then one
# into a staging folder (DESTDIR), as CPack makes: the desktop entry starts
# the window program where it was installed, and the manual pages name the
# installed files, with no @...@ left.
#   test_installation.sh <build folder>
set -euo pipefail
construction=$(readlink -f "$1")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

echec() {
    echo "ÉCHEC : $*"
    exit 1
}

# Checks the installation rooted at $1 (where the files are) for the prefix $2
# (what the files say).
verifier() {
    local racine=$1 prefixe=$2 entree page langue
    entree="$racine/share/applications/org.example.Kalvix.desktop"
    [ -f "$entree" ] || echec "$entree absent"
    grep -qxF "Exec=$prefixe/libexec/kalvix/kalvix-fenetre --depuis-menu %f" "$entree" ||
        echec "Exec de $entree : $(grep '^Exec=' "$entree")"
    [ -x "$racine/libexec/kalvix/kalvix-fenetre" ] || echec "kalvix-fenetre absent sous $racine"
    for langue in man1 fr/man1; do
        page="$racine/share/man/$langue/kalvix.1.gz"
        [ -f "$page" ] || echec "$page absent"
        ! zgrep -n '@[A-Za-z_]*@' "$page" || echec "$page garde des @...@"
        zgrep -qF "$prefixe/share/kalvix/asm.bat" "$page" || echec "$page ne nomme pas $prefixe/share/kalvix/asm.bat"
        zgrep -qF "$prefixe/libexec/kalvix/kalvix\\-fenetre" "$page" ||
            echec "$page ne nomme pas $prefixe/libexec/kalvix/kalvix-fenetre"
    done
    echo "installation sous $prefixe : entrée de menu et pages de manuel conformes"
}

# A prefix given at install time.
prefixe="$travail/ailleurs/kalvix"
cmake --install "$construction" --prefix "$prefixe" >"$travail/installation.log" 2>&1 ||
    { cat "$travail/installation.log"; echec "cmake --install --prefix"; }
verifier "$prefixe" "$prefixe"

# A staging folder: the files under it, their paths without it.
DESTDIR="$travail/etape" cmake --install "$construction" --prefix /opt/kalvix \
    >"$travail/etape.log" 2>&1 || { cat "$travail/etape.log"; echec "DESTDIR=... cmake --install"; }
verifier "$travail/etape/opt/kalvix" /opt/kalvix
