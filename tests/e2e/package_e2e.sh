# CPack makes pendra_X.Y.Z_<arch>.deb from the built tree: it depends on the SDL runtime libraries
# and no development package, holds the game and not the engine's files, lintian finds no error
# or warning in it that the package does not override, its changelog is of this version, its
# manual page formats without warnings, and unpacked with dpkg-deb the game starts from another
# folder with its settings under a fresh HOME.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

build="$(dirname "$PENDRA")"
version="$("$PENDRA" --version | sed -n 's/^pendra //p')"
cpack --config "$build/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
    { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
deb="$WORK/package/pendra_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$WORK/package")"

depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
grep -q -- '-dev' <<<"$depends" && fail "Depends names a development package: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = "libdecor-0-plugin-1-cairo" ] ||
    fail "the package does not recommend the Wayland title bars: $(dpkg-deb -f "$deb" Recommends)"
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/games/pendra ./usr/share/pendra/res/fonts/unifont.ttf \
    ./usr/share/applications/pendra.desktop ./usr/share/icons/hicolor/48x48/apps/pendra.png \
    ./usr/share/doc/pendra/LICENSE ./usr/share/doc/pendra/copyright \
    ./usr/share/doc/pendra/changelog.gz ./usr/share/man/man6/pendra.6.gz \
    ./usr/share/metainfo/org.example.pendra.metainfo.xml; do
    grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
done
grep -qF "liblumo.a" <<<"$contents" && fail "the game's package holds the engine library"
grep -qF " ./usr/bin/" <<<"$contents" && fail "the package has a program in /usr/bin"

lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian finds errors or warnings: $(grep -v '^I: ' "$WORK/lintian.log")"

unpacked="$WORK/unpacked"
dpkg-deb -x "$deb" "$unpacked"
zcat "$unpacked/usr/share/doc/pendra/changelog.gz" >"$WORK/changelog"
[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not $version: $(head -n 1 "$WORK/changelog")"
warnings="$(man --warnings -l "$unpacked/usr/share/man/man6/pendra.6.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

home="$WORK/home"
mkdir -p "$home" "$WORK/elsewhere"
start_in "$WORK/elsewhere" "$unpacked/usr/games/pendra" -u XDG_CONFIG_HOME -u PENDRA_DATA_DIR \
    HOME="$home"
wait_for_window
wait_for_line_in_file "$home/.config/pendra/pendra.config" 20 \
    '"graphics_resolution_fullscreendisplay" "-1"'
send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the unpacked program with status $EXIT_STATUS"
echo "PASS"
