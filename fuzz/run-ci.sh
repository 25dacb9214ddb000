#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded number of inputs from a seed
# corpus: the files the host program writes (blocks, project, exports) behind every reader's
# selector at the data versions the host writes and the odd one between, plus the inputs kept
# in fuzz/regressions/<target>/. A crash, a leak or an input that takes over 30 s fails the run.
#   fuzz/run-ci.sh [HOST]   HOST: the built tovan-host (default build/default/bin/tovan-host)
# FUZZ_RUNS sets the inputs per target (default 50000, about three minutes for all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
host=${1:-build/default/bin/tovan-host}
runs=${FUZZ_RUNS:-50000}
targets=(fuzz_archive_load fuzz_project_load fuzz_block fuzz_resource fuzz_text_input fuzz_nembo_file)

CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVAN_FUZZ=ON
cmake --build build/fuzz --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/host"
"$host" "$work/host" > "$work/host.log"

# The seeds, shared by every target: selector, version (4 bytes little-endian), flags, then a
# host file. Selectors past a target's table wrap; the flags alternate memory and real files.
seeds=$work/seeds
mkdir "$seeds"
for s in $(seq 0 20); do
  for v in 0x317 0x307 0x455; do
    header=$work/header
    printf "\\x$(printf %02x "$s")\\x$(printf %02x $((v & 255)))\\x$(printf %02x $((v >> 8 & 255)))\\x00\\x00\\x$(printf %02x $((s & 1)))" > "$header"
    for f in "$work"/host/*; do
      [ -f "$f" ] && cat "$header" "$f" > "$seeds/$(basename "$f")-$s-$v"
    done
  done
done

# The Nembo reader's own seeds: the sample files, from memory and through a file, for every
# axis count.
mkdir "$work/seeds-fuzz_nembo_file"
for f in samples/nembo/*.nmb; do
  for flags in 0 1 2 3 4 5 6 7; do
    printf "\\x00\\x00\\x00\\x00\\x00\\x$(printf %02x "$flags")" | cat - "$f" > "$work/seeds-fuzz_nembo_file/$(basename "$f")-$flags"
  done
done

for t in "${targets[@]}"; do
  # New inputs land in the first folder; the kept regressions run first on their own, so a
  # failing one is named.
  corpus=$work/corpus-$t
  mkdir "$corpus"
  kept=()
  extra=()
  if [ -d "$work/seeds-$t" ]; then
    extra=("$work/seeds-$t")
  fi
  if [ -d "fuzz/regressions/$t" ]; then
    for f in fuzz/regressions/"$t"/*; do
      [ -f "$f" ] || continue
      build/fuzz/bin/"$t" -timeout=30 "$f" > "$work/$t-regression.log" 2>&1 \
        || { tail -n 60 "$work/$t-regression.log"; echo "fuzz: $t fails on kept input $f" >&2; exit 1; }
    done
    kept=("$root/fuzz/regressions/$t")
  fi
  echo "=== fuzz $t: $runs inputs ==="
  start=$SECONDS
  mkdir -p build/fuzz/artifacts
  if ! (cd "$work" && "$root/build/fuzz/bin/$t" -runs="$runs" -max_len=160000 -rss_limit_mb=4096 \
          -artifact_prefix="$root/build/fuzz/artifacts/$t-" \
          -max_total_time=150 -timeout=30 -print_final_stats=1 "$corpus" "$seeds" ${extra[@]+"${extra[@]}"} ${kept[@]+"${kept[@]}"} > "$work/$t.log" 2>&1); then
    tail -n 60 "$work/$t.log"
    echo "fuzz: $t found a crash (its input is in the lines above)" >&2
    exit 1
  fi
  grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units)" "$work/$t.log" || true
  echo "    $((SECONDS - start)) s"
done
