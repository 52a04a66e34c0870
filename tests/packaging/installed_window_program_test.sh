#!/bin/sh
# The installed window program on a machine without a display: --version
# and --help answer without one (and open no window where there is one),
# and the advice to use xvfb-run names the command as the user would type
# it, not a path in the build folder.
# Usage: installed_window_program_test.sh CMAKE BUILD_DIR VERSION
set -eu
cmake=$1 build=$2 version=$3

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

# A blank in the prefix shows that a path in the advice is quoted for the shell.
top=$(mktemp -d "${TMPDIR:-/tmp}/termwerk-window.XXXXXX")
trap 'rm -rf "$top"' EXIT
prefix="$top/mein prefix"
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
bin="$prefix/bin"
no_display="termwerk: Keine grafische Oberfläche erreichbar (X11 oder Wayland); ohne Bildschirm starten mit: xvfb-run -a"

# check NAME PATH EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR -- COMMAND...
# Runs COMMAND with PATH and without any display or Qt platform; an expected
# text of '*' is not compared.
check() {
    name=$1 path=$2 want_status=$3 want_out=$4 want_err=$5
    shift 6
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$path" "$@" > "$top/out" 2> "$top/err" || status=$?
    [ "$status" = "$want_status" ] || fail "$name: status $status, not $want_status"
    [ "$want_out" = '*' ] || [ "$(cat "$top/out")" = "$want_out" ] ||
        fail "$name: stdout is '$(cat "$top/out")', not '$want_out'"
    [ "$want_err" = '*' ] || [ "$(cat "$top/err")" = "$want_err" ] ||
        fail "$name: stderr is '$(cat "$top/err")', not '$want_err'"
}

# name                            PATH             status stdout                  stderr
check "--version by name"         "$bin:$PATH"     0 "termwerk $version"          "" -- termwerk --version
check "--help by name"            "$bin:$PATH"     0 '*'                          "" -- termwerk --help
check "no display, by name"       "$bin:$PATH"     1 ""   "$no_display termwerk"      -- termwerk
check "no display, by the path PATH finds" \
                                  "$bin:$PATH"     1 ""   "$no_display termwerk"      -- "$bin/termwerk"
check "no display, by a path outside PATH" \
                                  "$PATH"          1 ""   "$no_display '$bin/termwerk'" -- "$bin/termwerk"
check "no display, from inside bin" \
                                  "$PATH"          1 ""   "$no_display ./termwerk"    -- sh -c 'cd "$0" && exec ./termwerk' "$bin"

# The help text: short, German, naming both options, the file and the advice.
PATH="$bin:$PATH" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM termwerk --help > "$top/help" 2>&1 || true
for line in 'Aufruf: termwerk [--help | --version] [DATEI]' '  --help     diese Hilfe' \
            '  DATEI      eine PLA-Datei öffnen, z. B. examples/bcd-7-segment.pla' \
            '  --version  die Versionsnummer' 'Ohne grafische Oberfläche: xvfb-run -a termwerk'; do
    grep -qxF -- "$line" "$top/help" || fail "termwerk --help lacks the line '$line'; it printed:
$(cat "$top/help")"
done
[ "$(wc -l < "$top/help")" -le 15 ] || fail "termwerk --help has more than 15 lines"

# Where a display exists, --version and --help still open no window: the
# program would report its first painted picture and end.
for option in --version --help; do
    out=$(QT_QPA_PLATFORM=offscreen TERMWERK_EXIT_AFTER_FIRST_PAINT=1 "$bin/termwerk" "$option" 2>&1) ||
        fail "termwerk $option on the offscreen platform failed"
    case $out in
        *"erstes Bild gezeichnet"*) fail "termwerk $option opened the window" ;;
    esac
done

[ "$failures" -eq 0 ] && echo "the installed termwerk answers --version and --help and names itself without a display"
exit "$failures"
