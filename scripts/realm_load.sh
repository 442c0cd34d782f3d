#!/bin/bash
# realm_load.sh [RUNS]: the realm under 32 players for 30 s, alone and beside four clients that log in by password in a
# loop and four sockets that drip a request a byte every 3 s; RUNS of each, 3 by default. Prints, for each case, the
# least, median and greatest requests a second and median milliseconds, then the attacked throughput as a share of
# the lone one (medians), and fails unless it is 80% or more, no request went unanswered and every player's state
# holds all that the realm confirmed. Builds the release benchmarks first; takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
scripts/build.sh release bench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for ((run = 1; run <= runs; ++run)); do
    for case in alone attacked; do
        REALM_LOAD=1 build/release/bin/bench --benchmark_filter="^realmLoad/$case/" --benchmark_format=json \
            >"$out/$case-$run.json"
    done
done

python3 - "$out" "$runs" <<'PYTHON'
import json, statistics, sys
folder, runs = sys.argv[1], int(sys.argv[2])

def runs_of(case):
    return [json.load(open(f"{folder}/{case}-{run}.json"))["benchmarks"][0] for run in range(1, runs + 1)]

medians, sound = {}, True
for case in ("alone", "attacked"):
    found = runs_of(case)
    rates = [each["requests_per_s"] for each in found]
    millis = [each["median_ms"] for each in found]
    failed = sum(each["failed"] for each in found)
    inconsistent = sum(each["inconsistent_players"] for each in found)
    medians[case] = statistics.median(rates)
    print(f"{case:9} requests/s min {min(rates):.0f} median {statistics.median(rates):.0f} max {max(rates):.0f};"
          f" median ms min {min(millis):.2f} median {statistics.median(millis):.2f} max {max(millis):.2f};"
          f" unanswered {failed:.0f}, inconsistent players {inconsistent:.0f}")
    sound = sound and failed == 0 and inconsistent == 0
share = medians["attacked"] / medians["alone"]
print(f"attacked/alone {share:.0%}")
sys.exit(0 if sound and share >= 0.8 else 1)
PYTHON
