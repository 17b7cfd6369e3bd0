#!/usr/bin/env bash
# Starts a copy of the built program folder on the offscreen platform, lets it run for two
# seconds and checks that it is still running and has made the folders it writes into.
set -euo pipefail
program=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$(dirname "$program")/." "$copy/"
rm -rf "$copy/temp" "$copy/Score"

QT_QPA_PLATFORM=offscreen "$copy/$(basename "$program")" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    echo "The program ended by itself (exit status $status)"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
for folder in temp Score; do
    [ -d "$copy/$folder" ] || { echo "The program did not make $folder/"; exit 1; }
done
echo "The program started in its folder."
