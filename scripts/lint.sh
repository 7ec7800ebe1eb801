#!/usr/bin/env bash
# Format check (clang-format, nothing is changed) and clang-tidy (.clang-tidy at the root) over
# our sources, with the ci build's compile commands. Run it before landing.
#   scripts/lint.sh            the whole tree
#   scripts/lint.sh --changed  only files that differ from main (fast, for the dev loop;
#                              QUIB_LINT_BASE=<commit> compares with that commit instead)
#   scripts/lint.sh --format   only the format check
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

if [ ! -f build/ci/compile_commands.json ]; then
  cmake --preset ci >/dev/null
fi
echo "== clang-tidy ($jobs in parallel)"
regex='.*'
if [ "$mode" = "--changed" ]; then
  regex=$(printf '%s\n' "${sources[@]}" | sort -u | sed 's/[.]/[.]/g' | paste -sd'|')
  regex="/($regex)\$"
fi
log=$(mktemp)
# -Wno-unknown-warning-option: the commands are g++'s, clang reads them.
if ! run-clang-tidy -p build/ci -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "$regex" >"$log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(error|warning): ' | sort -u | head -n 200 >&2
  echo "clang-tidy found the faults above (silence a false one with // NOLINT(check-name): why)" >&2
  rm -f "$log"; exit 1
fi
rm -f "$log"
echo "== lint clean"
