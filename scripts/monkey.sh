#!/bin/bash
# monkey.sh [BUILD]: random input under the sanitizers over many seeds, several at a time.
#   Each seed is one playtest run of SEED_INPUTS inputs (10,000 by default): a new player, a veteran and a paying
#   veteran of VIP 1 (the patron), each with `lag 300` and `faults 10`; the same three on a sound network (still with
#   the lag), each ending in `expect mirror`; and one of the screens that no tap reaches
#   (tests/journeys/steps/*_monkey.play, a different one for each seed, in turn).
#   Seeds FIRST_SEED (1) onwards are played until TOTAL inputs (1,000,000) have been made, JOBS (3) at a time; with
#   UNTIL set (a time that `date -d` reads, as UNTIL=18:00), no seed starts after it.
# BUILD defaults to build/sanitize. Each seed's script and log stay in build/monkey/ (seed-N.play, seed-N.log), so that
# a seed that failed can be played again alone, after a mend too:  build/sanitize/bin/playtest --seed N build/monkey/seed-N.play
# Prints a line for each seed as it ends, with the inputs made, the seconds taken and the result, and then the totals.
# Fails when a seed crashed, had a sanitizer report, stuck (input blocked for 60 seconds) or failed a check.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/sanitize}
total=${TOTAL:-1000000}
jobs=${JOBS:-3}
per_seed=${SEED_INPUTS:-10000}
first=${FIRST_SEED:-1}
until=$([[ -z ${UNTIL:-} ]] || date -d "$UNTIL" +%s)
# Inputs between two `stats` lines, by which a log tells how far its seed came.
chunk=500
out=$PWD/build/monkey

scripts/build.sh "$(basename "$build")"
# The run plays copies of playtest, its tables, images and steps, so that a rebuild meanwhile changes none of its seeds.
rm -rf "$out"
mkdir -p "$out"
cp "$build/bin/playtest" "$out/"
cp -r assets/data "$out/tables"
cp -r build/assets "$out/pack"
cp -r tests/journeys/steps "$out/"
steps=$out/steps
mapfile -t unreached < <(ls "$steps"/*_monkey.play)
# A new player, a veteran and a paying one (VIP 1), whose claimed gifts only a payer reaches.
players=(new veteran patron)

# monkey N: N inputs in chunks, each followed by `stats`.
monkey() {
    local left=$1
    while ((left > 0)); do
        echo "monkey $((left < chunk ? left : chunk))"
        echo stats
        left=$((left - chunk))
    done
}

# unreached FILE: that step, with its includes made absolute and its random input in chunks.
unreached() {
    local text
    while IFS= read -r text; do
        if [[ $text =~ ^monkey\ ([0-9]+)$ ]]; then
            monkey "${BASH_REMATCH[1]}"
        elif [[ $text =~ ^include\ (.*)$ ]]; then
            echo "include $steps/${BASH_REMATCH[1]}"
        else
            echo "$text"
        fi
    done <"$1"
}

# inputs_in SCRIPT: the inputs that it makes.
inputs_in() {
    awk '$1 == "monkey" { n += $2 } END { print n + 0 }' "$1"
}

# script SEED: the seed's script; what is left after the screens no tap reaches is shared among the six players.
script() {
    local step=${unreached[$((($1 - first) % ${#unreached[@]}))]} rest share player
    unreached "$step" >"$out/seed-$1.step"
    rest=$((per_seed - $(inputs_in "$out/seed-$1.step")))
    share=$((rest > 6 ? rest / 6 : 1))
    echo "# seed $1: the three players on a faulty network, the three on a sound one, and $(basename "$step")"
    for player in "${players[@]}"; do
        [[ $player == "${players[0]}" ]] || printf 'faults 0\nrelaunch\n'
        echo "login $player"
        echo "lag 300"
        echo "faults 10"
        monkey "$share"
    done
    for player in "${players[@]}"; do
        echo "faults 0"
        echo "relaunch"
        echo "login $player"
        echo "lag 300"
        monkey "$share"
        # What the last tap began, a reply or an animation that ends in a change, may still be under way.
        echo "wait 5000"
        echo "expect mirror"
    done
    echo "faults 0"
    echo "lag 0"
    cat "$out/seed-$1.step"
    rm "$out/seed-$1.step"
}

# play SEED: plays it and writes its result line: seed, inputs made, seconds, the kind of result and what it was.
play() {
    local seed=$1 log=$out/seed-$1.log start status=0 made result where
    [[ -z $until ]] || (($(date +%s) < until)) || return 0
    script "$seed" >"$out/seed-$seed.play"
    start=$(date +%s)
    UBSAN_OPTIONS=print_stacktrace=1 "$out/playtest" --tables "$out/tables" --pack "$out/pack" --seed "$seed" "$out/seed-$seed.play" >"$log" 2>&1 ||
        status=$?
    # The inputs of the chunks that reached their `stats` line.
    made=$(awk -v done="$(grep -c '"objects":' "$log" || true)" \
        '$1 == "monkey" && n++ < done { sum += $2 } END { print sum + 0 }' "$out/seed-$seed.play")
    if grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
        result="sanitizer: a sanitizer report"
    elif grep -q 'input has been blocked for 60 seconds' "$log"; then
        result="stuck: a stuck screen"
    elif grep -q '^FAILED: .*: expect mirror$' "$log"; then
        result="mirror: the mirror differed"
    elif grep -q '^FAILED: ' "$log"; then
        result="failed: a check failed"
    elif ((status != 0)); then
        result="crashed: it crashed ($status)"
    else
        result="ok: ok"
    fi
    # Where it failed: the script and line.
    where=$(grep -m1 '^FAILED: ' "$log" | sed -E 's/^FAILED: ([^:]*:[0-9]+):.*/\1/' || true)
    [[ -z $where ]] || result="$result at ${where#"$PWD"/}"
    echo "$seed $made $(($(date +%s) - start)) $result" | tee "$out/seed-$seed.result" |
        awk '{ printf "seed %s: %s inputs in %s s:", $1, $2, $3; for (i = 5; i <= NF; ++i) printf " %s", $i; print "" }'
}
export -f play script monkey unreached inputs_in
export PLAYERS="${players[*]}"
export out steps first chunk per_seed until
export UNREACHED="${unreached[*]}"

start=$(date +%s)
seeds=$(((total + per_seed - 1) / per_seed))
echo "monkey: $seeds seeds of $per_seed inputs, $jobs at a time, under $build"
seq "$first" $((first + seeds - 1)) |
    xargs -P "$jobs" -I{} bash -c 'unreached=($UNREACHED); players=($PLAYERS); play {}' || true

cat /dev/null "$out"/seed-*.result 2>/dev/null | awk -v seconds=$(($(date +%s) - start)) '
    {
        inputs += $2; ++seeds; ++kinds[$4]
        if ($4 != "ok:") {
            ++bad
            line = "  seed " $1 ":"
            for (i = 5; i <= NF; ++i) line = line " " $i
            failures = failures "\n" line
        }
    }
    END {
        printf "monkey: %d inputs over %d seeds in %d s: %d ok, %d crashed, %d sanitizer reports, %d stuck screens, ",
            inputs, seeds, seconds, kinds["ok:"], kinds["crashed:"], kinds["sanitizer:"], kinds["stuck:"]
        printf "%d mirrors differed, %d other checks failed%s\n", kinds["mirror:"], kinds["failed:"], failures
        exit bad > 0
    }'
