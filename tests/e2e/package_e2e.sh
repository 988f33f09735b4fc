# CPack makes pendra_X.Y.Z_<arch>.deb from the built tree: it depends on the SDL runtime libraries
# and no development package, holds the game and not the engine's files, and unpacked with
# dpkg-deb starts from another folder with its settings under a fresh HOME.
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
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/pendra ./usr/share/pendra/res/fonts/unifont.ttf \
    ./usr/share/applications/pendra.desktop ./usr/share/icons/hicolor/48x48/apps/pendra.png \
    ./usr/share/doc/pendra/LICENSE; do
    grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
done
grep -qF "liblumo.a" <<<"$contents" && fail "the game's package holds the engine library"

unpacked="$WORK/unpacked"
dpkg-deb -x "$deb" "$unpacked"
home="$WORK/home"
mkdir -p "$home" "$WORK/elsewhere"
start_in "$WORK/elsewhere" "$unpacked/usr/bin/pendra" -u XDG_CONFIG_HOME -u PENDRA_DATA_DIR \
    HOME="$home"
wait_for_window
wait_for_line_in_file "$home/.config/pendra/pendra.config" 20 \
    '"graphics_resolution_fullscreendisplay" "-1"'
send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the unpacked program with status $EXIT_STATUS"
echo "PASS"
