#!/usr/bin/env bash
# Asks make what `make run` would do, configures its build folder with make's own command and has ninja list, without
# building, everything that build makes: the program, the picks browser and the pictures, and no test or benchmark.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Run from `make test`, the make of this test would inherit that make's variables (SANITIZE=1, its jobserver).
unset MAKEFLAGS MFLAGS MAKELEVEL

failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# The folders of both builds are sent into the scratch folder, so that whatever make plans leaves the checkout alone.
plan_run() { # flavour
  make -s -n -C "$root" run SANITIZE="$1" BUILD="$work/$1/build" RUN_BUILD="$work/$1/run" \
       PROGRAM_DIR="$work/$1/program"
}

# Every step the builds of the plan would run, as ninja describes them.
dry_run_builds() { # plan-file
  local line
  while IFS= read -r line; do
    case "$line" in
      "cmake -S "*) (cd "$root" && eval "$line") > /dev/null || return 1 ;;
      "cmake --build "*) (cd "$root" && eval "$line -- -n") || return 1 ;;
    esac
  done < "$1"
}

run_case() { # flavour: 0 plain, 1 sanitized
  local name="sanitize_$1" plan="$work/$1.plan" steps="$work/$1.steps"
  if ! plan_run "$1" > "$plan" 2>&1; then fail "$name: make -n run failed:"; cat "$plan"; return; fi
  grep -q "^cmake --install " "$plan" || { fail "$name: make run installs nothing:"; cat "$plan"; return; }
  if ! dry_run_builds "$plan" > "$steps" 2>&1; then
    fail "$name: the builds could not be planned:"; cat "$steps"; return
  fi
  local made
  for made in "Linking CXX executable app/vandreth" "Linking CXX executable resources/PicksBrowser" \
              "Drawing the splash picture" "Drawing the toolbar's pictures"; do
    grep -qF "$made" "$steps" || { fail "$name: the run build misses \"$made\""; return; }
  done
  # Test and benchmark sources live under tests/ and bench/; their binaries are named *_test, test_* or bench_*.
  local extra
  extra="$(grep -E '(^|[ /])(tests|bench)/|_test( |$)|[ /](test|bench)_[A-Za-z0-9_]+|gtest|benchmark' "$steps")"
  if [ -n "$extra" ]; then
    fail "$name: the run build makes test or benchmark targets, e.g.:"; echo "$extra" | head -5 | sed 's/^/    /'
    return
  fi
  echo "ok   $name ($(grep -c '^\[' "$steps") steps)"
}

run_case 0
run_case 1

exit $failures
