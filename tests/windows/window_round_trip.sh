# Sourced by the tests that run the Windows programs as their user does, under wine and an X
# display, and that define fail: a model file of an animal with the restrictions that vesk-calc
# gives it, and vesk.exe's window calculating and sending them to vesk-host.exe.

# model_and_limits CALC FOLDER: writes the model file "Añojo de la cañada.VM2" into FOLDER with the
# vesk-calc.exe CALC: the template's animal, weighing 600 kg and offered 12.5 kg as the host offers.
# Sets model to its path and limits to the seven lines of restrictions that the host receives for
# it, a missing maximum as 0.
model_and_limits() {
    local calc=$1 folder=$2
    local herd=$folder/lote.csv
    wine "$calc" --herd-template | tr -d '\r' |
        awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i }
                 NR == 2 { $column["Consumo"] = "12.5"; $column["Peso"] = "600" } { print }' \
            OFS=, >"$herd"
    model="$folder/Añojo de la cañada.VM2"
    awk -F, 'NR == 1 { split($0, keys, ",") }
             NR == 2 { printf "[Data]\r\n"; for (i = 2; i <= NF; i++) printf "%s=%s\r\n", keys[i], $i }' \
        "$herd" >"$model"
    limits=$(wine "$calc" --herd "$(winepath -w "$herd")" | tr -d '\r' |
        awk -F, 'NR == 1 { for (i = NF; i >= 1; i--) if ($i ~ / Mínimo$/) first = i }
                 NR == 2 { for (i = 0; i < 7; i++)
                               printf "Limits[%d]: %s %s\n", i, $(first + 2 * i),
                                      $(first + 1 + 2 * i) == "" ? "0.0000" : $(first + 1 + 2 * i) }')
    [ "$(wc -l <<<"$limits")" -eq 7 ] || fail "no seven restrictions for the template's animal"
}

# send_from_window SCREENSHOT: waits for the window of vesk.exe, leaves a screenshot of the display
# in SCREENSHOT, then calculates with F9 and presses "Enviar a Boviro", the third button of the
# right-hand toolbar, under the menu bar and the 42 pixels of the top toolbar, in a client area 489
# pixels high.
send_from_window() {
    local wid
    wid=$(timeout 60 xdotool search --sync --limit 1 --onlyvisible --name '^Vesk: ') ||
        fail "no window of vesk.exe"
    sleep 2
    import -window root "$1"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool windowfocus --sync "$wid" key F9
    sleep 1
    xdotool mousemove --window "$wid" $((WIDTH - 65)) $((HEIGHT - 489 + 42 + 57 + 38)) click 1
}

# expect_sent OUTPUT: what vesk-host.exe printed is the ready flag, the host's offer and limits.
expect_sent() {
    local sent expected
    sent=$(tr -d '\r' <"$1")
    expected="Ready: 1
ConsumoOfrecido: 12.5
$limits"
    [ "$sent" = "$expected" ] || fail "the host received
$sent
not
$expected"
}
