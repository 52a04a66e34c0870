#!/bin/sh
# A write that fails halfway (here: a file size limit, as a full disk would
# stop it) leaves the old file as it was and no temporary file beside it,
# for each option that writes a file. Exit status 3 and the cause in words.
#   safe_write_test.sh <termwerk-cli>
set -u
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL ($name): $*"; exit 1; }

# The parity of eight inputs: 128 products, some kilobytes of PLA.
parity=$(awk 'BEGIN { for (v = 0; v < 256; v++) { n = 0; for (b = v; b > 0; b = int(b / 2)) n += b % 2; printf "%d", n % 2 } }')

for name in write-pla arbeitsblatt; do
    target="$dir/$name.alt"
    printf '# alter Inhalt, den niemand verlieren will\n.i 1\n.o 1\n1 1\n.e\n' > "$target"
    cp "$target" "$dir/copy"
    case $name in
    write-pla) set -- --column "$parity" --write-pla "$target" ;;
    arbeitsblatt) set -- --arbeitsblatt "$target" --anzahl 20 ;;
    esac
    # 1 block is at most 1 KiB in every shell; SIGXFSZ ignored turns the
    # signal into a failed write (EFBIG).
    ( trap '' XFSZ; ulimit -f 1; exec "$cli" "$@" ) >/dev/null 2>"$dir/err"
    status=$?
    [ "$status" -eq 3 ] || fail "exit status $status, not 3: $(cat "$dir/err")"
    cmp -s "$target" "$dir/copy" || fail "the old file was changed"
    grep -q "ließ sich nicht schreiben: die Datei wird zu groß\.$" "$dir/err" || fail "message: $(cat "$dir/err")"
    left=$(ls -A "$dir" | grep -v -x -e "$name.alt" -e copy -e err -e '.*\.alt$')
    [ -z "$left" ] || fail "left behind: $left"
    rm "$dir/copy"
done
echo "ok"
