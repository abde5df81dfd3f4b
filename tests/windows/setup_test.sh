#!/usr/bin/env bash
# Checks the setup program as a user meets it, in a wine prefix of its own made for the test, under
# an X display. A silent install into the default folder: the installed files, the Start menu entry
# and the desktop shortcut, the entry of "Aplicaciones y características" and the association of
# ".VM2" (read with wine's reg), the programs' version resources, icons and manifest, the installed
# vesk-calc.exe against the built one, vesk.exe started through the association on a model file
# named with "ñ", which it calculates and sends to vesk-host.exe, and the Start menu entry starting
# vesk.exe, whose page "Gráfico" is left as a screenshot in BUILD/vesk-setup-chart.png. Then the
# user's install over it through the installer's pages, each left as a screenshot
# BUILD/setup-<n>.png; silent installs that replace it in another folder (/D=) and there again;
# and the silent uninstall, which removes every file, key and shortcut that the installs made and
# leaves the user's models.
# Run as: setup_test.sh BUILD SETUP STAGE FILE_INFO_PROBE VERSION PUBLISHER UNINSTALLER
set -euo pipefail

fail() {
    echo "setup_test: $*" >&2
    exit 1
}

source "$(dirname "$0")/window_round_trip.sh"

build=$1
setup=$2
stage=$3
probe=$4
version=$5
publisher=$6
uninstaller=$7
[ -f "$setup" ] || fail "no $setup: make windows builds it"

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all
# The prefix's links to the user's own folders (Documents, Desktop) point into the test's home, and
# wine mirrors no shortcut into the desktop's menus.
export HOME=$scratch/home WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME
trap 'wineserver -k 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$HOME/Documents"
wine wineboot --init
# The prefix is whole once every process that wineboot started has ended and its wineserver with
# them; a program started while that server shuts down loses its connection to it.
wineserver -w
drive=$WINEPREFIX/drive_c
program="$drive/Program Files/Vesk"
program_w='C:\Program Files\Vesk'
menu_entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vesk.lnk"
desktop_shortcut="$drive/users/Public/Desktop/Vesk.lnk"
documents_models="$drive/users/$(whoami)/Documents/Vesk/Modelos"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vesk'
classes='HKLM\Software\Classes'

# reg_value KEY NAME: the data of a value as wine's reg shows it, the default value for NAME "".
reg_value() {
    local selector=(/v "$2")
    [ -n "$2" ] || selector=(/ve)
    wine reg query "$1" "${selector[@]}" 2>/dev/null | tr -d '\r' |
        awk -v name="${2:-(Default)}" '
            { line = $0; sub(/^ +/, "", line) }
            index(line, name "    ") == 1 {
                rest = substr(line, length(name) + 5); sub(/^REG_[A-Z_]+ +/, "", rest); print rest
            }'
}

expect_value() {
    local actual
    actual=$(reg_value "$1" "$2")
    [ "$actual" = "$3" ] || fail "$1 ${2:-(default)} is \"$actual\", not \"$3\""
}

# A silent install into the default folder.
wine "$setup" /S
wineserver -w

# The program folder holds the zip's folder without its note on unpacking, and the uninstaller.
diff -r -x LEEME.txt -x "$uninstaller" "$stage" "$program" >"$scratch/diff" ||
    fail "the installed files differ from the zip's: $(cat "$scratch/diff")"
[ -f "$program/$uninstaller" ] || fail "no $uninstaller in the program folder"
[ -f "$menu_entry" ] || fail "no Start menu entry Vesk"
[ -f "$desktop_shortcut" ] || fail "no desktop shortcut Vesk"

