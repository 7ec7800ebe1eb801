#!/usr/bin/env bash
# Installs what is missing, checks the format and runs clang-tidy, builds with sanitizers, runs
# every test, a headless run of the game, every benchmark for a moment and, with clang, the fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${QUIB_JOBS:-$(nproc)} # builds, tests and the lint; a shared machine sets fewer
./scripts/install-deps.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake --preset ci >/dev/null
echo "== lint (format check, then clang-tidy over the tree)"
QUIB_LINT_JOBS="$jobs" ./scripts/lint.sh

echo "== build (ci: debug, ASan, UBSan)"
cmake --build --preset ci -j "$jobs"

echo "== tests"
ctest --preset ci -j "$jobs"

echo "== modules' tests under ThreadSanitizer (the analytics user-id hand-off)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 ./build/tsan/tests/modules_tests --gtest_brief=1

echo "== headless smoke run"
smoke_home=$(mktemp -d)
# A returning player's home, so the start-up runs on past the privacy terms (the windowed run, on the
# real clock, checks the save; here the web's time-outs may outlast the frames).
mkdir -p "$smoke_home/persistent"
echo '{"is_privacy_accepted": 1}' >"$smoke_home/persistent/prefs.json"
QUIB_HOME="$smoke_home" ./build/ci/towers --headless --frames 600
rm -rf "$smoke_home"

echo "== windowed smoke run (Xvfb)"
./scripts/windowed-smoke.sh ./build/ci/towers

echo "== benchmarks (release, one short pass each)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_min_time=0.01 >/dev/null || { echo "benchmark failed: $b" >&2; exit 1; }
done

if command -v clang++ >/dev/null && ls fuzz/*.cpp >/dev/null 2>&1; then
  echo "== fuzzers (clang, bounded)"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  for f in build/fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    corpus=$(mktemp -d)
    log="$corpus.log"
    seeds=()
    if [ "$(basename "$f")" = fuzz_data_loader ]; then
      # Seeds: every shipped data file as "<path>\n<bytes>", so mutations start from real data.
      seeds=("$corpus.seeds")
      mkdir -p "$corpus.seeds"
      (cd data && find . -name '*.json' -type f | sed 's|^\./||') | while read -r rel; do
        { printf '%s\n' "$rel"; cat "data/$rel"; } >"$corpus.seeds/$(printf '%s' "$rel" | tr '/' '_')"
      done
    fi
    # Reproducers go to build/fuzz/artifacts, not the working tree.
    mkdir -p build/fuzz/artifacts
    if ! "$f" -max_total_time="${QUIB_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -timeout=10 \
         -artifact_prefix="build/fuzz/artifacts/$(basename "$f")-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
      echo "fuzzer found a fault: $f (its log follows; reproducer in build/fuzz/artifacts)" >&2
      tail -n 200 "$log" >&2
      exit 1
    fi
    rm -rf "$corpus" "$log" "$corpus.seeds"
  done
fi
echo "== all green"
