#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a bounded time from its committed seeds in fuzz/seeds/<target>/, with a fresh work
# corpus outside the repository. Fails when any target finds a crash, a hang or a sanitizer
# report; the input that did it is kept in <build>/fuzz-artifacts/.
#
#   scripts/fuzz.sh [seconds-per-target]     (default 60)
#
# QUORVANE_FUZZ_BUILD_DIR  build folder (default build-fuzz)
# QUORVANE_FUZZ_CORPUS     keep the work corpus in this folder across runs (default: a temp one)
# QUORVANE_FUZZ_TARGETS    the targets to run (default: every fuzz_* target)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build="${QUORVANE_FUZZ_BUILD_DIR:-build-fuzz}"

QUORVANE_FUZZ=1 ./scripts/install-deps.sh
if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DQUORVANE_FUZZ=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"

targets=(${QUORVANE_FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')})
work="$(mktemp -d "${TMPDIR:-/tmp}/quorvane-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
corpus_root="${QUORVANE_FUZZ_CORPUS:-$work/corpus}"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
for target in "${targets[@]}"; do
  corpus="$corpus_root/$target"
  mkdir -p "$corpus" "$work/tmp-$target"
  log="$work/$target.log"
  echo "== $target: ${seconds}s"
  # The targets' scratch folders go into the work folder, which is removed at the end.
  if TMPDIR="$work/tmp-$target" "$build/$target" -max_total_time="$seconds" -timeout=60 \
      -rss_limit_mb=2048 -max_len=8192 -dict=fuzz/vcard.dict -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$corpus" "fuzz/seeds/$target" >"$log" 2>&1; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "   ok: ${execs:-?} executions, corpus $(ls "$corpus" | wc -l) inputs"
  else
    failed+=("$target")
    tail -n 60 "$log"
    echo "   FAILED: see the input in $artifacts/"
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing: no findings."
