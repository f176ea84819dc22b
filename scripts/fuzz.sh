#!/usr/bin/env bash
# Runs one fuzz target for a while:  scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
# TARGET is numbers, section_file or run; SECONDS defaults to 600. The target
# starts from the checked-in corpus plus what earlier runs found (kept in
# build-fuzz/work/TARGET); a finding is written to build-fuzz/findings/TARGET/
# and fails the script. Replay one with: build-fuzz/fuzz/fuzz_TARGET FILE
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh numbers|section_file|run [SECONDS] [libFuzzer options...]}"
seconds="${2:-600}"
shift $(( $# >= 2 ? 2 : 1 ))
build="${VELTRA_FUZZ_BUILD:-$root/build-fuzz}"
cxx="${VELTRA_FUZZ_CXX:-clang++-14}"

if [ ! -d "$root/fuzz/corpus/$target" ]; then
  echo "no fuzz target '$target'" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
    -DVELTRA_FUZZ=ON -DVELTRA_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target "fuzz_$target" -j"$(nproc)" >/dev/null

work="$build/work/$target"
findings="$build/findings/$target"
mkdir -p "$work" "$findings"
dict=()
if [ -f "$root/fuzz/$target.dict" ]; then dict=(-dict="$root/fuzz/$target.dict"); fi

"$build/fuzz/fuzz_$target" "$work" "$root/fuzz/corpus/$target" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/" "${dict[@]}" "$@"
