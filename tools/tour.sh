#!/usr/bin/env bash
# Visits every screen, sheet and popup of the game by taps, in every language that assets/text holds and in
# three window shapes, and fails when a text is missing, cut or drawn without its glyphs.
#
#   tools/tour.sh [--language ENG] [--shape 9:16] [--jobs N]
#
# Each route in tools/tour/*.route is a playtest script that starts from the save it names ("# save: NAME"
# takes tools/tour/saves/NAME.json; none starts a new game); a line "# dev" starts the game with its developer
# options. Besides the playtest's own commands it knows
#   stop CLASS [NAME]   look, check that CLASS is in front (the front popup, else the innermost sheet or
#                       mode screen, else the scene), and take its picture as NAME (CLASS by default).
#   await CLASS SECONDS [PLAYER]
#                       let the game go on, or the playtest's PLAYER play it, half a second at a time
#                       until CLASS is in front; after SECONDS it fails.
# A route ends at its first line that fails.
#
# Pictures: 9:16, the shape the game is drawn for, is the main set in build/tour/<language>/<NAME>.png;
# the taller 9:19.5 and the squarer 3:4 go to build/tour/<language>/9x19.5/ and build/tour/<language>/3x4/.
# Each run's commands, answers and log stay in build/tour/runs/<language>/<shape>/<route>/.
#
# The tour fails when a route cannot go on (a control it taps is not there), when a stop shows another
# screen than it names, and when any run logs an error, a key that its language lacks, or a character that
# no typeface draws, or shows a text that does not fit its box.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

# The same 720 pixels across the game in each shape: a 3:4 window shows it upright between two bands.
declare -A pixels=([9:16]=720x1280 [9:19.5]=720x1560 [3:4]=960x1280)
shapes=(9:16 9:19.5 3:4)
languages=()
jobs=3
while [ $# -gt 0 ]; do
  case "$1" in
    --language) languages=("$2"); shift 2 ;;
    --shape)
      [ -n "${pixels[$2]:-}" ] || { echo "tour: the shapes are ${shapes[*]}" >&2; exit 2; }
      shapes=("$2"); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: tools/tour.sh [--language NAME] [--shape 9:16|9:19.5|3:4] [--jobs N]" >&2; exit 2 ;;
  esac
done
if [ ${#languages[@]} -eq 0 ]; then
  for table in assets/text/*.txt; do languages+=("$(basename "$table" .txt)"); done
fi

playtest=build/playtest
[ -x "$playtest" ] || { echo "tour: build the playtest first (ninja -C build playtest)" >&2; exit 2; }
out=build/tour
rm -rf "$out/runs"
mkdir -p "$out/runs"

# One run: a route in one language and shape, played line by line against the playtest. Writes the run's
# folder (commands, answers, log, problems) and the pictures; a route stops at its first failing line.
run_route() {
  local route=$1 language=$2 shape=$3 size=$4
  local name run pictures save dev=()
  name=$(basename "$route" .route)
  run="$out/runs/$language/${shape/:/x}/$name"
  pictures="$out/$language"
  [ "$shape" = 9:16 ] || pictures="$out/$language/${shape/:/x}"
  rm -rf "$run"
  mkdir -p "$run/data" "$pictures"
  : >"$run/problems"
  save=$(sed -n 's/^# save: *//p' "$route" | head -n 1)
  grep -qx '# dev' "$route" && dev=(--dev)
  if [ -n "$save" ]; then
    jq --arg language "$language" '. + {language: $language}' "tools/tour/saves/$save.json" >"$run/save.json"
  else
    jq -n --arg language "$language" '{language: $language}' >"$run/save.json"
  fi
  local where="$language $shape $name"
  problem() { echo "$where: $*" >>"$run/problems"; }

  coproc game {
    "$playtest" --data-dir "$run/data" --seed 7 --clock 2030-01-07T09:00:00Z --size "$size" \
      --load "$run/save.json" "${dev[@]}" 2>"$run/log"
  }
  local answer
  # Sends one command and reads its one-line answer.
  send() {
    echo "$1" >>"$run/commands"
    echo "$1" >&"${game[1]}"
    IFS= read -r answer <&"${game[0]}" || answer='{"ok":false,"error":"the game is gone"}'
    echo "$answer" >>"$run/answers"
  }
  # What a look shows in front: the front popup, else the innermost sheet or mode screen, else the scene.
  front() {
    jq -r 'if (.popups | length) > 0 then .popups[-1] elif (.sheets | length) > 0 then .sheets[-1]
           else .scene end' <<<"$answer"
  }

  # The first picture makes the drawing device, and from then on texts are laid out at its scale: taken
  # before the route begins, it makes the first stop's picture show what the game shows.
  send "shot $run/device.png"
  local line number=0 class picture seconds player waited shown
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=${line%%#*}
    read -r line <<<"$line" || true
    [ -n "$line" ] || continue
    case "$line" in
      stop\ *)
        read -r _ class picture <<<"$line"
        picture=${picture:-$class}
        send look
        shown=$(front)
        [ "$shown" = "$class" ] || problem "line $number: $shown is in front, not $class"
        jq -r --arg where "$where" --arg screen "$picture" \
          '.texts[] | select(.clipped) | "\($where): \($screen): \(.path) is cut: \(.text)"' \
          <<<"$answer" >>"$run/problems"
        send "shot $pictures/$picture.png"
        [ "$shown" = "$class" ] || break
        ;;
      await\ *)
        read -r _ class seconds player <<<"$line"
        waited=0
        while :; do
          send look
          shown=$(front)
          [ "$shown" = "$class" ] && break
          if [ "$waited" -ge "$((seconds * 2))" ]; then
            problem "line $number: $class did not come within $seconds s; $shown is in front"
            break 2
          fi
          if [ -n "$player" ]; then send "play $player 0.5"; else send "run 0.5"; fi
          waited=$((waited + 1))
        done
        ;;
      *)
        send "$line"
        if [[ $answer != *'"ok":true'* ]]; then
          problem "line $number, \"$line\": $answer"
          break
        fi
        ;;
    esac
  done <"$route"
  send quit
  wait "$game_PID" 2>/dev/null || problem "the playtest ended with $?"
  grep -E '^\[error\]|Localization: no text|Text: no typeface' "$run/log" | sort -u | sed "s|^|$where: |" \
    >>"$run/problems" || true
}
export -f run_route
export out playtest

started=$SECONDS
# Pictures of an earlier tour of the same languages and shapes would pass for new ones.
for language in "${languages[@]}"; do
  for shape in "${shapes[@]}"; do
    pictures="$out/$language"
    [ "$shape" = 9:16 ] || pictures="$out/$language/${shape/:/x}"
    [ -d "$pictures" ] && find "$pictures" -maxdepth 1 -name '*.png' -delete
  done
done
for language in "${languages[@]}"; do
  for shape in "${shapes[@]}"; do
    for route in tools/tour/*.route; do printf '%s\0%s\0%s\0%s\0' "$route" "$language" "$shape" "${pixels[$shape]}"; done
  done
done | xargs -0 -n 4 -P "$jobs" bash -c 'run_route "$@"' _

problems=$(find "$out/runs" -name problems -exec cat {} + | sort -u)
pictures=$(find "$out" -path "$out/runs" -prune -o -name '*.png' -print | wc -l)
echo "tour: ${#languages[@]} language(s) x ${#shapes[@]} shape(s), $pictures pictures in $out, $((SECONDS - started)) s"
if [ -n "$problems" ]; then
  echo "$problems"
  echo "tour: $(wc -l <<<"$problems") problem(s)"
  exit 1
fi
