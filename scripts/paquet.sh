#!/usr/bin/env bash
# Builds the Debian package and checks what it installs:
#   - build-paquet/: the program built with Debian's hardening flags, /usr prefix;
#   - cpack -G DEB (dependencies found by dpkg-shlibdeps), then lintian;
#   - an install into a temporary DESTDIR: desktop-file-validate,
#     appstreamcli validate, the MIME type of configuration files
#     (update-mime-database into the DESTDIR, then gio asked the type of a
#     sample by its name and by its contents), the installed command line (bin/kalvix) run
#     without any display and checked to need none of the window's
#     libraries, and the installed program started (offscreen) from a foreign
#     folder, which must become the window program (libexec/kalvix) and find
#     its help and its example asm.bat, then started as a file manager
#     starts it on a *.kalvix file (the entry's %f), which must open that file;
#   - the manual pages (English as man1/kalvix.1, French under man/fr) and the
#     help in both languages installed, the pages read by man without a warning.
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$(pwd)
bash scripts/install-deps.sh

build=build-paquet
flags=()
[ -n "${CI:-}" ] && flags+=(-DKALVIX_WERROR=ON)
# Debian's compiler and linker flags (hardening included), given as cache
# values so that they hold for a build folder made before.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DKALVIX_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${flags[@]}" \
    -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j"$(nproc)" --target kalvix kalvix-fenetre kalvix_paquet_fichiers

echo "== paquet Debian"
(cd "$build" && cpack -G DEB)
paquet=$(ls "$build"/kalvix_*.deb)
dpkg-deb --info "$paquet"
contenu=$(dpkg-deb --contents "$paquet")
for fichier in ./usr/bin/kalvix ./usr/libexec/kalvix/kalvix-fenetre; do
    grep -q "^-rwxr-xr-x .* $fichier\$" <<<"$contenu" ||
        { echo "ÉCHEC : $fichier absent du paquet ou pas exécutable"; exit 1; }
done
echo "== lintian"
lintian --fail-on error --display-info "$paquet"

echo "== installation dans un DESTDIR temporaire"
destdir=$(mktemp -d)
etranger=$(mktemp -d)
trap 'rm -rf "$destdir" "$etranger"' EXIT
DESTDIR="$destdir" cmake --install "$build"
(cd "$destdir" && find . -type f | sort)
for taille in 16 22 24 32 48 64 128 256; do
    [ -f "$destdir/usr/share/icons/hicolor/${taille}x${taille}/apps/org.example.Kalvix.png" ] ||
        { echo "ÉCHEC : icône de $taille pixels absente"; exit 1; }
done
echo "== pages de manuel et aides, en anglais et en français"
for fichier in usr/share/man/man1/kalvix.1.gz usr/share/man/fr/man1/kalvix.1.gz \
    usr/share/kalvix/kalvix.hlp usr/share/kalvix/en/kalvix.hlp; do
    [ -s "$destdir/$fichier" ] || { echo "ÉCHEC : $fichier absent"; exit 1; }
done
for page in man1/kalvix.1.gz fr/man1/kalvix.1.gz; do
    avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$destdir/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$avertissements" ] || { echo "ÉCHEC : $page : $avertissements"; exit 1; }
done
zgrep -q '^\.SH "EXIT STATUS"' "$destdir/usr/share/man/man1/kalvix.1.gz" ||
    { echo "ÉCHEC : la page de manuel par défaut n'est pas l'anglaise"; exit 1; }
zgrep -q '^\.SH "CODE DE RETOUR"' "$destdir/usr/share/man/fr/man1/kalvix.1.gz" ||
    { echo "ÉCHEC : la page de manuel française n'est pas dans man/fr"; exit 1; }
echo "== desktop-file-validate"
desktop-file-validate "$destdir"/usr/share/applications/org.example.Kalvix.desktop
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$destdir"/usr/share/metainfo/org.example.Kalvix.metainfo.xml

echo "== type MIME des fichiers de configuration"
grep -qx 'MimeType=application/x-kalvix;' "$destdir"/usr/share/applications/org.example.Kalvix.desktop ||
    { echo "ÉCHEC : l'entrée du menu ne nomme pas application/x-kalvix"; exit 1; }
