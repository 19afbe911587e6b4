#!/usr/bin/env bash
# long.sh [monkey] [kills] [pace]: the long plays, whole, or only the parts named (all three by default).
#   monkey  a million touches under the address and undefined-behaviour sanitizers, in an optimised build
#           (build-asan-opt), cut into pieces of a few thousand touches, each with its own seed and over a
#           fresh, a middle or a late save in turn, with pauses, clock jumps and restarts inside each piece.
#           Their figures are summed into one summary; a faulty piece is named by its save and seed, with
#           the command that plays it again.
#   kills   500 kills with SIGKILL at random moments of a keen player's game, on one save.
#   pace    the keen player's first month on five seeds, printed as the pace table with a plot of level
#           against days in build/long/levels.png.
# Everything runs side by side, LF_JOBS at a time (all cores by default), the longest first: the pace runs
# and the kills take a place each until they end, and the monkey's pieces fill the rest. LF_TOUCHES,
# LF_PIECE_TOUCHES and LF_KILLS change the amounts. Exits with 1 when any part finds a fault.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
jobs=${LF_JOBS:-$(nproc)}
touches=${LF_TOUCHES:-1000000}
piece_touches=${LF_PIECE_TOUCHES:-4000}
kills=${LF_KILLS:-500}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(monkey kills pace)
wants() {
  local part
  for part in "${parts[@]}"; do [ "$part" = "$1" ] && return 0; done
  return 1
}
for part in "${parts[@]}"; do
  case "$part" in
    monkey | kills | pace) ;;
    *) echo "usage: tools/long.sh [monkey] [kills] [pace]" >&2; exit 2 ;;
  esac
done

out=build/long
rm -rf "$out"
mkdir -p "$out"

if wants kills || wants pace; then cmake --build build -j "$jobs" --target endure playtest || exit 1; fi
if wants monkey; then
  tools/configure.sh build-asan-opt RelWithDebInfo -DLF_WERROR=ON -DLF_SANITIZE=address,undefined -DLF_BENCH=OFF
  cmake --build build-asan-opt -j "$jobs" --target endure || exit 1
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-19

# Runs one task in the background once a place is free: its name, then its command. The command's output
# goes to $out/NAME.txt, its log to $out/NAME.log and its exit code to $out/NAME.rc.
task() {
  local name=$1
  shift
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  mkdir -p "$out/$name"
  (
    "$@" --data-dir "$out/$name" >"$out/$name.txt" 2>"$out/$name.log"
    echo $? >"$out/$name.rc"
  ) &
}

saves=(fresh middle late)
pieces=$(((touches + piece_touches - 1) / piece_touches))
piece_size() {
  local left=$((touches - $1 * piece_touches))
  echo $((left < piece_touches ? left : piece_touches))
}
started=$(date +%s)
if wants pace; then
  for seed in 1 2 3 4 5; do
    task "pace-$seed" build/endure pace --seed "$seed" --days 30 --report "$out/pace-$seed.json"
  done
fi
if wants kills; then task kills build/endure kills --playtest build/playtest --seed 202 --kills "$kills"; fi
if wants monkey; then
  mkdir -p "$out/monkey"
  for ((piece = 0; piece < pieces; ++piece)); do
    task "monkey/$piece" build-asan-opt/endure monkey --save "${saves[piece % 3]}" --seed $((1000 + piece)) \
      --touches "$(piece_size "$piece")" --report "$out/monkey/$piece.json"
  done
fi
wait

failed=0
if wants monkey; then
  echo "== never stuck: the monkey, $pieces pieces"
  for ((piece = 0; piece < pieces; ++piece)); do
    save=${saves[piece % 3]} seed=$((1000 + piece)) rc=$(cat "$out/monkey/$piece.rc" 2>/dev/null || echo "none")
    [ "$rc" = 0 ] && continue
    failed=1
    echo "FAULT in piece $piece, $save save, seed $seed (exit $rc); its log is $out/monkey/$piece.log"
    if [ -s "$out/monkey/$piece.json" ]; then
      jq -r '.faults[] | "  " + .' "$out/monkey/$piece.json"
    else
      tail -n 30 "$out/monkey/$piece.log" | sed 's/^/  /'
    fi
    echo "  again, on a new folder: build-asan-opt/endure monkey --data-dir \"\$(mktemp -d)\" --save $save" \
      "--seed $seed --touches $(piece_size "$piece")"
  done
  reports=("$out"/monkey/*.json)
  if [ -e "${reports[0]}" ]; then
    jq -rs '
      def sum(f): map(f) | add;
      def by(save): map(select(.save == save)) | sum(.touches) // 0;
      "\(sum(.touches)) touches (fresh \(by("fresh")), middle \(by("middle")), late \(by("late"))) over "
      + "\(sum(.playedSeconds) / 3600 * 10 | round / 10) hours of play; \(sum(.restarts)) restarts, "
      + "\(sum(.pauses)) pauses, \(sum(.clockJumps)) clock jumps, \(sum(.rescues)) halted minutes set going; "
      + "\(sum(.errors)) errors logged, \(sum(.stuckMinutes)) stuck minutes; "
      + "\(length) of '"$pieces"' pieces reported"
    ' "${reports[@]}"
  fi
fi
if wants kills; then
  echo "== nothing lost: the kills"
  cat "$out/kills.txt"
  [ "$(cat "$out/kills.rc")" = 0 ] || { failed=1; tail -n 30 "$out/kills.log"; }
fi
if wants pace; then
  echo "== pace"
  for seed in 1 2 3 4 5; do
    [ "$(cat "$out/pace-$seed.rc")" = 0 ] && continue
    failed=1
    echo "pace seed $seed failed; see $out/pace-$seed.log"
  done
  build/endure table "$out"/pace-*.json --plot "$out/levels.png" || failed=1
  echo "level against days: $out/levels.png"
fi
echo "== $(($(date +%s) - started)) s"
exit "$failed"
