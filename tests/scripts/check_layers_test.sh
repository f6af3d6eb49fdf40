#!/usr/bin/env bash
# Runs scripts/check-layers over small made-up trees: a sound one passes; an upward link, a cycle, an upward
# include, a library without a layer, a header of no library, a file put in another library's folder and a folder
# shared by two libraries each fail with their reason.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# lo (layer base) beneath hi (layer top); mid/ and other/ hold a library each, loose/ none.
mkdir -p "$work/src/lo" "$work/src/hi" "$work/src/mid" "$work/src/other" "$work/src/loose"
printf '#pragma once\n' > "$work/src/lo/lo.h"
printf '#include "lo/lo.h"\n' > "$work/src/lo/lo.cpp"
printf '#pragma once\n#include "lo/lo.h"\n' > "$work/src/hi/hi.h"
printf '#include "hi/hi.h"\n' > "$work/src/hi/hi.cpp"
printf '#pragma once\n' > "$work/src/mid/shared.h"
printf '#pragma once\n' > "$work/src/loose/loose.h"
printf '\n' > "$work/src/mid/a.cpp"
printf '\n' > "$work/src/other/b.cpp"
printf '\n' > "$work/src/hi/extra.cpp"
sound='layers base top
library lo base
source lo lo/lo.cpp
library hi top
link hi lo
source hi hi/hi.cpp'

failures=0
run_case() { # name expected-status expected-message graph-lines [flag]
  local name="$1" status="$2" message="$3" graph="$4" flags=("${@:5}")
  printf '%s\n' "$graph" > "$work/$name.graph"
  bash "$script" "${flags[@]}" "$work/$name.graph" "$work/src" > "$work/$name.out" 2>&1
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$message" "$work/$name.out"; then
    echo "FAIL $name: status $got (wanted $status), output:"
    sed 's/^/    /' "$work/$name.out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

run_case sound 0 "2 libraries, 1 links" "$sound"
run_case upward_link 1 "lo (base) links hi (top), a library above it" "$sound
link lo hi"
run_case cycle 1 "the links make a cycle" "layers base top
library a base
link a b
library b base
link b a"
run_case no_layer 1 "library stray has no layer" "$sound
library stray -"

printf '#include "hi/hi.h"\n' > "$work/src/lo/lo.cpp"
run_case upward_include 1 "lo/lo.cpp includes hi/hi.h of hi (top), which it does not link" "$sound"
printf '#include "lo/lo.h"\n' > "$work/src/lo/lo.cpp"

printf '#include "loose/loose.h"\n' > "$work/src/hi/hi.cpp"
run_case header_of_no_library 1 "includes loose/loose.h, which belongs to no library" "$sound"

printf '#include "mid/shared.h"\n' > "$work/src/hi/hi.cpp"
run_case listed_header 0 "4 libraries" "$sound
library a base
source a mid/a.cpp
source a mid/shared.h
library b base
source b other/b.cpp
link hi a"
printf '#include "hi/hi.h"\n' > "$work/src/hi/hi.cpp"

run_case file_in_another_folder 1 "library lo has sources in lo/ and in hi/: hi/extra.cpp" "$sound
source lo hi/extra.cpp"
run_case folder_of_two_libraries 1 "folder mid/ holds sources of more than one library: a b" "$sound
library a base
source a mid/a.cpp
library b base
source b mid/b.cpp"
run_case print_names_folders 0 "hi                           top       hi/" "$sound" --print

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
