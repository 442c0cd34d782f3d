#!/bin/bash
# measure.sh [BUILD]: measures the game's memory in a real window, on a display of its own, and the speed of playtest.
#   window   the most memory held by a bare SDL window of the game's size and renderer, then by the game from launch
#            through the guide and a veteran's walk through every feature (scripts/measure/window.play), and the
#            difference, in MiB
#   changes  the live objects, timers, transitions and resident memory after 10 and after 1,000 scene changes, from
#            the hub to the scenes of every feature in turn and back
#   speed    virtual seconds a real second, with no window, over the whole guide and over a veteran's walk through
#            every feature (scripts/measure/walk.play)
#   idle     the share of a core that the login, the court and the hub take when left alone in the window, in real time,
#            against a bare SDL window of the same size clearing and presenting 60 frames a second just before, and the
#            hub again once a window manager has minimised the window, with the frames that it drew a second; over
#            IDLE_RUNS runs (5 by default) of IDLE_SECONDS each (10), with the least, the median and the most
#   still    the same for the newer screens (still_screens), each once it has settled, over STILL_RUNS runs (3)
#   close    the milliseconds from SIGTERM, which the window's close button sends as the same quit, to the end of the
#            process: the game on the login screen (the local realm, the sound and the window open) against a bare SDL
#            window of the same size; over CLOSE_RUNS runs (10 by default), with the least, the median and the most
# MEASURE picks some of them, as MEASURE="idle window". Prints one JSON line for each. Needs Xvfb, twm and xdotool; BUILD
# defaults to build/release. Takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/own_display.sh

bin=${1:-build/release}/bin
out=build/measure
scratch=$(mktemp -d)
display_pid=''
manager_pid=''

