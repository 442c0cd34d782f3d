# Sourced by the scripts that run the game in a real window.
# start_own_display SCRATCH LOG: starts an X display of its own, waits up to 30 s for it, and exports DISPLAY.
# Sets display_pid, which the caller stops on exit.
start_own_display() {
    local scratch=$1 log=$2 deadline=$((SECONDS + 30))
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$log" &
    display_pid=$!
    until [[ -s $scratch/display ]]; do
        if ((SECONDS >= deadline)) || ! kill -0 "$display_pid" 2>/dev/null; then
            echo "no display came up:" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}