expect_value "$uninstall_key" DisplayName Vesk
expect_value "$uninstall_key" DisplayVersion "$version"
expect_value "$uninstall_key" Publisher "$publisher"
expect_value "$uninstall_key" DisplayIcon "$program_w\\vesk.exe,0"
expect_value "$uninstall_key" InstallLocation "$program_w"
expect_value "$uninstall_key" UninstallString "\"$program_w\\$uninstaller\""
expect_value "$uninstall_key" QuietUninstallString "\"$program_w\\$uninstaller\" /S"
expect_value "$uninstall_key" NoModify 0x1
expect_value "$uninstall_key" NoRepair 0x1
size=$(reg_value "$uninstall_key" EstimatedSize)
installed=$(du -sk --apparent-size "$program" | cut -f 1)
[ $((size)) -gt $((installed * 9 / 10)) ] && [ $((size)) -le "$installed" ] ||
    fail "EstimatedSize is $size KiB for the $installed KiB installed"

expect_value "$classes\\.VM2" "" Vesk.Modelo
expect_value "$classes\\Vesk.Modelo" "" "Modelo de Vesk"
expect_value "$classes\\Vesk.Modelo\\DefaultIcon" "" "$program_w\\vesk.exe,1"
expect_value "$classes\\Vesk.Modelo\\shell\\open\\command" "" "\"$program_w\\vesk.exe\" \"%1\""

# Both programs carry Vesk's version, its icon (vesk.exe also the model files') and its notice.
export WINEPATH=$program_w
for name in vesk vesk-calc; do
    info=$(wine "$probe" "$program_w\\$name.exe" | tr -d '\r') || fail "$name.exe has no version"
    for line in ProductName=Vesk "ProductVersion=$version.0.0" "FileVersion=$version.0.0" \
        "FixedFileVersion=$version.0.0" "CompanyName=$publisher" "OriginalFilename=$name.exe"; do
        grep -qxF "$line" <<<"$info" || fail "$name.exe lacks $line:
$info"
    done
    grep -qx 'LegalCopyright=.*GPL-3.0-or-later.*' <<<"$info" ||
        fail "$name.exe names no licence: $info"
    grep -qx 'FileDescription=..*' <<<"$info" || fail "$name.exe has no description: $info"
done
grep -qx 'Icons=2' <<<"$(wine "$probe" "$program_w\\vesk.exe" | tr -d '\r')" ||
    fail "vesk.exe lacks its icon or the model files' icon"
grep -qx 'Icons=1' <<<"$(wine "$probe" "$program_w\\vesk-calc.exe" | tr -d '\r')" ||
    fail "vesk-calc.exe lacks its icon"
grep -qx 'DpiAwareness=PerMonitorV2.*' <<<"$(wine "$probe" "$program_w\\vesk.exe" | tr -d '\r')" ||
    fail "vesk.exe declares no DPI awareness per monitor"

# The installed vesk-calc.exe reports as the built one; vesk.exe, started by the shell through
# the association as a double click does, loads the model, calculates and sends it. It keeps the
# user's models in Documents\Vesk\Modelos, never in its program folder.
model_and_limits "$program/vesk-calc.exe" "$scratch"
expected=$("$build/wine-run" "$build/vesk-calc.exe" "$(winepath -w "$model")") ||
    fail "the built vesk-calc failed"
actual=$(wine "$program/vesk-calc.exe" "$(winepath -w "$model")") ||
    fail "the installed vesk-calc failed"
[ "$actual" = "$expected" ] || fail "the installed vesk-calc reports otherwise:
$actual"
wine "$build/vesk-host.exe" --offer 12.5 --timeout 120 'C:\windows\system32\start.exe' /wait \
    "$(winepath -w "$model")" >"$scratch/host.out" &
host=$!
send_from_window "$build/vesk-setup-window.png"
wait "$host" || fail "vesk-host ended with $?: $(cat "$scratch/host.out")"
expect_sent "$scratch/host.out"
wineserver -w
[ ! -e "$program/Modelos" ] || fail "the installed vesk.exe made Modelos in its program folder"
[ -d "$documents_models" ] || fail "the installed vesk.exe made no Documents\\Vesk\\Modelos"
cp "$model" "$documents_models/"

