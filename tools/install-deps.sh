#!/usr/bin/env bash
# Installs what the build needs from Debian's packages (skips apt when everything is there).
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config clang-format libgtest-dev libbenchmark-dev)
# The fuzz targets: clang 14 and its sanitizer and libFuzzer runtimes (libclang_rt.fuzzer).
pkgs+=(clang-14 libclang-rt-14-dev)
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
