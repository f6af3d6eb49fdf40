#!/usr/bin/env bash
# Runs scripts/desktop-entry over program folders of made-up installs that carry the build's icons: the entry passes
# desktop-file-validate and GIO starts the installed program from it, the icons lie at every size they are drawn
# at, the user's data folder is found as the freedesktop rules say, an unprivileged user installs as root does,
# removing takes away exactly what installing put there, and `make install` and `make uninstall` run it.
#
#   desktop_entry_test.sh <folder of the drawn program_icon_<size>.png>
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
script="$root/scripts/desktop-entry"
carried="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset MAKEFLAGS MFLAGS MAKELEVEL

failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
ok() { echo "ok   $1"; }

# A program folder as the install leaves it, with a stand-in program that writes where and as what it was started.
make_program() { # folder
  mkdir -p "$1/resources"
  cp "$carried"/program_icon_*.png "$1/resources/"
  printf '#!/bin/sh\nprintf "%%s\\n%%s" "$0" "$(pwd)" > "%s/started"\n' "$work" > "$1/vandreth"
  chmod 755 "$1/vandreth"
}

entry_of() { echo "$1/applications/vandreth.desktop"; }
value_of() { sed -n "s/^$2=//p" "$(entry_of "$1")"; }

# The entry valid, naming the program and its icon; GIO's launcher starts the program in its folder.
case_launches() { # name program-folder
  local name="$1" program="$2" data="$work/$1-data" report
  make_program "$program"
  if ! XDG_DATA_HOME="$data" "$script" install "$program"; then fail "$name: install failed"; return; fi
  if ! report="$(desktop-file-validate "$(entry_of "$data")" 2>&1)" || [ -n "$report" ]; then
    fail "$name: desktop-file-validate: $report"; return
  fi
  [ "$(value_of "$data" Name)" = Vandreth ] || { fail "$name: Name=$(value_of "$data" Name)"; return; }
  [ "$(value_of "$data" Icon)" = vandreth ] || { fail "$name: Icon=$(value_of "$data" Icon)"; return; }
  [ "$(value_of "$data" Categories)" = "Office;" ] || { fail "$name: Categories=$(value_of "$data" Categories)"; return; }
  rm -f "$work/started"
  if ! XDG_DATA_HOME="$data" timeout 10 gio launch "$(entry_of "$data")" 2>"$work/gio.err"; then
    fail "$name: gio launch: $(cat "$work/gio.err")"; return
  fi
  local waited=0
  while [ ! -s "$work/started" ] && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  [ "$(cat "$work/started" 2>/dev/null)" = "$program/vandreth"$'\n'"$program" ] ||
    { fail "$name: started as '$(cat "$work/started" 2>/dev/null)'"; return; }
  ok "$name"
}
case_launches plain "$work/Vandreth"
case_launches odd_characters "$work/my \"odd\" \$HOME \`folder\` a\\b"

# A percent sign is doubled in Exec (GIO, unlike the freedesktop rules, then looks for the doubled name: validate only).
percent="$work/50% off"
make_program "$percent"
if XDG_DATA_HOME="$work/percent-data" "$script" install "$percent" &&
   desktop-file-validate "$(entry_of "$work/percent-data")" &&
   [ "$(value_of "$work/percent-data" Exec)" = "\"$work/50%% off/vandreth\"" ]; then
  ok percent
else
  fail "percent: Exec=$(value_of "$work/percent-data" Exec)"
fi

