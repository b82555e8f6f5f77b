#!/usr/bin/env bash
# The real X server lane: the window under Xvfb with the xcb platform, AddressSanitizer build.
#
#   scripts/xvfb_lane.sh [--seconds N] [--seed S] [--out DIR] [--no-build] [--no-paste]
#   scripts/xvfb_lane.sh --replay DIR/events.log [--no-build]
#   (--build-dir DIR: the binaries of another build, not rebuilt; --app FILE: another window binary)
#
# 1. Paste into every text widget of the program with a clipboard that is empty, owned by nobody, or
#    held by another program offering no text (tests/xvfb/xprobe.cpp).
# 2. With no window manager, Alt+F after a box or a tool window closes (Escape) opens the Fichier menu.
# 3. On an empty model the polar and the template refuse with a box; two lines pasted (Ctrl+V, middle
#    button, context menu) into a one-line field arrive as one.
# 4. A seeded run of random mouse and key events against the window for N seconds (default 180).
#    Every event is written to DIR/events.log as it is sent; --replay sends a log's events again in
#    the same order. Fails on a sanitizer report, a crash, or a window that does not answer for 10 s;
#    and on a run that did not explore: the main window reached by less than half the events, or not
#    at all for more than 60 s. Where the events went is printed at the end of every run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=180
seed=$(date +%s)
out=""
build=1
paste=1
replay=""
bdir=build/asan
app=""
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --replay) replay=$2; paste=0; shift 2 ;;
        --no-build) build=0; shift ;;
        --build-dir) bdir=$2; build=0; shift 2 ;;
        --app) app=$2; shift 2 ;;
        --no-paste) paste=0; shift ;;
        *) echo "xvfb_lane: unknown argument $1" >&2; exit 2 ;;
    esac
done

if [ -z "${TARVIK_UNDER_XVFB:-}" ]; then
    bash scripts/deps.sh
    if [ "$build" = 1 ]; then
        export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
        cmake --preset asan -DTARVIK_TESTS=ON >/dev/null
        cmake --build build/asan -j2 --target Tarvik1_3b robust_test xprobe
    fi
    args=(--seconds "$seconds" --seed "$seed" --build-dir "$bdir")
    [ -n "$out" ] && args+=(--out "$out")
    [ -n "$replay" ] && args+=(--replay "$replay")
    [ "$paste" = 0 ] && args+=(--no-paste)
    [ -n "$app" ] && args+=(--app "$app")
    # -a: a free display number, so parallel lanes never meet.
    TARVIK_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$0" "${args[@]}"
fi

bdir=$(cd "$bdir" && pwd)
[ -n "$app" ] || app=$bdir/src/app/Tarvik1_3b
app=$(cd "$(dirname "$app")" && pwd)/$(basename "$app")
probe=$bdir/tests/xprobe
tests=$bdir/tests/robust_test
[ -n "$out" ] || out=$root/build/xvfb-lane/seed-$seed
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
export QT_QPA_PLATFORM=xcb
# The window speaks the locale's language; the lane finds its windows by their French titles.
export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$out/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=0:log_path=$out/sanitizer"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$out/sanitizer"

fail() {
    echo "xvfb_lane: FAILED: $*" >&2
    if [ -s "${log:-}" ]; then
        echo "xvfb_lane: the last events sent:" >&2
        tail -n 5 "$log" >&2
    fi
    echo "xvfb_lane: events, application output and sanitizer logs are in $out" >&2
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
    exit 1
}

sanitizer_reports() { compgen -G "$out/sanitizer*" >/dev/null; }

