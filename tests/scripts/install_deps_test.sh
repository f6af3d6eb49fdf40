#!/usr/bin/env bash
# Runs scripts/install-deps against stand-in dpkg, apt-get, sudo and id that record what would have run: alone it
# installs what building and running the program needs, with --tests also what the tests add.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fake="$work/bin"
mkdir -p "$fake"

# dpkg -s <pkg>: installed unless listed in $FAKE_MISSING, or "*" stands there.
cat > "$fake/dpkg" <<'S'
#!/usr/bin/env bash
set -f
for m in $FAKE_MISSING; do [ "$m" = "$2" ] || [ "$m" = "*" ] && exit 1; done
exit 0
S
cat > "$fake/apt-get" <<'S'
#!/usr/bin/env bash
echo "apt-get $* [frontend=${DEBIAN_FRONTEND:-unset} uid=$FAKE_UID]" >> "$FAKE_LOG"
S
# sudo: records itself, then runs the command as "root".
cat > "$fake/sudo" <<'S'
#!/usr/bin/env bash
echo "sudo $*" >> "$FAKE_LOG"
keep=0
[ "$1" = "-E" ] && { keep=1; shift; }
if [ $keep -eq 1 ]; then FAKE_UID=0 exec "$@"; else exec env -i PATH="$PATH" FAKE_LOG="$FAKE_LOG" FAKE_UID=0 "$@"; fi
S
cat > "$fake/id" <<'S'
#!/usr/bin/env bash
echo "$FAKE_UID"
S
chmod +x "$fake"/*

failures=0
install_deps() { # name uid args missing: runs the script, its log in $work/<name>.log
  local name="$1" uid="$2" args="$3" missing="$4"
  : > "$work/$name.log"
  # shellcheck disable=SC2086 # args are words
  PATH="$fake:$PATH" FAKE_UID="$uid" FAKE_MISSING="$missing" FAKE_LOG="$work/$name.log" \
    bash "$script" $args > "$work/$name.out" 2>&1
}

run_case() { # name uid args missing expected-log
  local name="$1" uid="$2" args="$3" missing="$4" expected="$5"
  local log="$work/$name.log"
  if ! install_deps "$name" "$uid" "$args" "$missing"; then
    echo "FAIL $name: install-deps failed:"; cat "$work/$name.out"; failures=$((failures + 1)); return
  fi
  if [ "$(cat "$log")" != "$expected" ]; then
    echo "FAIL $name: expected"; echo "$expected"; echo "got"; cat "$log"; failures=$((failures + 1)); return
  fi
  echo "ok   $name"
}

# What `make test` installs: both lists.
run_case root_missing 0 --tests "qt6-base-dev sqlcipher" \
"apt-get update -qq [frontend=noninteractive uid=0]
apt-get install -y -qq qt6-base-dev sqlcipher [frontend=noninteractive uid=0]"

run_case user_missing 1000 --tests "xvfb" \
"sudo -E apt-get update -qq
apt-get update -qq [frontend=noninteractive uid=0]
sudo -E apt-get install -y -qq xvfb
apt-get install -y -qq xvfb [frontend=noninteractive uid=0]"

run_case nothing_missing 0 --tests "" ""
run_case user_nothing_missing 1000 --tests "" ""

# What `make run` installs: the program's list; the packages only the tests use stay out.
run_case root_program_missing 0 "" "libgtest-dev qt6-base-dev libreoffice-calc fonts-league-spartan" \
"apt-get update -qq [frontend=noninteractive uid=0]
apt-get install -y -qq qt6-base-dev fonts-league-spartan [frontend=noninteractive uid=0]"

run_case user_program_missing 1000 "" "xvfb libgmime-3.0-dev" \
"sudo -E apt-get update -qq
apt-get update -qq [frontend=noninteractive uid=0]
sudo -E apt-get install -y -qq libgmime-3.0-dev
apt-get install -y -qq libgmime-3.0-dev [frontend=noninteractive uid=0]"

run_case root_only_tests_missing 0 "" "libgtest-dev xvfb" ""
run_case user_only_tests_missing 1000 "" "libbenchmark-dev poppler-utils" ""
run_case root_nothing_missing_program 0 "" "" ""
run_case user_nothing_missing_program 1000 "" "" ""

# Both lists in full, on a machine that has nothing: the program's list holds what building and running needs and
# none of the tests' packages; --tests adds them.
program_needs="g++ cmake ninja-build ccache qt6-base-dev libsqlcipher-dev libgmime-3.0-dev libglib2.0-dev libharfbuzz-dev
  libxlsxwriter-dev libzip-dev fonts-dejavu-core fonts-league-spartan fonts-liberation"
tests_add="libgtest-dev libgmock-dev libbenchmark-dev sqlcipher poppler-utils xvfb xauth openbox locales
  libreoffice-calc python3-uno python3-olefile python3-openpyxl libgsf-bin dbus-daemon desktop-file-utils"
installed() { # name: the packages its apt-get install was given
  sed -n 's/^apt-get install -y -qq \(.*\) \[frontend.*/\1/p' "$work/$1.log" | tr ' ' '\n'
}
list_case() { # name uid args wanted unwanted
  local name="$1" uid="$2" args="$3" wanted="$4" unwanted="$5" p bad=""
  if ! install_deps "$name" "$uid" "$args" "*"; then
    echo "FAIL $name: install-deps failed"; failures=$((failures + 1)); return
  fi
  for p in $wanted; do installed "$name" | grep -qx -- "$p" || bad+=" missing:$p"; done
  for p in $unwanted; do installed "$name" | grep -qx -- "$p" && bad+=" extra:$p"; done
  if [ -n "$bad" ]; then echo "FAIL $name:$bad"; failures=$((failures + 1)); else echo "ok   $name"; fi
}
list_case root_program_list 0 "" "$program_needs" "$tests_add"
list_case user_program_list 1000 "" "$program_needs" "$tests_add"
list_case root_both_lists 0 --tests "$program_needs $tests_add" ""
list_case user_both_lists 1000 --tests "$program_needs $tests_add" ""

# Anything else is refused before apt-get is asked.
if install_deps unknown_option 0 --all "*" || [ -s "$work/unknown_option.log" ]; then
  echo "FAIL unknown_option: install-deps --all ran"; failures=$((failures + 1))
else
  echo "ok   unknown_option"
fi

exit $failures