# Every drawn size at <size>x<size>/apps/vandreth.png, the same picture, a PNG of that size.
case_icons() {
  local data="$work/plain-data" icon size placed count=0 width height
  for icon in "$carried"/program_icon_*.png; do
    size="${icon##*_}"; size="${size%.png}"
    placed="$data/icons/hicolor/${size}x${size}/apps/vandreth.png"
    cmp -s "$icon" "$placed" || { fail "icons: $placed is not the drawn $size"; return; }
    width=$((16#$(od -An -tx1 -j16 -N4 "$placed" | tr -d ' \n')))
    height=$((16#$(od -An -tx1 -j20 -N4 "$placed" | tr -d ' \n')))
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || { fail "icons: $placed is ${width}x$height"; return; }
    count=$((count + 1))
  done
  [ $count -ge 1 ] && [ "$(find "$data/icons" -name vandreth.png | wc -l)" -eq $count ] ||
    { fail "icons: $count drawn, $(find "$data/icons" -name vandreth.png | wc -l) placed"; return; }
  ok "icons ($count sizes)"
}
case_icons

# Without an absolute XDG_DATA_HOME the data folder is ~/.local/share; a relative program folder is made absolute.
case_default_data() { # name xdg-data-home-or-unset
  local name="$1" home="$work/$1-home"
  mkdir -p "$home"
  if [ "$2" = unset ]; then
    (cd "$work" && env -u XDG_DATA_HOME HOME="$home" "$script" install Vandreth)
  else
    (cd "$work" && XDG_DATA_HOME="$2" HOME="$home" "$script" install Vandreth)
  fi || { fail "$name: install failed"; return; }
  local exec
  exec="$(value_of "$home/.local/share" Exec)"
  [ "$exec" = "\"$work/Vandreth/vandreth\"" ] || { fail "$name: Exec=$exec"; return; }
  [ -f "$home/.local/share/icons/hicolor/16x16/apps/vandreth.png" ] || { fail "$name: no icon in ~/.local/share"; return; }
  ok "$name"
}
case_default_data data_home_unset unset
case_default_data data_home_relative relative/share

# As CI runs as root, a user of its own installs too, into folders of that user alone.
case_user() {
  local home="$work/user-home" program="$work/user-program" as_user=() user_script="$script"
  make_program "$program"
  mkdir -p "$home"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$home" "$program"
    chmod 755 "$work"
    # A checkout under a folder closed to others (a clone in mktemp -d, or under /root) is out of the user's reach.
    user_script="$work/desktop-entry"
    install -m 755 "$script" "$user_script"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  if ! env -u XDG_DATA_HOME HOME="$home" "${as_user[@]}" "$user_script" install "$program"; then
    fail "user: install as uid $([ ${#as_user[@]} -gt 0 ] && echo 65534 || id -u) failed"; return
  fi
  local other
  other="$(find "$home/.local/share" ! -uid "$(stat -c %u "$home")" | head -1)"
  [ -z "$other" ] || { fail "user: $other belongs to someone else"; return; }
  [ -f "$home/.local/share/applications/vandreth.desktop" ] || { fail "user: no entry"; return; }
  ok "user"
}
case_user

# Removing leaves no entry and no icon of the program, and the other programs' as they were; twice is no error.
case_remove() {
  local data="$work/plain-data" left
  mkdir -p "$data/icons/hicolor/16x16/apps"
  printf '[Desktop Entry]\n' > "$data/applications/other.desktop"
  printf 'png' > "$data/icons/hicolor/16x16/apps/other.png"
  XDG_DATA_HOME="$data" "$script" remove && XDG_DATA_HOME="$data" "$script" remove || { fail "remove: failed"; return; }
  left="$(find "$data" -name 'vandreth*')"
  [ -z "$left" ] || { fail "remove: left $left"; return; }
  [ -f "$data/applications/other.desktop" ] && [ -f "$data/icons/hicolor/16x16/apps/other.png" ] ||
    { fail "remove: took another program's files"; return; }
  ok remove
}
case_remove

# A folder without the program is refused, and nothing is written.
if XDG_DATA_HOME="$work/empty-data" "$script" install "$work" 2>/dev/null || [ -e "$work/empty-data" ]; then
  fail "no_program: installed an entry for a folder without the program"
else
  ok no_program
fi

# make install runs it after the program is installed into PROGRAM_DIR; make uninstall removes it.
plan="$(make -s -n -C "$root" install RUN_BUILD="$work/run" PROGRAM_DIR="$work/planned" 2>&1)"
if printf '%s\n' "$plan" | grep -A1 '^cmake --install ' | grep -qxF "scripts/desktop-entry install \"$work/planned\""; then
  ok make_install
else
  fail "make_install: the plan is"$'\n'"$plan"
fi
plan="$(make -s -n -C "$root" uninstall 2>&1)"
if printf '%s\n' "$plan" | grep -qxF "scripts/desktop-entry remove"; then ok make_uninstall; else fail "make_uninstall: $plan"; fi

exit $failures
