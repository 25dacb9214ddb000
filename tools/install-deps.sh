#!/usr/bin/env bash
# Installs from Debian's packages what a job needs, and skips apt when everything is there.
#   tools/install-deps.sh --host   building the library and the host program (./run-host):
#                                  CMake, Ninja and g++
#   tools/install-deps.sh          that, and what the tests need (cmake --workflow --preset
#                                  default): GoogleTest, and Google Benchmark, since the tests'
#                                  build makes the benchmark program too
#   tools/install-deps.sh --ci     that, and what only CI runs: clang 14 with the sanitizer and
#                                  libFuzzer runtimes for the fuzz targets, clang-format for the
#                                  format check, pkg-config for the pkg-config consumer
set -euo pipefail
job=tests
case "${1:-}" in
  --host) job=host ;;
  --ci) job=ci ;;
  "") ;;
  *) echo "usage: tools/install-deps.sh [--host | --ci]" >&2; exit 2 ;;
esac
pkgs=(cmake ninja-build g++)
if [ "$job" != host ]; then
  pkgs+=(libgtest-dev libbenchmark-dev)
fi
if [ "$job" = ci ]; then
  pkgs+=(clang-14 libclang-rt-14-dev clang-format pkg-config)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
