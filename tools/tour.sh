#!/usr/bin/env bash
# Visits every screen, sheet and popup of the game by taps, in every language that assets/text holds and in
# three window shapes, and fails when a text is missing, cut or drawn without its glyphs.
#
#   tools/tour.sh [--language ENG] [--shape 9:16] [--jobs N]
#
# Each route in tools/tour/*.route is a playtest script that starts from the save it names ("# save: NAME"
# takes tools/tour/saves/NAME.json; none starts a new game). Besides the playtest's own commands it knows
#   stop CLASS [NAME]   look, check that CLASS is in front (the front popup, else the innermost sheet or
#                       mode screen, else the scene), and take its picture as NAME (CLASS by default).
#
# Pictures: 9:16, the shape the game is drawn for, is the main set in build/tour/<language>/<NAME>.png;
# the taller 9:19.5 and the squarer 3:4 go to build/tour/<language>/<shape>/<NAME>.png. Each run's
# answers and log stay beside them in build/tour/runs/.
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

# One run: a route in one language and shape. Writes the run's folder and the pictures.
run_route() {
  local route=$1 language=$2 shape=$3 size=$4
  local name run pictures save
  name=$(basename "$route" .route)
  run="$out/runs/$language/${shape/:/x}/$name"
  pictures="$out/$language"
  [ "$shape" = 9:16 ] || pictures="$out/$language/${shape/:/x}"
  rm -rf "$run"
  mkdir -p "$run/data" "$pictures"
  save=$(sed -n 's/^# save: *//p' "$route" | head -n 1)
  if [ -n "$save" ]; then
    jq --arg language "$language" '. + {language: $language}' "tools/tour/saves/$save.json" >"$run/save.json"
  else
    jq -n --arg language "$language" '{language: $language}' >"$run/save.json"
  fi
  # The script as the playtest reads it, and beside it what each of its lines expects.
  # The first picture makes the drawing device, and from then on texts are laid out at its scale: taken
  # before the route begins, it makes the first stop's picture show what the game shows.
  echo "shot $run/device.png" >"$run/commands"
  : >"$run/stops"
  local line stop=0
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%%#*}
    read -r line <<<"$line" || true
    [ -n "$line" ] || continue
    if [[ $line == stop* ]]; then
      read -r _ class picture <<<"$line"
      stop=$((stop + 1))
      echo "look" >>"$run/commands"
      echo "shot $run/stop-$stop.png" >>"$run/commands"
      echo "$class ${picture:-$class}" >>"$run/stops"
    else
      echo "$line" >>"$run/commands"
    fi
  done <"$route"
  echo "quit" >>"$run/commands"

  "$playtest" --data-dir "$run/data" --seed 7 --clock 2030-01-07T09:00:00Z --size "$size" \
    --load "$run/save.json" <"$run/commands" >"$run/answers" 2>"$run/log" || echo "the playtest ended with $?" >>"$run/problems"

  # Every answer beside its command; a look's answer names the screen in front.
  local where="$language $shape $name"
  paste -d '\t' "$run/commands" "$run/answers" | awk -F'\t' -v where="$where" '
    $2 !~ /"ok":true/ { print where ": line " NR ", \"" $1 "\": " $2 }' >>"$run/problems"
  stop=0
  local answer front expected picture_name
  while IFS= read -r answer; do
    stop=$((stop + 1))
    read -r expected picture_name < <(sed -n "${stop}p" "$run/stops")
    front=$(jq -r 'if (.popups | length) > 0 then .popups[-1] elif (.sheets | length) > 0 then .sheets[-1]
                   else .scene end' <<<"$answer")
    if [ "$front" != "$expected" ]; then
      echo "$where: stop $stop shows $front, not $expected" >>"$run/problems"
    fi
    jq -r --arg where "$where" --arg screen "$picture_name" \
      '.texts[] | select(.clipped) | "\($where): \($screen): \(.path) is cut: \(.text)"' <<<"$answer" >>"$run/problems"
    [ -f "$run/stop-$stop.png" ] && mv "$run/stop-$stop.png" "$pictures/$picture_name.png"
  done < <(jq -c 'select(.scene != null and .texts != null)' "$run/answers")
  grep -E '^\[error\]|Localization: no text|Text: no typeface' "$run/log" | sort -u | sed "s|^|$where: |" >>"$run/problems" || true
}
export -f run_route
export out playtest

started=$SECONDS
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
