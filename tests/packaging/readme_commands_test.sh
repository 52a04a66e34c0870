#!/bin/sh
# Every command README shows in a code block, run from the source folder
# with build/ standing for the build folder, against the exit status this
# table expects. A command README shows but the table lacks, or one the
# table holds but README no longer shows, fails too; so does a file under
# examples/ that a command names and that is missing, also where the
# command itself cannot run here (it builds, installs or opens a window).
# Usage: readme_commands_test.sh SOURCE_DIR BUILD_DIR
set -eu
src=$1
build=$(cd "$2" && pwd)
cd "$src"

# status (or "-" for not run here, with why) TAB the command as README shows it
table='-	make run	builds and opens the window
-	make test	builds and runs the whole suite
-	scripts/install-deps.sh run	installs packages
-	xvfb-run -a make run	builds and opens the window
-	build/termwerk examples/bcd-7-segment.pla	opens the window
0	build/termwerk-cli --vars 3 --ones 0,1,2,6 --knf
0	build/termwerk-cli --column 11100010 --exact --all
0	build/termwerk-cli --column 11100010 --check '"'"'Q = (a*b)+(B*c)'"'"'
0	build/termwerk-cli --vars 3 --ones 2,5,6,7 --exact --hasardfrei
0	build/termwerk-cli --pla examples/volladdierer.pla --write-pla -
0	build/termwerk-cli --pla examples/bcd-7-segment.pla --exact
0	build/termwerk-cli --batch --exact < examples/batch.txt
0	printf '"'"'0110\n11101000\n'"'"' | build/termwerk-cli --batch --exact
0	build/termwerk-cli --arbeitsblatt blatt.tex --seed 4711 --anzahl 10 --vars 4 --frei
0	pdflatex blatt.tex
0	build/termwerk-cli --arbeitsblatt - --seed 4711 --knf > blatt.tex
0	build/termwerk-cli --column 0111 --exact --gatter nand --verilog -
0	build/termwerk-cli --column 0111 --exact --gatter nor --vhdl -
0	build/termwerk-cli --pla examples/volladdierer.pla --exact --gatter nand --vhdl volladdierer.vhd
0	build/termwerk-cli --pla examples/volladdierer.pla --exact --gatter nand --verilog examples/schaltung/volladdierer-nand.v
0	build/termwerk-cli --pla examples/volladdierer.pla --exact --gatter nor --vhdl examples/schaltung/volladdierer-nor.vhd
0	build/termwerk-cli --pla examples/volladdierer.pla --exact --circuitikz examples/schaltung/volladdierer.tex'

# Commands run in a folder of their own, so that what they write (a
# worksheet, pdflatex's files, the example circuits) stays out of the
# sources; examples/ is copied in, and what the commands write there is
# compared with the sources' copy below.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R examples "$work/examples"

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

# The lines of README's ```sh blocks, comments and trailing blanks dropped.
shown=$(awk '
    /^```sh/ { open = 1; next }
    /^```/ { open = 0; next }
    open { sub(/ +#.*/, ""); sub(/ +$/, ""); if ($0 != "") print }' README.md)

listed=$(printf '%s\n' "$table" | cut -f2)
printf '%s\n' "$listed" | while IFS= read -r command; do
    printf '%s\n' "$shown" | grep -qxF -- "$command" ||
        printf 'FAIL: the table holds "%s", which README no longer shows\n' "$command" >&2
done 2>&1 | grep . >&2 && failures=$((failures + 1))

tab=$(printf '\t')
while IFS= read -r command; do
    # Through the environment: awk -v would read the backslashes in it.
    row=$(printf '%s\n' "$table" | C=$command awk -F "$tab" '$2 == ENVIRON["C"] { print; exit }')
    if [ -z "$row" ]; then
        fail "README shows \"$command\", which the table lacks"
        continue
    fi
    for file in $(printf '%s\n' "$command" | grep -oE 'examples/[A-Za-z0-9._/-]+' || true); do
        [ -f "$file" ] || fail "\"$command\" names $file, which does not exist"
    done
    expected=$(printf '%s\n' "$row" | cut -f1)
    [ "$expected" = "-" ] && continue
    run=$(printf '%s\n' "$command" | sed "s#build/#$build/#g")
    status=0
    (cd "$work" && sh -c "$run") > /dev/null 2>&1 < /dev/null || status=$?
    [ "$status" = "$expected" ] || fail "\"$command\" ended with $status, not $expected"
done <<EOF_SHOWN
$shown
EOF_SHOWN

# The exported files README shows are what these commands print, each the
# first block of its language after the line that names it.
block_after() {
    M=$1 awk -v start="^\`\`\`$2\$" '
        $0 == ENVIRON["M"] { seen = 1; next }
        seen && $0 ~ start { open = 1; next }
        open && /^```/ { exit }
        open' README.md
}
for shown_file in "verilog	--column 0111 --exact --gatter nand --verilog -" \
                  "vhdl	--column 0111 --exact --gatter nor --vhdl -"; do
    language=${shown_file%%"$tab"*} args=${shown_file#*"$tab"}
    block=$(block_after "build/termwerk-cli $args" "$language")
    # shellcheck disable=SC2086
    printed=$("$build/termwerk-cli" $args)
    [ -n "$block" ] && [ "$block" = "$printed" ] || fail "README's $language block is not what termwerk-cli $args prints"
done
for shown_file in "verilog	examples/schaltung/volladdierer-nand.v"; do
    language=${shown_file%%"$tab"*} file=${shown_file#*"$tab"}
    block=$(block_after "[$file]($file):" "$language")
    [ -n "$block" ] && [ "$block" = "$(cat "$file")" ] || fail "README's $language block is not $file"
done

# The example circuits in the sources are what README's commands write.
for file in examples/schaltung/*; do
    cmp -s "$file" "$work/$file" || fail "$file is not what README's command writes"
done

[ "$failures" -eq 0 ] && echo "every command README shows ends as expected"
exit "$failures"
