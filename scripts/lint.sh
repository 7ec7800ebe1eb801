#!/usr/bin/env bash
# Format check (clang-format, nothing is changed) and clang-tidy (.clang-tidy at the root) over
# every source of ours (bench/ and fuzz/ too), with the builds' compile commands; with the format
# check, that engine/ names no game. Run it before landing.
#   scripts/lint.sh            the whole tree
#   scripts/lint.sh --changed  only files that differ from main (fast, for the dev loop;
#                              QUIB_LINT_BASE=<commit> compares with that commit instead)
#   scripts/lint.sh --format   only the format check
# QUIB_LINT_JOBS=<n> runs n clang-tidy processes at once (default: every core).
# Fix a format deviation with: clang-format -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-all}
jobs=${QUIB_LINT_JOBS:-$(nproc)}

if [ "$mode" = "--changed" ]; then
  base=${QUIB_LINT_BASE:-$(git merge-base HEAD main)}
  mapfile -t files < <({ git diff --name-only --diff-filter=d "$base" -- '*.h' '*.cpp';
                         git ls-files --others --exclude-standard -- '*.h' '*.cpp'; } | sort -u)
else
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
fi

echo "== format check (${#files[@]} files)"
if [ ${#files[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${files[@]}" || {
    echo "format deviations above: run clang-format -i on those files" >&2; exit 1; }
fi
# The engine knows no game: its words come in from the game (names, titles, data).
if git grep -n -i -w -E 'towers?|battles?' -- engine/ >&2; then
  echo "game words in engine/ above: let the game pass them in" >&2; exit 1
fi
[ "$mode" = "--format" ] && exit 0

# Sources only: a header is checked through the sources that include it (HeaderFilterRegex).
# With --changed, a changed header brings in the sources that include it by name.
sources=()
for f in "${files[@]}"; do
  case "$f" in
    *.cpp) sources+=("$f") ;;
    *.h) [ "$mode" = "--changed" ] && mapfile -t -O "${#sources[@]}" sources < <(git grep -l -F "\"$f\"" -- '*.cpp' || true) ;;
  esac
done
[ "$mode" = "--changed" ] || sources=(all)
if [ ${#sources[@]} -eq 0 ]; then echo "== tidy: nothing to check"; exit 0; fi

# One compile database for every source: the ci build's, with bench/ from the release build's
# and fuzz/ from the fuzz build's (the ci build has neither). A missing one is configured.
presets=(ci release)
command -v clang++ >/dev/null && presets+=(fuzz)
for p in "${presets[@]}"; do
  [ -f "build/$p/compile_commands.json" ] || cmake --preset "$p" >/dev/null
done
mkdir -p build/lint
python3 - "$PWD" "${presets[@]}" >build/lint/compile_commands.json <<'PY'
import json, sys
root, presets = sys.argv[1], sys.argv[2:]
only = {"release": "/bench/", "fuzz": "/fuzz/"}
merged = []
for p in presets:
    for e in json.load(open(f"{root}/build/{p}/compile_commands.json")):
        if p == "ci" or e["file"].startswith(root + only[p]):
            merged.append(e)
json.dump(merged, sys.stdout, indent=1)
PY
echo "== clang-tidy ($jobs in parallel)"
regex='.*'
if [ "$mode" = "--changed" ]; then
  regex=$(printf '%s\n' "${sources[@]}" | sort -u | sed 's/[.]/[.]/g' | paste -sd'|')
  regex="/($regex)\$"
fi
log=build/lint/tidy.log
# -Wno-unknown-warning-option: the commands are g++'s, clang reads them.
if ! run-clang-tidy -p build/lint -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "$regex" >"$log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(error|warning): ' | sort -u | head -n 200 >&2
  echo "clang-tidy found the faults above (silence a false one with // NOLINT(check-name): why);" \
       "all it said is in $log" >&2
  exit 1
fi
echo "== lint clean"
