# The engine package as another game's maker gets it: the built tree installs under a DESTDIR;
# a program using every engine facility, sound included, and every example build against that
# install with find_package(lumo) alone; each example, hello included, then runs for a few
# hundred frames under Xvfb, ends by itself with status 0 and has drawn something that is not
# black. With EXAMPLE_SCREENSHOTS=<folder> the screenshots are kept there (examples/README.md
# shows them).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

FRAMES=400
build="$(dirname "$PENDRA")"
stage="$WORK/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log" >&2; fail "the install failed"; }
for file in lib/liblumo.a lib/liblumo_world.a lib/cmake/lumo/lumoConfigVersion.cmake \
    include/lumo/version.h include/world/stage.h share/lumo/res/engine/gfx/light.png; do
    [ -e "$stage/usr/$file" ] || fail "the install lacks $file"
done

# build_against_stage <source folder> <build folder>
build_against_stage() {
    cmake -S "$1" -B "$2" -DCMAKE_PREFIX_PATH="$stage/usr" >"$2.log" 2>&1 &&
        cmake --build "$2" -j 2 >>"$2.log" 2>&1 ||
        { cat "$2.log" >&2; fail "$1 does not build against the installed lumo"; }
}

build_against_stage "$REPO/tests/e2e/linktest" "$WORK/linktest"
version="$("$PENDRA" --version | sed -n 's/^pendra //p')"
(cd "$WORK" && SDL_AUDIODRIVER=dummy "$WORK/linktest/lumo_linktest") >"$LOG" 2>&1 ||
    fail "the link test program failed"
grep -qx "lumo $version" "$LOG" || fail "the engine's version macros do not say $version"

build_against_stage "$REPO/examples" "$WORK/examples"
examples="hello/lumo_hello $(cd "$REPO/examples" && ls [0-9][0-9]_*.cpp | sed 's/\.cpp$//')"
[ "$(echo $examples | wc -w)" -ge 7 ] || fail "fewer than six examples besides hello: $examples"
for example in $examples; do
    start_in "$WORK" "$WORK/examples/$example" SDL_AUDIODRIVER=dummy -- "$FRAMES"
    example="$(basename "$example")"
    WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --pid "$PENDRA_PID" | head -n 1)"
    [ -n "$WINDOW" ] || fail "$example opened no window"
    # Two event polls later at least one frame has been drawn.
    wait_for_event_poll "$WINDOW" || fail "$example ended before it was seen"
    wait_for_event_poll "$WINDOW" || fail "$example ended before it was seen"
    shot="$WORK/$example.png"
    import -window "$WINDOW" "$shot" || fail "could not take a screenshot of $example"
    brightest="$(convert "$shot" -format '%[fx:maxima]' info:)"
    awk -v b="$brightest" 'BEGIN { exit !(b > 0.1) }' || fail "$example drew nothing: $shot is black"
    wait_for_exit 60
    [ "$EXIT_STATUS" -eq 0 ] || fail "$example ended with status $EXIT_STATUS"
    if [ -n "${EXAMPLE_SCREENSHOTS:-}" ]; then
        cp "$shot" "$EXAMPLE_SCREENSHOTS/"
    fi
done
echo "PASS"