update-mime-database "$destdir/usr/share/mime"
printf 'KALVIX-MAGASIN 1\n"Message_1"="ESSAI"\n' >"$etranger/club.kalvix"
cp "$etranger/club.kalvix" "$etranger/sans-extension"
for echantillon in club.kalvix sans-extension; do
    type=$(XDG_DATA_HOME="$etranger/donnees" XDG_DATA_DIRS="$destdir/usr/share:/usr/share" \
        gio info -a standard::content-type "$etranger/$echantillon" |
        sed -n 's/^ *standard::content-type: //p')
    echo "$echantillon : $type"
    [ "$type" = application/x-kalvix ] ||
        { echo "ÉCHEC : $echantillon n'est pas reconnu comme application/x-kalvix"; exit 1; }
done
rm "$etranger/sans-extension"

echo "== la ligne de commande installée, sans affichage et sans les bibliothèques de la fenêtre"
ligne="$destdir/usr/bin/kalvix"
fenetre="$destdir/usr/libexec/kalvix/kalvix-fenetre"
# Linked statically: ldd finds no library to load at all.
ldd "$ligne" 2>&1 | tee "$etranger/ldd.txt" || true
if grep -Ei 'libqt|libx11|libxcb|libgl|libegl' "$etranger/ldd.txt"; then
    echo "ÉCHEC : bin/kalvix charge des bibliothèques de la fenêtre"; exit 1
fi
file "$ligne" | grep -q 'statically linked' || { echo "ÉCHEC : bin/kalvix n'est pas lié statiquement"; exit 1; }
rm "$etranger/ldd.txt"
sans_affichage() {
    (cd "$etranger" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        HOME="$etranger" XDG_CONFIG_HOME="$etranger/config" "$@")
}
printf 'KALVIX-MAGASIN 1\n"Message_1"="ESSAI"\n' >"$etranger/essai.kalvix"
sans_affichage "$ligne" --source essai.kalvix >"$etranger/ligne.asm"
# The window program, run directly, takes the same command line.
sans_affichage "$fenetre" --source essai.kalvix >"$etranger/fenetre.asm"
[ -s "$etranger/ligne.asm" ] && cmp "$etranger/ligne.asm" "$etranger/fenetre.asm" ||
    { echo "ÉCHEC : kalvix --source installé"; exit 1; }
sans_affichage "$ligne" --version
[ ! -e "$etranger/config" ] || { echo "ÉCHEC : la ligne de commande a touché aux réglages"; exit 1; }
rm "$etranger"/*.asm "$etranger/essai.kalvix"

echo "== le programme installé, lancé comme le menu le lance, depuis un dossier étranger"
commande=$(sed -n 's/^Exec=//p' "$destdir"/usr/share/applications/org.example.Kalvix.desktop)
echo "Exec=$commande"
read -r -a arguments <<<"$commande"
[ "${arguments[0]}" = /usr/libexec/kalvix/kalvix-fenetre ] ||
    { echo "ÉCHEC : Exec ne lance pas la fenêtre de kalvix"; exit 1; }
[ "${arguments[-1]}" = %f ] || { echo "ÉCHEC : Exec ne prend pas de fichier (%f)"; exit 1; }
unset 'arguments[-1]'  # the menu gives no file: %f stands for nothing
sortie=$(cd "$etranger" && HOME="$etranger" XDG_CONFIG_HOME="$etranger/config" \
    QT_QPA_PLATFORM=offscreen KALVIX_QUITTER_APRES_AFFICHAGE=1 \
    "$destdir${arguments[0]}" "${arguments[@]:1}")
echo "$sortie"
grep -qx "aide: $destdir/usr/share/kalvix/kalvix.hlp" <<<"$sortie" ||
    { echo "ÉCHEC : le programme installé ne trouve pas son aide"; exit 1; }
cmp "$etranger/Kalvix/asm.bat" "$racine/examples/asm.bat" ||
    { echo "ÉCHEC : ~/Kalvix/asm.bat n'a pas été copié de l'exemple installé"; exit 1; }
echo "== le programme installé, lancé comme un gestionnaire de fichiers l'ouvre sur club.kalvix"
sortie=$(cd / && HOME="$etranger" XDG_CONFIG_HOME="$etranger/config" \
    QT_QPA_PLATFORM=offscreen KALVIX_QUITTER_APRES_AFFICHAGE=1 \
    "$destdir${arguments[0]}" "${arguments[@]:1}" "$etranger/club.kalvix")
echo "$sortie"
grep -qx "configuration: $etranger/club.kalvix" <<<"$sortie" ||
    { echo "ÉCHEC : le fichier donné par le gestionnaire de fichiers n'est pas ouvert"; exit 1; }
echo "paquet : $paquet"
