# The window scales with the desktop's dots per inch and never asks about it: away
# from 96 dpi the game loads at once, its window as large as the desktop's scale makes
# it while the screen has room (192 dpi on 1280 x 1024 gives 1.5, not 2), always whole
# on the screen. The game's own boxes grow with the desktop too, and stay narrower
# than the screen (the system's box drew Russian text in core X fonts: unreadable and
# wider than the screen).
source "$(dirname "$0")/lib.sh" "$@"
[[ -n "${DISPLAY:-}" ]] || { echo "skipped: needs a display"; exit 77; }
read -r screen_w screen_h <<<"$(xdotool getdisplaygeometry)"
declare -A scale=([120]=1.25 [144]=1.5 [192]=1.5)
for dpi in 120 144 192; do
  root="$(make_root "dpi$dpi")"
  log="$root/data/Load_$HOST.log"
  # No answer is given: a question would hold the start and no main window would come.
  "$ZEMBROL" --root "$root" --dpi "$dpi" > "$WORK/out$dpi.txt" 2>&1 &
  pid=$!
  win="$(main_window "$pid" "$log")"
  expect_in_order "$log" "XPIXELSPERINCH=$dpi" "...window scale ${scale[$dpi]} at $dpi dpi on a ${screen_w}x${screen_h} screen" \
    "__Initialization is complete!"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "main window at $dpi dpi: ${WIDTH}x${HEIGHT} at ${X},${Y} on ${screen_w}x${screen_h}"
  want_w="$(awk -v s="${scale[$dpi]}" 'BEGIN { printf "%d", 800 * s + 0.5 }')"
  want_h="$(awk -v s="${scale[$dpi]}" 'BEGIN { printf "%d", 600 * s + 0.5 }')"
  [[ "${WIDTH}x${HEIGHT}" == "${want_w}x${want_h}" ]] || { kill "$pid"; fail "the window at $dpi dpi is ${WIDTH}x${HEIGHT}, not ${want_w}x${want_h}"; }
  (( X >= 0 && Y >= 0 && X + WIDTH <= screen_w && Y + HEIGHT <= screen_h )) || {
    kill "$pid"; fail "the main window (${WIDTH}x${HEIGHT} at ${X},${Y}) leaves the ${screen_w}x${screen_h} screen"; }
  close_game_window "$pid" "$log"
done

# A box at start-up (the player's settings file cannot be read: here it is a folder) is
# the game's own, drawn at the desktop's scale; Enter takes its OK and the game goes on.
shots="$BUILD/test-output/desktop_scale"
mkdir -p "$shots"
for dpi in 120 144; do
  root="$(make_root "box$dpi")"
  log="$root/data/Load_$HOST.log"
  mkdir -p "$root/data/set/${HOST}1.ini"
  "$ZEMBROL" --root "$root" --dpi "$dpi" > "$WORK/box.txt" 2>&1 &
  pid=$!
  # The box comes while the game loads: over the splash, before the main window is
  # shown; it is the newest of the game's three windows named Zembrol.
  newest() { xdotool search --pid "$pid" --name '^Zembrol$' 2>/dev/null | sort -n | tail -1; }
  box_up() {
    (( $(xdotool search --pid "$pid" --name '^Zembrol$' 2>/dev/null | wc -l) >= 3 )) &&
      xwininfo -id "$(newest)" 2>/dev/null | grep -q IsViewable
  }
  wait_game "$pid" "the box at $dpi dpi" box_up
  box="$(newest)"
  # Drawn: text and icon in several colours (an empty frame has a few).
  wait_game "$pid" "the box at $dpi dpi to be drawn" picture_drawn "$box" 16
  eval "$(xdotool getwindowgeometry --shell "$box")"
  shot="$shots/box_${dpi}dpi.png"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
  echo "box at $dpi dpi: ${WIDTH}x${HEIGHT}, screenshot $shot"
  (( WIDTH < screen_w )) || { kill "$pid"; fail "the box is ${WIDTH} px wide on a ${screen_w} px screen"; }
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return 2>/dev/null || true
  box_gone() { ! xwininfo -id "$box" > /dev/null 2>&1; }
  wait_game "$pid" "Enter to close the box at $dpi dpi" box_gone
  close_game_window "$pid" "$log"
  grep -q "cannot be read (Is a directory)" "$log" || fail "the log does not say why the settings were not read"
done
# The box was wider at the larger desktop scale.
w120="$(identify -format %w "$shots/box_120dpi.png")"
w144="$(identify -format %w "$shots/box_144dpi.png")"
(( w144 > w120 )) || fail "the box does not grow with the dots per inch (${w120} px at 120, ${w144} px at 144)"
