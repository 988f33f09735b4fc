# The built tree installs under a DESTDIR; the installed program, started from another folder
# with a fresh HOME, finds its resources, opens its window and keeps its settings under that home;
# the desktop entry and the software-centre entry are valid, the latter names this version, and
# the icons and the manual page are in place; the example builds against the installed engine
# package and opens its window.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

build="$(dirname "$PENDRA")"
stage="$WORK/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log" >&2; fail "the install failed"; }
for file in bin/pendra share/pendra/res/fonts/unifont.ttf share/applications/pendra.desktop \
    share/icons/hicolor/16x16/apps/pendra.png share/icons/hicolor/256x256/apps/pendra.png \
    share/doc/pendra/README.md share/doc/pendra/LICENSE share/man/man6/pendra.6.gz \
    share/metainfo/org.example.pendra.metainfo.xml include/lumo/game.h \
    include/lumo/gui/widgets/view.h lib/liblumo.a lib/cmake/lumo/lumoConfig.cmake; do
    [ -e "$stage/usr/$file" ] || fail "the install lacks $file"
done
desktop-file-validate "$stage/usr/share/applications/pendra.desktop" ||
    fail "the desktop entry is not valid"
# The tree's check also finds the desktop entry and the icon the metainfo's launchable names.
appstreamcli validate-tree --no-net "$stage/usr" >"$WORK/appstream.log" 2>&1 ||
    fail "the software-centre entry is not valid: $(cat "$WORK/appstream.log")"
version="$("$PENDRA" --version | sed -n 's/^pendra //p')"
grep -qF "<release version=\"$version\" " \
    "$stage/usr/share/metainfo/org.example.pendra.metainfo.xml" ||
    fail "the software-centre entry has no release $version"

home="$WORK/home"
elsewhere="$WORK/elsewhere"
mkdir -p "$home" "$elsewhere"
start_in "$elsewhere" "$stage/usr/bin/pendra" -u XDG_CONFIG_HOME -u PENDRA_DATA_DIR HOME="$home" \
    -- --size 800x450
wait_for_window
wait_for_line_in_file "$home/.config/pendra/pendra.config" 20 \
    '"graphics_resolution_custom_width" "800"'
send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the installed program with status $EXIT_STATUS"
[ -z "$(ls -A "$elsewhere")" ] || fail "the installed program wrote into its working directory"

# The size given once is kept: the next start opens at it.
start_in "$elsewhere" "$stage/usr/bin/pendra" -u XDG_CONFIG_HOME -u PENDRA_DATA_DIR HOME="$home"
wait_for_window
size="$(window_size "$WINDOW")"
[ "$size" = "800x450" ] || fail "the second start opened at $size, not the saved 800x450"
send_keys "$WINDOW" F12
wait_for_exit 10

example="$WORK/example"
cmake -S "$REPO/examples/hello" -B "$example" -DCMAKE_PREFIX_PATH="$stage/usr" \
    >"$WORK/example.log" 2>&1 &&
    cmake --build "$example" >>"$WORK/example.log" 2>&1 ||
    { cat "$WORK/example.log" >&2; fail "the example does not build against the installed lumo"; }
grep -q "$stage/usr/include" "$example/CMakeFiles/lumo_hello.dir/flags.make" ||
    fail "the example did not use the installed headers"
start_in "$elsewhere" "$example/lumo_hello"
WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name '^Hello lumo$' | head -n 1)"
[ -n "$WINDOW" ] || fail "the example's window did not appear"
send_keys "$WINDOW" Right F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "the example ended with status $EXIT_STATUS"
echo "PASS"
