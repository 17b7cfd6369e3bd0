#!/usr/bin/env bash
# The converter's HTML of every RTF fixture is byte for byte the HTML kept beside the fixtures
# (written by scripts/make-rtfconvert-expected).
set -euo pipefail
convert=$(realpath "$1")
fixtures=$2
export QT_QPA_PLATFORM=offscreen
cd "$fixtures"
failed=0
count=0
for rtf in *.rtf fuzz-regressions/*.rtf; do
    name="${rtf//\//-}"
    expected="html/${name%.rtf}.html"
    count=$((count + 1))
    if [ ! -f "$expected" ]; then
        echo "no expected HTML for $rtf"
        failed=1
    elif ! "$convert" --to html "$rtf" | cmp -s - "$expected"; then
        echo "the HTML of $rtf differs from $expected:"
        "$convert" --to html "$rtf" | diff "$expected" - | head -20 || true
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "the HTML of $count fixtures is as expected"
exit "$failed"
