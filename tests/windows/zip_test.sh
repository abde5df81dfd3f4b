#!/usr/bin/env bash
# Checks the zip of the Windows build as a user meets it, under wine and an X display: unpacked
# into a folder of its own, its programs run with nothing but what the folder holds. vesk-calc.exe
# reports as the built one does; Qt finds its Spanish translation beside the program; and
# vesk-host.exe, a host with a real window and the system's file mapping, starts vesk.exe on a
# model file, which it calculates and sends back through the mapping and message 4038, keeping its
# models in the unpacked folder. A screenshot of the window is left in BUILD/vesk-wine.png.
# Run as: zip_test.sh BUILD ZIP QT_PROBE
set -euo pipefail

fail() {
    echo "zip_test: $*" >&2
    exit 1
}

source "$(dirname "$0")/window_round_trip.sh"

build=$1
zip=$2
probe=$3
[ -f "$zip" ] || fail "no $zip: make windows builds it"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"
folder=$(echo "$scratch"/vesk-*-win64)
[ -d "$folder" ] || fail "the zip holds no folder vesk-<version>-win64"

export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM

# The report of the worked example, with the DLLs of the folder only.
expected=$("$build/wine-run" "$build/vesk-calc.exe" --raw) || fail "the built vesk-calc failed"
actual=$(wine "$folder/vesk-calc.exe" --raw) || fail "the unpacked vesk-calc failed"
[ "$actual" = "$expected" ] || fail "the unpacked vesk-calc reports otherwise:
$actual"

cp "$probe" "$folder/"
translations=$(wine "$folder/$(basename "$probe")") ||
    fail "Qt does not load its Spanish translation beside the program: it looks in $translations"
rm "$folder/$(basename "$probe")"

# The window starts with a model file whose name holds "ñ", and sends what vesk-calc gives the
# same animal. The program folder serves as a portable one: its models go beside vesk.exe.
model_and_limits "$folder/vesk-calc.exe" "$scratch"
"$build/wine-run" "$build/vesk-host.exe" --offer 12.5 --timeout 120 \
    "$(winepath -w "$folder/vesk.exe")" "$(winepath -w "$model")" >"$scratch/host.out" &
host=$!
send_from_window "$build/vesk-wine.png"
wait "$host" || fail "vesk-host ended with $?: $(cat "$scratch/host.out")"
expect_sent "$scratch/host.out"
[ -d "$folder/Modelos" ] || fail "the unpacked vesk.exe made no Modelos beside it"