# The Start menu entry starts vesk.exe; its page "Gráfico", the fourth tab at 440 pixels from the
# left under the menu bar and the 42 pixels of the top toolbar, draws both intakes, the NASEM curve
# in its orange.
wine start "$(winepath -w "$menu_entry")"
wid=$(timeout 60 xdotool search --sync --limit 1 --onlyvisible --name '^Vesk: ') ||
    fail "the Start menu entry started no vesk.exe"
sleep 2
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --window "$wid" 440 $((HEIGHT - 489 + 42 + 17)) click 1
sleep 3
import -window "$wid" "$build/vesk-setup-chart.png"
orange=$(convert "$build/vesk-setup-chart.png" -fuzz 8% -fill black +opaque '#e06c00' \
    -fill white -opaque '#e06c00' -format '%[fx:int(mean * w * h)]' info:)
[ "$orange" -gt 300 ] || fail "the page Gráfico draws no NASEM curve (see vesk-setup-chart.png)"
xdotool windowfocus --sync "$wid" key alt+F4
wineserver -w

# The user's install over it: Enter takes each page's default button ("Siguiente", "Acepto",
# "Instalar") once its screenshot is taken; the installing page goes on to the last one by itself
# once it has written the uninstaller anew, and "Terminar" closes it.
touch "$scratch/before"
wine "$setup" &
installer=$!
wid=$(timeout 60 xdotool search --sync --limit 1 --onlyvisible --name "^Instalación de Vesk") ||
    fail "no window of the setup program"
for page in 1 2 3 4; do
    sleep 2
    import -window "$wid" "$build/setup-$page.png"
    xdotool windowfocus --sync "$wid" key Return
done
timeout 120 sh -c 'until [ -n "$(find "$1" -newer "$2" 2>/dev/null)" ]; do sleep 1; done' \
    wait "$program/$uninstaller" "$scratch/before" ||
    fail "the user's install wrote no $uninstaller into $program_w"
sleep 3
import -window "$wid" "$build/setup-5.png"
xdotool windowfocus --sync "$wid" key Return
wait "$installer" || fail "the setup program ended with $?"
diff -r -x LEEME.txt -x "$uninstaller" "$stage" "$program" >/dev/null ||
    fail "the user's install left other files than the zip's in $program_w"

# A silent install replaces the install before, wherever it was: /D= takes the rest of the command
# line as it stands, blanks and all, as cmd hands it over. Installing again keeps that folder.
elsewhere='C:\Otra carpeta\Vesk'
other="$drive/Otra carpeta/Vesk"
cp "$setup" "$scratch/setup.exe"
wine cmd /c "$(winepath -w "$scratch/setup.exe") /S /D=$elsewhere"
wineserver -w
[ ! -e "$program" ] || fail "installing into $elsewhere left the install in $program_w"
wine "$setup" /S
wineserver -w
diff -r -x LEEME.txt -x "$uninstaller" "$stage" "$other" >/dev/null ||
    fail "installing again did not install into $elsewhere"
expect_value "$uninstall_key" InstallLocation "$elsewhere"
expect_value "$classes\\Vesk.Modelo\\shell\\open\\command" "" "\"$elsewhere\\vesk.exe\" \"%1\""

# The uninstaller takes everything the installs made and nothing of the user's.
wine "$other/$uninstaller" /S
wineserver -w
[ ! -e "$other" ] || fail "the uninstaller left $(find "$other")"
[ ! -e "$menu_entry" ] || fail "the uninstaller left the Start menu entry"
[ ! -e "$desktop_shortcut" ] || fail "the uninstaller left the desktop shortcut"
for key in "$uninstall_key" "$classes\\.VM2" "$classes\\Vesk.Modelo" \
    "$classes\\Applications\\vesk.exe"; do
    ! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left $key"
done
[ -f "$documents_models/$(basename "$model")" ] || fail "the uninstaller took the user's model"
