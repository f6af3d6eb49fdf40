#!/usr/bin/env bash
# Runs scripts/run-fuzz against a stand-in cmake and stand-in fuzz targets that behave as libFuzzer's do: one that
# passes, one that crashes on an input it writes as its artifact. The run must go on past the crash, fail, and print
# the crashing input.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A copy of the checkout's script and seeds, so that the stand-in build folder lies beside them.
mkdir -p "$work/tree/scripts" "$work/tree/fuzz/seeds/fine" "$work/tree/fuzz/seeds/crasher" "$work/bin"
cp "$root/scripts/run-fuzz" "$work/tree/scripts/"
cat > "$work/bin/cmake" <<'S'
#!/usr/bin/env bash
exit 0
S
mkdir -p "$work/tree/build-fuzz/fuzz"
cat > "$work/tree/build-fuzz/fuzz/fuzz_fine" <<'S'
#!/usr/bin/env bash
echo "stat::average_exec_per_sec:     4321"
exit 0
S
# Writes its input where -artifact_prefix says, reports as a sanitizer does, and fails.
cat > "$work/tree/build-fuzz/fuzz/fuzz_crasher" <<'S'
#!/usr/bin/env bash
for a in "$@"; do case "$a" in -artifact_prefix=*) prefix="${a#-artifact_prefix=}" ;; esac; done
printf 'Bears 15\n\xff' > "${prefix}crash-0123"
echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow"
exit 1
S
chmod +x "$work/bin/cmake" "$work/tree/build-fuzz/fuzz/"*

out="$work/out.txt"
PATH="$work/bin:$PATH" FUZZ_SECONDS=1 bash "$work/tree/scripts/run-fuzz" > "$out" 2>&1
status=$?

failures=0
expect() { # description grep-pattern
  if grep -q -e "$2" "$out"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}
if [ $status -ne 0 ]; then echo "ok   a crashing target fails the run"; else
  echo "FAIL a crashing target fails the run"; failures=$((failures + 1)); fi
expect "the passing target's rate is told" "fuzz fine: 1 s, 4321 executions a second"
expect "the crashing target is named" "fuzz crasher: FAILED"
expect "its report is shown" "AddressSanitizer: heap-buffer-overflow"
expect "the input is printed in base64" "$(printf 'Bears 15\n\xff' | base64)"
expect "the input is printed in hex" "42 65 61 72 73 20 31 35"
expect "the failed targets are listed" "fuzz: crasher failed"

if [ $failures -gt 0 ]; then
  echo "---- output of run-fuzz:"
  cat "$out"
  exit 1
fi
