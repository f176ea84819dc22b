#!/usr/bin/env bash
# The checks CI runs after the ordinary build and tests:
#   1. the sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer)
#      and its whole test suite, the window tests included;
#   2. the fuzz targets built with libFuzzer: their corpus as tests, then a
#      short run of each (VELTRA_FUZZ_SECONDS, 30 by default);
#   3. the benchmark: built and run once, briefly, so that it keeps working.
# Any finding fails the script.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"
seconds="${VELTRA_FUZZ_SECONDS:-30}"
export QT_QPA_PLATFORM=offscreen

# clang and its libFuzzer runtime, and the benchmark library.
bash scripts/install.sh

echo "== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "== fuzz targets"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVELTRA_FUZZ=ON -DVELTRA_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_numbers fuzz_section_file fuzz_run
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
for target in numbers section_file run; do
  echo "== fuzz_$target for ${seconds} s"
  if ! bash scripts/fuzz.sh "$target" "$seconds" >"build-fuzz/fuzz_$target.log" 2>&1; then
    grep -a -A3 "FINDING\|ERROR" "build-fuzz/fuzz_$target.log" | head -40 || true
    tail -n 30 "build-fuzz/fuzz_$target.log"
    echo "fuzz_$target found a fault; the input is in build-fuzz/findings/$target/" >&2
    exit 1
  fi
  grep -a "stat::number_of_executed_units\|Done " "build-fuzz/fuzz_$target.log" || true
done

echo "== benchmark"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVELTRA_BENCH=ON -DVELTRA_TESTS=OFF >/dev/null
cmake --build build-bench -j"$jobs" --target veltra_bench
build-bench/bench/veltra_bench --benchmark_min_time=0.01 >build-bench/bench.log 2>&1 || {
  cat build-bench/bench.log
  exit 1
}
echo "ci checks: all passed"
