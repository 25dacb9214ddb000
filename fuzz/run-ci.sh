#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded number of inputs from a seed
# corpus: the files the host program writes (blocks, projects, printed pages) behind every
# reader's selector at the data versions the host writes and the odd one between, plus the
# inputs kept in fuzz/regressions/<target>/. A crash, a leak or an input that takes over 30 s
# fails the run.
#   fuzz/run-ci.sh [HOST]   HOST: the built tovan-host (default build/default/bin/tovan-host)
# FUZZ_RUNS sets the inputs per target (default 50000), FUZZ_SECONDS the most time a target
# runs (default 100), FUZZ_JOBS how many targets run at once (default half the processors):
# about five minutes for all of them on eight processors. FUZZ_KEEP names a folder that keeps
# the seeds, the corpora and the logs (default: a temporary one, removed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
host=${1:-build/default/bin/tovan-host}
runs=${FUZZ_RUNS:-50000}
seconds=${FUZZ_SECONDS:-100}
jobs=${FUZZ_JOBS:-$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))}
targets=(fuzz_archive_load fuzz_lumo_project_load fuzz_rivo_project_load fuzz_axis_project_load
  fuzz_motion_project_load fuzz_block fuzz_resource fuzz_text_input fuzz_grid_text fuzz_nembo_file)

CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVAN_FUZZ=ON
cmake --build build/fuzz --target "${targets[@]}"

if [ -n "${FUZZ_KEEP:-}" ]; then
  rm -rf "$FUZZ_KEEP"
  mkdir -p "$FUZZ_KEEP"
  work=$(cd "$FUZZ_KEEP" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir "$work/host"
"$host" "$work/host" > "$work/host.log"

# Writes into DIR one seed per selector (0..LAST), version and file: selector, version (4 bytes
# little-endian), flags, then the file. The flags alternate memory and real files.
#   seed DIR LAST "VERSIONS" FILE...
seed() {
  local dir=$1 last=$2 versions=$3 s v f
  shift 3
  mkdir -p "$dir"
  for s in $(seq 0 "$last"); do
    for v in $versions; do
      printf "\\x$(printf %02x "$s")\\x$(printf %02x $((v & 255)))\\x$(printf %02x $((v >> 8 & 255)))\\x00\\x00\\x$(printf %02x $((s & 1)))" > "$work/header"
      for f in "$@"; do
        [ -f "$f" ] && cat "$work/header" "$f" > "$dir/$(basename "$f")-$s-$v"
      done
    done
  done
}

# Shared by every target; selectors past a target's table wrap.
seeds=$work/seeds
seed "$seeds" 20 "0x317 0x307 0x455" "$work"/host/*
# The block target's table is longer: its further readers get the blocks too.
seed "$work/seeds-fuzz_block" 47 "0x317 0x455" "$work"/host/*.blk
# The grids get the texts the host program printed from them, for every family, grid and action.
seed "$work/seeds-fuzz_grid_text" 47 "0x455" "$work"/host/*.txt

# The Nembo reader's own seeds: the sample files, from memory and through a file, for every
# axis count, read on their own (selector 0) and converted through the factory into either
# module (selectors 1 and 3).
mkdir "$work/seeds-fuzz_nembo_file"
for f in samples/nembo/*.nmb; do
  for s in 0 1 3; do
    for flags in 0 1 2 3 4 5 6 7 16 32 48; do
      printf "\\x$(printf %02x "$s")\\x00\\x00\\x00\\x00\\x$(printf %02x "$flags")" | cat - "$f" \
        > "$work/seeds-fuzz_nembo_file/$(basename "$f")-$s-$flags"
    done
  done
done

# Runs one target: its kept regressions first on their own, so that a failing one is named,
# then the bounded run. Writes the target's verdict into $work/$t.result.
fuzz_one() {
  local t=$1 corpus=$work/corpus-$1 f start=$SECONDS
  local kept=() extra=()
  mkdir "$corpus"
  if [ -d "$work/seeds-$t" ]; then
    extra=("$work/seeds-$t")
  fi
  if [ -d "fuzz/regressions/$t" ]; then
    for f in fuzz/regressions/"$t"/*; do
      [ -f "$f" ] || continue
      if ! build/fuzz/bin/"$t" -timeout=30 "$f" > "$work/$t-regression.log" 2>&1; then
        echo "kept input $f" > "$work/$t.result"
        return
      fi
    done
    kept=("$root/fuzz/regressions/$t")
  fi
  # New inputs land in the first folder.
  if ! (cd "$work" && "$root/build/fuzz/bin/$t" -runs="$runs" -max_len=160000 -rss_limit_mb=4096 \
          -artifact_prefix="$root/build/fuzz/artifacts/$t-" \
          -max_total_time="$seconds" -timeout=30 -print_final_stats=1 "$corpus" "$seeds" \
          ${extra[@]+"${extra[@]}"} ${kept[@]+"${kept[@]}"} > "$work/$t.log" 2>&1); then
    echo "crash" > "$work/$t.result"
    return
  fi
  echo "ok $((SECONDS - start))" > "$work/$t.result"
}

mkdir -p build/fuzz/artifacts
echo "=== fuzz: ${#targets[@]} targets, $jobs at once, $runs inputs or $seconds s each ==="
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait

failed=0
for t in "${targets[@]}"; do
  result=$(cat "$work/$t.result" 2>/dev/null || echo "no result")
  case $result in
  ok*)
    echo "=== fuzz $t: ${result#ok } s"
    grep -E "^(#[0-9]+.*(INITED|DONE)|stat::number_of_executed_units)" "$work/$t.log" || true
    ;;
  "kept input"*)
    tail -n 60 "$work/$t-regression.log"
    echo "fuzz: $t fails on ${result}" >&2
    failed=1
    ;;
  *)
    tail -n 60 "$work/$t.log" 2>/dev/null || true
    echo "fuzz: $t found a crash (its input is in the lines above and in build/fuzz/artifacts/)" >&2
    failed=1
    ;;
  esac
done
exit "$failed"
