#!/bin/bash
# build.sh PRESET [TARGET...]: from a fresh Debian to the built targets, or everything when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:?name a preset of CMakePresets.json}
shift

scripts/install_packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