# 1. Paste ----------------------------------------------------------------------------------------
if [ "$paste" = 1 ]; then
    echo "== paste with a clipboard without text, under X"
    owner=""
    for state in nobody "no target" "image/png"; do
        echo "-- clipboard: $state"
        case "$state" in
            nobody) rows=(pastingWithoutTextChangesNothingAnywhere) ;;
            "no target")
                "$probe" own >"$out/owner.log" 2>&1 &
                owner=$!
                rows=("pastingWithoutTextChangesNothingAnywhere:as it stands") ;;
            image/png)
                "$probe" own image/png >"$out/owner.log" 2>&1 &
                owner=$!
                rows=("pastingWithoutTextChangesNothingAnywhere:as it stands") ;;
        esac
        sleep 0.5
        (cd "$out" && "$tests" "${rows[@]}" >"$out/paste.log" 2>&1) ||
            { cat "$out/paste.log"; fail "paste with the clipboard held by $state"; }
        grep -E "^(PASS|FAIL|Totals)" "$out/paste.log" || true
        [ -n "$owner" ] && { kill "$owner" 2>/dev/null || true; wait "$owner" 2>/dev/null || true; owner=""; }
        sanitizer_reports && fail "sanitizer report while pasting"
    done
fi

# Random events: their set-up -------------------------------------------------------------------
run=$out/run
mkdir -p "$run/Voilures"
cp "$root"/examples/Profils.cmo "$run/"
cp "$root"/examples/Voilures/* "$run/Voilures/" 2>/dev/null || true
# A few hostile inputs the window must survive: a huge lift range, a million-character line.
printf 'H;-3;-0.07;1e6;\r\n' >>"$run/Profils.cmo"
{ head -c 1000000 /dev/zero | tr '\0' 'N'; printf '\r\nH\r\n1000\r\n400;200;180;10;\r\nStab\r\n180\r\n900\r\n150;120;90;15;\r\n'; } \
    >"$run/Voilures/long.ail"
export HOME=$run

log=$out/events.log
if [ -n "$replay" ]; then
    cp "$replay" "$out/replayed.log"
    log=$out/events-replayed.log
fi
: >"$log"
pid=""
main=""
starts=0

start_app() {  # [ARGUMENTS...]
    (cd "$run" && exec "$app" "$@" >>"$out/app.log" 2>&1) &
    pid=$!
    starts=$((starts + 1))
    main=""
    for _ in $(seq 100); do
        main=$("$probe" windows "$pid" 2>/dev/null | head -1) || true
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || fail "the window did not show"
}

check_app() {
    sanitizer_reports && fail "sanitizer report (see $out/sanitizer.*)"
    if ! kill -0 "$pid" 2>/dev/null; then
        local code=0
        wait "$pid" || code=$?
        [ "$code" = 0 ] || fail "the window ended with status $code"
        echo "# the window was closed; started again" >>"$log"
        start_app
    fi
}

# Whether the window's event loop answers within 10 s; its memory while at it.
peak_rss=0
ping_app() {
    local top
    windows
    top=${list%% *}
    [ -n "$top" ] || return 0
    if ! "$probe" ping "$top" 10000; then
        kill -0 "$pid" 2>/dev/null || return 0
        fail "the window did not answer for 10 s"
    fi
    local rss
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null) || rss=0
    [ "${rss:-0}" -gt "$peak_rss" ] && peak_rss=$rss
    return 0
}

# The windows of the program on screen, bottom to top: "id x y width height title" lines.
list=""
windows() { list=$("$probe" windows "$pid" 2>/dev/null) || list=""; }

# One event, as the log writes it. Window-relative events name the window by its title (the topmost
# of that title), so a replay finds the same window; a point is in thousandths of its size.
send() {
    printf '%q ' "$@" >>"$log"
    echo >>"$log"
    local kind=$1
    shift
    reached=""
    case "$kind" in
        click | down | up | move | drag | focus | close)
            local title=$1 fx=${2:-500} fy=${3:-500} id x y w h name found=""
            while read -r id x y w h name; do
                [ "$name" = "$title" ] && found="$id $x $y $w $h"
            done <<<"$list"
            [ -n "$found" ] || return 0
            read -r id x y w h <<<"$found"
            reached=$id
            x=$((x + fx * w / 1000))
            y=$((y + fy * h / 1000))
            # A point off the screen's left or top edge would read as an option.
            local x2=$((x + ${4:-0})) y2=$((y + ${5:-0}))
            [ $x2 -lt 0 ] && x2=0
            [ $y2 -lt 0 ] && y2=0
            # An event the X server refuses is not the window's fault: the run goes on.
            case "$kind" in
                click) xdotool mousemove "$x" "$y" click "$4" || true ;;
                down) xdotool mousemove "$x" "$y" mousedown "$4" || true ;;
                up) xdotool mousemove "$x" "$y" mouseup "$4" || true ;;
                move) xdotool mousemove "$x" "$y" || true ;;
                drag) xdotool mousemove "$x" "$y" mousedown 1 mousemove "$x2" "$y2" mouseup 1 || true ;;
                # Without a window manager nobody hands the keyboard to a window: the pointer over it,
                # and the input focus set, as a click on its title bar would.
                focus) xdotool mousemove "$x" "$y" windowfocus "$id" || true ;;
                close) "$probe" close "$id" || true ;;
            esac
            ;;
        key | type)
            reached=$("$probe" keys 2>/dev/null) || reached=""
            if [ "$kind" = key ]; then xdotool key --delay 5 "$@" || true; else xdotool type --delay 5 -- "$*" || true; fi
            ;;
        pause) sleep "$1" ;;
    esac
    case "$kind" in
        pause | focus) away ;;
        *) count_event ;;
    esac
    return 0
}

# Where the events went, by window title; the main window by its id, whatever its caption says.
declare -A reached_count=()
reached=""
main_events=0
counted=0
last_main=$EPOCHSECONDS
longest_away=0
count_event() {
    local where="nowhere" id x y w h title
    if [ -n "$reached" ] && [ "$reached" != 0 ]; then
        if [ "$reached" = "${main%% *}" ]; then
            where="main window"
        else
            while read -r id x y w h title; do
                [ "$id" = "$reached" ] && where="${title:-(untitled)}"
            done <<<"$list"
            # Its menus and message boxes carry the program's title: the main window's commands.
            [ "$where" = "${main#* * * * * }" ] && where="main window's menus and boxes"
        fi
    fi
    reached_count[$where]=$((${reached_count[$where]:-0} + 1))
    counted=$((counted + 1))
    if [ "$where" = "main window" ] || [ "$where" = "main window's menus and boxes" ]; then
        main_events=$((main_events + 1))
        last_main=$EPOCHSECONDS
    fi
    away
}
away() {
    local gap=$((EPOCHSECONDS - last_main))
    [ "$gap" -gt "$longest_away" ] && longest_away=$gap
    return 0
}

keys=(0 1 2 5 9 minus period comma BackSpace Delete Tab shift+Tab Return Escape Up Down Left Right
    Prior Next Home End space a e x ctrl+a ctrl+c ctrl+x ctrl+v shift+Insert ctrl+z alt+f alt+o F10 Menu)
texts=(0 1 13 70 -3 0.5 1500 900 1e6 2147483647 -0.07 abc ';' "1,5" "Pente été")
files=(modele long.ail nouveau gabarit.pdf "$run/Voilures/long.ail" Voilures/nouveau.AIL "")
answered=""
answers=0

random_event() {
    local names=() id x y w h title small=0
    while read -r id x y w h title; do
        [ -n "$id" ] || continue
        names+=("$title")
        # The topmost is small: an open menu or a message box, which a user would click in next.
        small=0
        [ "$w" -lt 500 ] && [ "$h" -lt 400 ] && small=1
    done <<<"$list"
    [ ${#names[@]} -gt 0 ] || return 0
    # A file dialog is answered, never clicked about in: it could reach any file of the machine. The
    # topmost window of its title (a box it shows has the same) gets the keyboard first; one that is
    # still there, windows unchanged, after a few answers is closed as a title bar's button would.
    for title in "${names[@]}"; do
        case "$title" in
            Open | "Save As" | Save | Ouvrir | "Enregistrer sous" | Enregistrer)
                if [ "$list" = "$answered" ]; then
                    answers=$((answers + 1))
                else
                    answered=$list
                    answers=1
                fi
                if [ "$answers" -gt 4 ]; then
                    send close "$title"
                    answers=0
                    return 0
                fi
                send focus "$title"
                local f=${files[RANDOM % ${#files[@]}]}
                if [ -z "$f" ] || [ $((RANDOM % 3)) = 0 ]; then send key Escape; else send type "$f" && send key Return; fi
                return 0 ;;
        esac
    done
    # An open menu or box mostly; else the main window half the time, or any other (a tool window,
    # which nothing closes without a window manager, would otherwise take every event).
    title=${names[$((${#names[@]} - 1))]}
    if [ "$small" = 0 ] || [ $((RANDOM % 4)) = 0 ]; then
        title=${names[0]}
        [ $((RANDOM % 2)) = 0 ] && title=${names[$((RANDOM % ${#names[@]}))]}
    fi
    local fx=$((RANDOM % 1000)) fy=$((RANDOM % 1000)) r=$((RANDOM % 100))
    [ "$small" = 1 ] && [ $((RANDOM % 3)) != 0 ] && r=0
    if [ $r -lt 30 ]; then
        local b=1
        case $((RANDOM % 10)) in 8) b=3 ;; 9) b=2 ;; esac
        # Now and then the menu bar, whose menus reach every command.
        [ $((RANDOM % 5)) = 0 ] && fx=$((RANDOM % 300)) && fy=$((RANDOM % 30))
        send click "$title" "$fx" "$fy" "$b"
    elif [ $r -lt 40 ]; then
        send drag "$title" "$fx" "$fy" $((RANDOM % 200 - 100)) $((RANDOM % 200 - 100))
    elif [ $r -lt 48 ]; then
        send click "$title" "$fx" "$fy" $((4 + RANDOM % 2))
    elif [ $r -lt 78 ]; then
        send key "${keys[RANDOM % ${#keys[@]}]}"
    elif [ $r -lt 95 ]; then
        send type "${texts[RANDOM % ${#texts[@]}]}"
    else
        send pause "0.$((RANDOM % 10))"
    fi
}

# Waits up to 10 s until the program shows N windows.
wait_windows() {
    local n=$1
    for _ in $(seq 100); do
        windows
        [ "$(printf '%s' "$list" | grep -c .)" = "$n" ] && return 0
        sleep 0.1
    done
    return 1
}

# 2. The keyboard after a box ----------------------------------------------------------------------
# With no window manager to give the keyboard back, the program asks for it when a box closes: Alt+F
# then opens the Fichier menu, under the menu bar, rather than typing an "f" into the grid.
# Starts the program again, with the wing's first cell clicked.
restart_in_a_cell() {
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    start_app
    read -r _ x y _ <<<"$main"
    xdotool mousemove $((x + 113)) $((y + 154)) click 1
    sleep 0.5
}

# Waits up to 10 s for a window of the program with this title.
wait_title() {
    for _ in $(seq 100); do
        windows
        printf '%s\n' "$list" | grep -q " $1\$" && return 0
        sleep 0.1
    done
    return 1
}

# Opens an Outils item by its letter and waits for the window of that title.
open_tool() {
    xdotool key alt+o
    wait_windows 2 || fail "Alt+O opened no menu: $list"
    xdotool key "$1"
    wait_title "$2" || fail "Outils › $2 opened no window: $list"
}

# Alt+F must open a window just under the main window's top edge ($y): the Fichier menu.
alt_f_opens_the_menu() {
    xdotool key alt+f
    wait_windows 2 || fail "after $1, Alt+F opened nothing: $list"
    printf '%s\n' "$list" | awk -v y="$y" 'NR > 1 && $3 < y + 60 { menu = 1 } END { exit !menu }' ||
        fail "after $1, Alt+F opened something else than the menu: $list"
}

if [ -z "$replay" ]; then
    echo "== the keyboard after a box, without a window manager"
    xdotool mousemove 0 0  # away from the window: the keyboard follows the pointer until asked for
    start_app
    read -r _ x y _ <<<"$main"
    alt_f_opens_the_menu "the start"
    xdotool key Escape
    wait_windows 1 || fail "the menu did not close: $list"
    xdotool mousemove $((x + 113)) $((y + 154)) click 1  # the wing's first cell
    sleep 0.5
    xdotool type x
    wait_windows 2 || fail "no box for a letter in a cell: $list"
    xdotool key Return
    wait_windows 1 || fail "the box did not close: $list"
    alt_f_opens_the_menu "a box"
    # The same after a tool window closed with Escape (Outils › Lest), in a program no box has shown.
    restart_in_a_cell
    open_tool l "Lest"
    xdotool key Escape
    wait_windows 1 || fail "Escape did not close the ballast window: $list"
    alt_f_opens_the_menu "the ballast window"
    # A tool window without a title bar here: Escape closes Outils › Aile volante.
    xdotool key Escape
    wait_windows 1 || fail "the menu did not close: $list"
    open_tool a "Aile volante"
    xdotool key Escape
    wait_windows 1 || fail "Escape did not close the flying-wing window: $list"
    alt_f_opens_the_menu "the flying-wing window"
    # And after the about box, closed with Escape, in a fresh program.
    restart_in_a_cell
    xdotool key F1
    wait_title "A propos" || fail "F1 opened no about box: $list"
    xdotool key Escape
    wait_windows 1 || fail "Escape did not close the about box: $list"
    alt_f_opens_the_menu "the about box"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sanitizer_reports && fail "sanitizer report (see $out/sanitizer.*)"
    echo "Alt+F after a box and after tool windows: the Fichier menu"

    echo "== a model on the command line; the question on Ctrl+Q"
    # Started with a model, the window shows it, its file's name in the caption.
    start_app Voilures/Pente.ail
    wait_title "Tarvik1_3b      ..../Pente.ail" || fail "started with Voilures/Pente.ail, the caption is: $list"
    read -r _ x y _ <<<"$main"
    xdotool mousemove $((x + 113)) $((y + 154)) click 1  # the wing's first cell
    sleep 0.3
    xdotool key End type 5
    wait_title "Tarvik1_3b      ..../Pente.ail\\*" || fail "a typed change does not mark the caption: $list"
    # Ctrl+Q asks; Escape keeps the window and the change; Alt+N (Ne pas enregistrer) ends it.
    xdotool key ctrl+q
    wait_windows 2 || fail "Ctrl+Q after a change asked nothing: $list"
    xdotool key Escape
    wait_windows 1 || fail "Escape did not close the question: $list"
    kill -0 "$pid" 2>/dev/null || fail "Annuler (Escape) ended the program"
    xdotool key ctrl+q
    wait_windows 2 || fail "Ctrl+Q asked nothing the second time: $list"
    xdotool key alt+n
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "Ne pas enregistrer did not end the program"
    wait "$pid" || fail "the program ended with status $? after Ne pas enregistrer"
    sanitizer_reports && fail "sanitizer report (see $out/sanitizer.*)"
    starts=0
    echo "a model on the command line: its name in the caption; Ctrl+Q asks, Escape keeps, Alt+N ends"
fi

# 3. The tools on an empty model, and several lines pasted -------------------------------------------
# "Stab T" computes on empty tables: the polar and the template must refuse that with a box, not
# plot 30,000 km/h or print a CG at 0 mm. Then two lines copied in another program and pasted into
# "Planeur" with Ctrl+V must save as one line.
# The top window is a small box with the program's title.
box_up() {
    wait_windows 2 || return 1
    printf '%s\n' "$list" | tail -1 | awk -v t="$1" '{ title = $6; for (i = 7; i <= NF; i++) title = title " " $i }
        END { exit !($4 < 700 && title == t) }'
}
if [ -z "$replay" ]; then
    echo "== the tools on an empty model, and a paste of several lines"
    start_app
    read -r _ x y _ _ title <<<"$main"
    xdotool mousemove $((x + 42)) $((y + 341)) click 1  # "Stab T"
    sleep 0.5
    for tool in "p Polaire des vitesses" "g Gabarit 1:1"; do
        xdotool key alt+o
        wait_windows 2 || fail "Alt+O opened no menu: $list"
        xdotool key "${tool%% *}"
        box_up "$title" || fail "on an empty model, ${tool#* } opened something else than a box: $list"
        xdotool key Return
        wait_windows 1 || fail "the box of ${tool#* } did not close: $list"
    done
    open_tool l "Lest"
    xdotool key Escape
    wait_windows 1 || fail "Escape did not close the ballast window: $list"
    check_app

    "$probe" text $'abc\n456' >"$out/owner.log" 2>&1 &
    owner=$!
    sleep 0.5
    xdotool mousemove $((x + 250)) $((y + 42)) click 1  # "Planeur"
    xdotool key ctrl+a ctrl+v
    sleep 0.3
    xdotool key ctrl+s
    wait_windows 2 || fail "Ctrl+S opened no dialog: $list"
    sleep 0.5
    xdotool type --delay 5 -- "$run/Voilures/colle.ail"
    xdotool key Return
    wait_windows 1 || fail "the save dialog did not close: $list"
    kill "$owner" 2>/dev/null || true
    wait "$owner" 2>/dev/null || true
    # The file is written once the dialog has gone.
    for _ in $(seq 50); do [ -s "$run/Voilures/colle.ail" ] && break; sleep 0.1; done
    first=$(head -n 1 "$run/Voilures/colle.ail" 2>/dev/null | tr -d '\r') || true
    [ "$first" = "abc 456" ] || fail "two lines pasted into Planeur saved as \"$first\", not \"abc 456\""
    check_app
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$run/Voilures/colle.ail"
    # The middle button and the context menu as well, through the window tests.
    (cd "$out" && "$tests" "severalLinesPasteOnOneLine:middle button" "severalLinesPasteOnOneLine:context menu" \
        >"$out/lines.log" 2>&1) || { cat "$out/lines.log"; fail "several lines pasted under X"; }
    grep -E "^(PASS|FAIL|SKIP|Totals)" "$out/lines.log" || true
    sanitizer_reports && fail "sanitizer report (see $out/sanitizer.*)"
    starts=0
    echo "empty-model tools refused with a box; two lines pasted saved as one"
fi

# 4. Random events ---------------------------------------------------------------------------------
start_app
RANDOM=$seed
events=0
begin=$(date +%s)
last_main=$EPOCHSECONDS
last_ping=$begin
if [ -n "$replay" ]; then
    echo "== replaying $replay"
    while IFS= read -r line; do
        [[ "$line" == \#* || -z "$line" ]] && continue
        # shellcheck disable=SC2086
        windows
        eval send "$line"
        events=$((events + 1))
        check_app
        [ $((events % 20)) = 0 ] && ping_app
    done <"$replay"
else
    echo "== random events for ${seconds} s, seed $seed, log $log"
    while [ $(($(date +%s) - begin)) -lt "$seconds" ]; do
        windows
        random_event
        events=$((events + 1))
        check_app
        now=$(date +%s)
        if [ $((now - last_ping)) -ge 2 ]; then
            ping_app
            last_ping=$now
        fi
    done
fi
ping_app
check_app
away
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
sleep 0.5
sanitizer_reports && fail "sanitizer report (see $out/sanitizer.*)"
elapsed=$(($(date +%s) - begin))
what="seed $seed"
[ -n "$replay" ] && what="replay of $replay"
# Where the events went, the main window first; then whether the run explored at all.
{
    echo "events sent: $counted (pauses and focus moves aside)"
    for where in "${!reached_count[@]}"; do
        printf '  %-32s %6d\n' "$where" "${reached_count[$where]}"
    done | sort
    echo "longest without reaching the main window: $longest_away s"
} | tee "$out/reached.txt"
[ "$counted" -gt 0 ] && [ $((2 * main_events)) -lt "$counted" ] &&
    fail "the main window (its menus and boxes included) received $main_events of $counted events, less than half: the run did not explore it"
[ "$longest_away" -gt 60 ] &&
    fail "the main window went unreached for $longest_away s (more than 60 s): the run did not explore it"
summary="$what: $events events in $elapsed s, main window reached by $main_events of $counted, at most $longest_away s without it, window started $starts time(s), peak RSS $((peak_rss / 1024)) MB, no sanitizer report, no crash, no hang"
echo "$summary" | tee "$out/summary.txt"