clean_up() {
    [[ -z $manager_pid ]] || kill "$manager_pid" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

# playtest SCRIPT: plays it in a window and keeps its output; the size of the window goes to $scratch/size.
playtest() {
    "$bin/playtest" --window "$1" >"$out/$(basename "$1" .play).log" 2>&1 &
    local pid=$!
    until [[ -s $scratch/size ]] || ! kill -0 "$pid" 2>/dev/null; do
        xdotool search --onlyvisible --name "^Palace$" getwindowgeometry 2>/dev/null |
            awk -F '[ x]+' '/Geometry/ { print $3, $4 }' >"$scratch/size" || true
        sleep 0.2
    done
    wait "$pid" || { cat "$out/$(basename "$1" .play).log" >&2; exit 1; }
}

# stat LOG FIELD [LINE]: that field of the LINE-th stats line (the last by default).
stat() {
    grep '"objects":' "$1" | sed -n "${3:-\$}p" | grep -o "\"$2\":[0-9]*" | cut -d: -f2
}

measure_window() {
    playtest scripts/measure/window.play
    local width height bare game
    read -r width height <"$scratch/size"
    bare=$("$bin/bare-window" "$width" "$height" 3 | grep -o '"peakBytes":[0-9]*' | cut -d: -f2)
    game=$(stat "$out/window.log" peakBytes)
    echo "{\"window\":\"${width}x$height\",\"bareMiB\":$((bare >> 20)),\"gameMiB\":$((game >> 20)),\"overBareMiB\":$(((game - bare) >> 20)),\"textureMiB\":$(($(stat "$out/window.log" textureBytes) >> 20))}"
}

# The scenes that measure_changes visits, from every feature: the court, the roster and its training, the harem and
# its hall, the nursery, the events with the farm, the duels and the pirates, the treasury and the shops, the
# recharge, the harbour, the fights, and the social screens.
change_scenes=(
    throneRoomScene kingScene warriorScene.warriorRoomScene
    hanlin.allMinisterScene hanlin.ministerItemScene hanlin.equipmentScene hanlin.positionScene hanlin.zhenrongScene
    hanlin.beautyZhenrong hanlin.selectMinisterScene hanlin.skillReplaceScene hanlin.fosterScene hanlin.inheritScene
    hanlin.promoteStarScene hanlin.zhengwuScene promotion.promotionScene
    harem.haremMap harem.AllPalace buyPalace harem.concubineSeatScene harem.ligong.concubineTitle_view
    harem.chuxiugong.chuxiugongScene harem.bFragmentScene getBeautyScene imperialGarden.princeScene
    activityScene activity.resource.resourceLoot_Loot activity.resource.resourceLoot_chooseSeed
    activity.resource.resourceLoot_report activity.pvp_zhanbaoScene activity.wokou.wokouInvade_battlefield
    activity.wokou.wokouInvade_prize activity.wokou.wokouInvade_rank
    treasureScene treasury.chooseViewScene treasury.gemScene treasury.propScene treasury.synthesisScene mallScene
    saleScene rechargeSceneForTreasure harborScene
    fightScene.mapScriptScene fightScene.fightScene
    chatScene mail.mail_system rankScene achieveScene1 civilization.civilizationScene galleryScene dailyTaskScene
    tasksAndGift.taskAndGiftScene
)

# From the hub to a scene of the list, in turn, and back: two scene changes a round.
measure_changes() {
    local script=$scratch/changes.play round
    {
        echo "login veteran"
        echo "include $PWD/tests/journeys/steps/to_hub.play"
        for round in $(seq 500); do
            local scene=${change_scenes[$(((round - 1) % ${#change_scenes[@]}))]}
            printf '%s\n' "enter $scene" "until scene $scene" "wait 300" "enter viewMainScene" "until scene viewMainScene" "wait 600"
            if ((round == 5)); then echo stats; fi
        done
        echo stats
    } >"$script"
    playtest "$script"
    local log=$out/changes.log after line=1
    for after in 10 1000; do
        echo "{\"changes\":$after,\"objects\":$(stat "$log" objects $line),\"timers\":$(stat "$log" timers $line),\"transitions\":$(stat "$log" transitions $line),\"residentKB\":$(($(stat "$log" residentBytes $line) >> 10))}"
        line=2
    done
}

# The virtual seconds a real second over a journey: the whole guide, and the veteran's walk through every feature.
measure_speed() {
    local journey script log started ended
    for journey in guide:tests/journeys/guide/whole_guide.play veteran:scripts/measure/walk.play; do
        script=$scratch/speed_${journey%%:*}.play
        log=$out/speed_${journey%%:*}.log
        printf '%s\n' stats "include $PWD/${journey#*:}" stats >"$script"
        started=$(date +%s.%N)
        "$bin/playtest" "$script" >"$log"
        ended=$(date +%s.%N)
        awk -v journey="${journey%%:*}" -v virtual=$(($(stat "$log" clock) - $(stat "$log" clock 1))) \
            -v started="$started" -v ended="$ended" 'BEGIN { real = ended - started
                printf "{\"journey\":\"%s\",\"virtualS\":%d,\"realS\":%.1f,\"timesRealTime\":%.0f}\n", journey,
                    virtual, real, virtual / real }'
    done
}

# least_median_most VALUES...: the three as a JSON object.
least_median_most() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        printf "{\"min\":%s,\"median\":%s,\"max\":%s}", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR] }'
}

# A small window manager, which can minimise a window; the other measurements run without one.
start_window_manager() {
    printf '%s\n' RandomPlacement 'UsePPosition "on"' NoTitle 'TitleFont "fixed"' 'MenuFont "fixed"' 'IconFont "fixed"' \
        'ResizeFont "fixed"' 'IconManagerFont "fixed"' >"$scratch/twmrc"
    twm -f "$scratch/twmrc" >"$out/twm.log" 2>&1 &
    manager_pid=$!
}

# playtest_minimising SCRIPT LINES: plays it in a window as playtest does, and minimises the window once the game has
# printed LINES lines of idle figures.
playtest_minimising() {
    local log=$out/$(basename "$1" .play).log window=''
    "$bin/playtest" --window "$1" >"$log" 2>&1 &
    local pid=$!
    until (($(grep -c '"idleS":' "$log") >= $2)) || ! kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    until [[ -n $window ]] || ! kill -0 "$pid" 2>/dev/null; do
        window=$(xdotool search --onlyvisible --name "^Palace$" 2>/dev/null | head -n 1) || true
    done
    [[ -z $window ]] || xdotool windowminimize "$window"
    wait "$pid" || { cat "$log" >&2; exit 1; }
}

measure_idle() {
    local script=$scratch/idle.play seconds=${IDLE_SECONDS:-10} runs=${IDLE_RUNS:-5} run width height screen
    local -A game bare frames
    {
        echo "until image loginBox.png"
        echo "wait 1000"
        echo "idle $seconds"
        echo "login veteran"
        echo "include $PWD/tests/journeys/steps/to_court.play"
        echo "wait 1000"
        echo "idle $seconds"
        echo "tap image tuiChao.png"
        echo "until scene viewMainScene"
        echo "wait 1000"
        echo "idle $seconds"
        # The window is minimised during this second.
        echo "idle 1"
        echo "idle $seconds"
    } >"$script"
    [[ -s $scratch/size ]] || playtest "$script"
    read -r width height <"$scratch/size"
    [[ -n $manager_pid ]] || start_window_manager
    for run in $(seq "$runs"); do
        bare[$run]=$("$bin/bare-window" "$width" "$height" "$seconds" | grep -o '"percentOfCore":[0-9.]*' | cut -d: -f2)
        playtest_minimising "$script" 3
        local line=1
        for screen in login court hub - minimised; do
            local figures
            figures=$(grep '"idleS":' "$out/idle.log" | sed -n "${line}p")
            game[$screen,$run]=$(grep -o '"percentOfCore":[0-9.]*' <<<"$figures" | cut -d: -f2)
            frames[$screen,$run]=$(grep -o '"framesPerS":[0-9.]*' <<<"$figures" | cut -d: -f2)
            line=$((line + 1))
        done
    done
    for screen in login court hub minimised; do
        local values=() over=() drawn=()
        for run in $(seq "$runs"); do
            values+=("${game[$screen,$run]}")
            drawn+=("${frames[$screen,$run]}")
            over+=("$(awk -v a="${game[$screen,$run]}" -v b="${bare[$run]}" 'BEGIN { printf "%.2f", a / b }')")
        done
        echo "{\"idle\":\"$screen\",\"window\":\"${width}x$height\",\"seconds\":$seconds,\"runs\":$runs,\"percentOfCore\":$(least_median_most "${values[@]}"),\"framesPerS\":$(least_median_most "${drawn[@]}"),\"bareSdlPercentOfCore\":$(least_median_most "${bare[@]}"),\"overBareSdl\":$(least_median_most "${over[@]}")}"
    done
}

# The newer screens, each left alone once it has settled: the favour display with its petals fallen, the card
# board, the farm's fields and the pirates' battlefield. Pairs of a name and the script lines that bring it on.
still_screens=(
    petals "include $PWD/tests/journeys/steps/to_harem.play|tap text Lv1|until scene harem.concubineSeatScene|wait 1000|enter harem.favour|wait 15000"
    cardBoard "include $PWD/tests/journeys/steps/to_harem.play|tap image mainScene/button/11.png|until scene harem.chuxiugong.chuxiugongScene|enter harem.chuxiugong|wait 3000"
    farm "include $PWD/tests/journeys/steps/to_events.play|enter activity.farm|until image award_title.png|tap image common/button/ruku.png|wait 3000"
    pirateBattlefield 'answer 35001 {"Stat":1,"BeginTime":"2000-01-01 11:00:00","EndTime":"2099-12-31 13:00:00","Killer":"","Top3":["林子墨","陳長風","黃思齊","張承志"],"IsKilled":0}|enter activity.pirates|until image button/enter.png|answer 35004 {"Stat":1,"RoleHarm":19654,"Percent":0.8,"Report":[["林子墨",7030],["陳長風",5624],["黃思齊",4686],["楊哲嘉",19654]]}|tap image button/enter.png|until image button/attack.png|wait 3000'
)

# As idle, for the screens of still_screens, over STILL_RUNS runs (3 by default) of IDLE_SECONDS each (10).
measure_still() {
    local script=$scratch/still.play seconds=${IDLE_SECONDS:-10} runs=${STILL_RUNS:-3} run width height index
    local -A game bare frames
    {
        for ((index = 0; index < ${#still_screens[@]}; index += 2)); do
            echo "relaunch"
            echo "login veteran"
            tr '|' '\n' <<<"${still_screens[index + 1]}"
            echo "idle $seconds"
        done
    } >"$script"
    [[ -s $scratch/size ]] || playtest "$script"
    read -r width height <"$scratch/size"
    for run in $(seq "$runs"); do
        bare[$run]=$("$bin/bare-window" "$width" "$height" "$seconds" | grep -o '"percentOfCore":[0-9.]*' | cut -d: -f2)
        [[ $run == 1 && -s $out/still.log ]] || playtest "$script"
        local line=1
        for ((index = 0; index < ${#still_screens[@]}; index += 2)); do
            local figures screen=${still_screens[index]}
            figures=$(grep '"idleS":' "$out/still.log" | sed -n "${line}p")
            game[$screen,$run]=$(grep -o '"percentOfCore":[0-9.]*' <<<"$figures" | cut -d: -f2)
            frames[$screen,$run]=$(grep -o '"framesPerS":[0-9.]*' <<<"$figures" | cut -d: -f2)
            line=$((line + 1))
        done
    done
    for ((index = 0; index < ${#still_screens[@]}; index += 2)); do
        local values=() over=() drawn=() screen=${still_screens[index]}
        for run in $(seq "$runs"); do
            values+=("${game[$screen,$run]}")
            drawn+=("${frames[$screen,$run]}")
            over+=("$(awk -v a="${game[$screen,$run]}" -v b="${bare[$run]}" 'BEGIN { printf "%.2f", a / b }')")
        done
        echo "{\"still\":\"$screen\",\"window\":\"${width}x$height\",\"seconds\":$seconds,\"runs\":$runs,\"percentOfCore\":$(least_median_most "${values[@]}"),\"framesPerS\":$(least_median_most "${drawn[@]}"),\"bareSdlPercentOfCore\":$(least_median_most "${bare[@]}"),\"overBareSdl\":$(least_median_most "${over[@]}")}"
    done
}

# closing_time COMMAND...: starts it, waits for its window and 3 s more, and prints the milliseconds from SIGTERM to
# its end. The size of the first window goes to $scratch/size.
closing_time() {
    "$@" >>"$out/close.log" 2>&1 &
    local pid=$! window='' started ended
    until window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [[ -n $window ]]; do
        kill -0 "$pid" 2>/dev/null || { cat "$out/close.log" >&2; exit 1; }
        sleep 0.1
    done
    sleep 3
    [[ -s $scratch/size ]] || xdotool getwindowgeometry "$window" | awk -F '[ x]+' '/Geometry/ { print $3, $4 }' >"$scratch/size"
    started=$(date +%s%N)
    kill -TERM "$pid"
    wait "$pid" || { cat "$out/close.log" >&2; exit 1; }
    ended=$(date +%s%N)
    echo $(((ended - started) / 1000000))
}

measure_close() {
    local runs=${CLOSE_RUNS:-10} run width height game=() bare=()
    for run in $(seq "$runs"); do
        game+=("$(closing_time "$bin/palace" --data "$scratch/close$run" --no-keyring)")
        read -r width height <"$scratch/size"
        bare+=("$(closing_time "$bin/bare-window" "$width" "$height" 60)")
    done
    echo "{\"close\":\"login\",\"window\":\"${width}x$height\",\"runs\":$runs,\"ms\":$(least_median_most "${game[@]}"),\"bareSdlMs\":$(least_median_most "${bare[@]}")}"
}

rm -rf "$out"
mkdir -p "$out"
start_own_display "$scratch" "$out/display.log"
export SDL_AUDIODRIVER=dummy
for measurement in ${MEASURE:-window changes speed idle still close}; do
    "measure_$measurement"
done
