#!/usr/bin/env bash
# Runs scripts/install-deps against stand-in dpkg, apt-get, sudo and id that record what would have run.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fake="$work/bin"
mkdir -p "$fake"

# dpkg -s <pkg>: installed unless listed in $FAKE_MISSING.
cat > "$fake/dpkg" <<'S'
#!/usr/bin/env bash
for m in $FAKE_MISSING; do [ "$m" = "$2" ] && exit 1; done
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
run_case() { # name uid missing expected-log
  local name="$1" uid="$2" missing="$3" expected="$4"
  local log="$work/$name.log"
  : > "$log"
  if ! PATH="$fake:$PATH" FAKE_UID="$uid" FAKE_MISSING="$missing" FAKE_LOG="$log" \
       bash "$script" > "$work/$name.out" 2>&1; then
    echo "FAIL $name: install-deps failed:"; cat "$work/$name.out"; failures=$((failures + 1)); return
  fi
  if [ "$(cat "$log")" != "$expected" ]; then
    echo "FAIL $name: expected"; echo "$expected"; echo "got"; cat "$log"; failures=$((failures + 1)); return
  fi
  echo "ok   $name"
}

run_case root_missing 0 "qt6-base-dev sqlcipher" \
"apt-get update -qq [frontend=noninteractive uid=0]
apt-get install -y -qq qt6-base-dev sqlcipher [frontend=noninteractive uid=0]"

run_case user_missing 1000 "xvfb" \
"sudo -E apt-get update -qq
apt-get update -qq [frontend=noninteractive uid=0]
sudo -E apt-get install -y -qq xvfb
apt-get install -y -qq xvfb [frontend=noninteractive uid=0]"

run_case nothing_missing 0 "" ""
run_case user_nothing_missing 1000 "" ""

exit $failures
