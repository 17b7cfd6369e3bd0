#!/usr/bin/env bash
# The converter prints a document as RTF, HTML or text, and fails with "Failed to Load Stream" on
# standard error and status 1 for a file it cannot read.
set -euo pipefail
convert=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

"$convert" --to text "$fixtures/pandoc.rtf" | grep -q "^Photosynthesis$"
"$convert" --to html "$fixtures/pandoc.rtf" | grep -q "the botany page"
"$convert" --to rtf "$fixtures/pandoc.rtf" | head -c 16 | grep -q '^{\\rtf1\\ansi'
# A note's mark stays in the text and its text is shown after the text.
"$convert" --to text "$fixtures/footnotes.rtf" >"$work/notes.txt"
grep -q "^Plants need light1 and water2\.$" "$work/notes.txt"
grep -q "^1 Mostly sunlight, but lamps work too\.$" "$work/notes.txt"
"$convert" --to html "$fixtures/footnotes.rtf" | grep -q "An endnote about the air"
printf 'plain words\r\n' >"$work/notes.TXT"
[ "$("$convert" --to text "$work/notes.TXT")" = "plain words" ]

printf 'GIF89a\0\0\0' >"$work/broken.rtf"
if "$convert" --to text "$work/broken.rtf" >"$work/out" 2>"$work/err"; then
    echo "a file that cannot be read was converted"
    exit 1
fi
grep -q "Failed to Load Stream" "$work/err"
[ ! -s "$work/out" ]
if "$convert" --to pdf "$fixtures/pandoc.rtf" 2>/dev/null; then
    echo "an unknown output format was accepted"
    exit 1
fi
echo "rtfconvert works"
