#!/usr/bin/env bash
# Runs every fuzz target of a build folder made with -DPRONSET_FUZZ=ON for
# SECONDS each (default 30), from a copy of its seeds in corpus/<name>, so
# the tree is left as it is. Up to FUZZ_JOBS targets (default: the number
# of processors) run side by side. Fails when a target is missing or finds
# a crash, a leak, a timeout or a broken property, and names the input
# that shows it.
#   usage: run_fuzzers.sh BUILD_DIR [SECONDS]
set -uo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=${2:-30}
case "$seconds" in
  '' | *[!0-9]*) echo "$0: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac
corpora=$(cd "$(dirname "$0")/corpus" && pwd)
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d "${TMPDIR:-/tmp}/pronset-fuzz-run.XXXXXX")

# The targets' own files (the scripted host's working directories) go to
# memory when it can: a save syncs its file, which costs much more on disk.
fuzz_tmp=${TMPDIR:-}
if [ -z "$fuzz_tmp" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then fuzz_tmp=/dev/shm; fi

# The targets that read no file take short inputs (libFuzzer's default);
# every other one reads a file's bytes, and gets inputs up to 64 KiB.
short_input_targets=" dos_names key_mapping command_line "
max_len_of() { [[ $short_input_targets == *" $1 "* ]] && echo 4096 || echo 65536; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One target: its log and the inputs it found go to $work/<name>/.
run_one() {
  local name=$1 dir=$work/$1
  mkdir -p "$dir/corpus" "$dir/found"
  cp -r "$corpora/$name/." "$dir/corpus/"
  TMPDIR=${fuzz_tmp:-/tmp} "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -max_len="$(max_len_of "$name")" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/found/" "$dir/corpus" >"$dir/log" 2>&1
  echo $? >"$dir/status"
}

names=()
for corpus in "$corpora"/*/; do
  name=$(basename "$corpus")
  if [ ! -x "$build/fuzz/${name}_fuzzer" ]; then
    echo "FAIL $name: $build/fuzz/${name}_fuzzer is not built (configure with CC=clang CXX=clang++ -DPRONSET_FUZZ=ON)" >&2
    exit 1
  fi
  names+=("$name")
done

echo "Fuzzing ${#names[@]} targets for $seconds s each, $jobs at a time"
running=0
for name in "${names[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
for name in "${names[@]}"; do
  dir=$work/$name
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)
  found=$(find "$dir/found" -type f | sort)
  if [ "$(cat "$dir/status")" = 0 ] && [ -z "$found" ]; then
    echo "ok   $name: ${runs:-?} runs, nothing found"
    continue
  fi
  failed=1
  echo "FAIL $name (exit $(cat "$dir/status")), log $dir/log:"
  grep -E "ERROR|property broken|runtime error|SUMMARY|Test unit written" "$dir/log" | head -n 8 | sed 's/^/     /'
  for input in $found; do
    echo "     reproducer: $input (run: $build/fuzz/${name}_fuzzer $input)"
  done
done
if [ "$failed" = 0 ]; then
  rm -rf "$work"
  exit 0
fi
echo "The logs and inputs found are kept in $work" >&2
exit 1
