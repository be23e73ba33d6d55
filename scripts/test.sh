#!/usr/bin/env bash
# Installs what is needed, builds and runs all tests headless: once in ./build, once in ./build-asan
# with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel="$(pwd)"

bash scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

# Every report goes to a file of its own, also from child processes whose exit code a test
# expects, so none can pass unseen: any file in the folder fails the run.
logs="$wurzel/build-asan/sanitizer-logs"
export ASAN_OPTIONS="detect_leaks=1:log_path=$logs/asan"
# Without print_suppressions=0 a suppressed leak alone would leave a file behind.
export LSAN_OPTIONS="suppressions=$wurzel/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$logs/ubsan"

berichte_zeigen() {
  if [ -z "$(find "$logs" -type f 2>/dev/null)" ]; then
    return 0
  fi
  find "$logs" -type f -printf '==== Sanitizer-Bericht: %p\n' -exec cat {} \;
  echo "test: Sanitizer-Berichte gefunden" >&2
  return 1
}

rm -rf "$logs"
mkdir -p "$logs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVI_SANITIZE=ON
ergebnis=0
cmake --build build-asan -j"$(nproc)" || ergebnis=$?
if [ "$ergebnis" -eq 0 ]; then
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)" || ergebnis=$?
fi
berichte_zeigen || ergebnis=1
exit "$ergebnis"
