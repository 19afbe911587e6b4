#!/usr/bin/env bash
# long.sh: the long plays, whole. A million monkey touches under the address and undefined-behaviour
# sanitizers over a fresh, a middle and a late save; 500 kills at random moments; and the keen player's
# first month on five seeds, printed as the pace table with a plot of level against days in
# build/long/levels.png. Exits with 1 when any of them finds a fault.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${LF_JOBS:-$(nproc)}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
out=build/long
rm -rf "$out"
mkdir -p "$out"

cmake --build build -j "$jobs" --target endure playtest || exit 1
tools/configure.sh build-asan Debug -DLF_WERROR=ON -DLF_SANITIZE=address,undefined -DLF_BENCH=OFF
cmake --build build-asan -j "$jobs" --target endure || exit 1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-19

pids=()
# A third of the million touches on each save, side by side.
for save in fresh middle late; do
  mkdir -p "$out/monkey-$save"
  build-asan/endure monkey --data-dir "$out/monkey-$save" --save "$save" --seed 101 --touches 333334 \
    >"$out/monkey-$save.txt" 2>"$out/monkey-$save.log" &
  pids+=($!)
done
mkdir -p "$out/kills"
build/endure kills --data-dir "$out/kills" --playtest build/playtest --seed 202 --kills 500 \
  >"$out/kills.txt" 2>"$out/kills.log" &
pids+=($!)
for seed in 1 2 3 4 5; do
  mkdir -p "$out/pace-$seed"
  build/endure pace --data-dir "$out/pace-$seed" --seed "$seed" --days 30 --report "$out/pace-$seed.json" \
    >/dev/null 2>"$out/pace-$seed.log" &
  pids+=($!)
done

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
echo "== never stuck, nothing lost"
cat "$out"/monkey-*.txt "$out/kills.txt"
echo "== pace"
build/endure table "$out"/pace-*.json --plot "$out/levels.png" || failed=1
echo "level against days: $out/levels.png"
exit "$failed"
