#!/usr/bin/env bash
# Checks the zip of the Windows build as a user meets it, under wine and an X display: unpacked
# into a folder of its own, its programs run with nothing but what the folder holds. vesk-calc.exe
# reports as the built one does; Qt finds its Spanish translation beside the program; and
# vesk-host.exe, a host with a real window and the system's file mapping, starts vesk.exe on a
# model file, which it calculates and sends back through the mapping and message 4038. A screenshot
# of the window is left in BUILD/vesk-wine.png.
# Run as: zip_test.sh BUILD ZIP QT_PROBE
set -euo pipefail

fail() {
    echo "zip_test: $*" >&2
    exit 1
}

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

# The window starts with a model file whose name holds "ñ": the template's animal, weighing 600 kg
# and offered 12.5 kg as the host offers. It sends what vesk-calc gives the same animal, a
# missing maximum as 0.
herd=$scratch/lote.csv
wine "$folder/vesk-calc.exe" --herd-template | tr -d '\r' |
    awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i }
             NR == 2 { $column["Consumo"] = "12.5"; $column["Peso"] = "600" } { print }' \
        OFS=, >"$herd"
model="$scratch/Añojo de la cañada.VM2"
awk -F, 'NR == 1 { split($0, keys, ",") }
         NR == 2 { printf "[Data]\r\n"; for (i = 2; i <= NF; i++) printf "%s=%s\r\n", keys[i], $i }' \
    "$herd" >"$model"
limits=$(wine "$folder/vesk-calc.exe" --herd "$(winepath -w "$herd")" | tr -d '\r' |
    awk -F, 'NR == 1 { for (i = NF; i >= 1; i--) if ($i ~ / Mínimo$/) first = i }
             NR == 2 { for (i = 0; i < 7; i++)
                           printf "Limits[%d]: %s %s\n", i, $(first + 2 * i),
                                  $(first + 1 + 2 * i) == "" ? "0.0000" : $(first + 1 + 2 * i) }')
[ "$(wc -l <<<"$limits")" -eq 7 ] || fail "no seven restrictions for the template's animal"

"$build/wine-run" "$build/vesk-host.exe" --offer 12.5 --timeout 120 \
    "$(winepath -w "$folder/vesk.exe")" "$(winepath -w "$model")" >"$scratch/host.out" &
host=$!
wid=$(timeout 60 xdotool search --sync --limit 1 --onlyvisible --name '^Vesk: ') ||
    fail "no window of vesk.exe"
sleep 2
import -window root "$build/vesk-wine.png"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# F9 calculates; "Enviar a Boviro" is the third button of the right-hand toolbar, under the menu
# bar and the 42 pixels of the top toolbar, in a client area 489 pixels high.
xdotool windowfocus --sync "$wid" key F9
sleep 1
xdotool mousemove --window "$wid" $((WIDTH - 65)) $((HEIGHT - 489 + 42 + 57 + 38)) click 1
wait "$host" || fail "vesk-host ended with $?: $(cat "$scratch/host.out")"
sent=$(tr -d '\r' <"$scratch/host.out")
expected="Ready: 1
ConsumoOfrecido: 12.5
$limits"
[ "$sent" = "$expected" ] || fail "the host received
$sent
not
$expected"
