#!/usr/bin/env bash
# Runs the host once in a fresh working folder and checks its exit status, its message and,
# unless told it writes, that the working folder is byte for byte as it was before.
#   expect.sh HOST STATUS stdout|stderr PATTERN [SETUP...] -- [ARG...]
# SETUP: file=NAME (a file in the working folder), dir=NAME (an empty folder there),
#        full=NAME (a link in the working folder to /dev/full, a disk that is always full),
#        resource-dir=empty (TOVAN_RESOURCE_DIR names an empty folder elsewhere),
#        resource-file=empty|bad (TOVAN_RESOURCE_DIR names a folder whose resource data is an
#        empty file, or has a line that is no entry at line 3),
#        nembo-dir=missing|empty (TOVAN_NEMBO_DIR names no folder, or an empty one),
#        alone (the host runs from a copy in a folder without the resource data; it carries the
#        library, so the library looks beside it),
#        writes (the run may write into the working folder).
set -u
host=$1 status=$2 stream=$3 pattern=$4
shift 4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir "$root/work" "$root/aux"
writes=no
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case $1 in
    file=*) printf 'kept as it was\n' >"$root/work/${1#file=}" ;;
    dir=*) mkdir -p "$root/work/${1#dir=}" ;;
    full=*) ln -s /dev/full "$root/work/${1#full=}" ;;
    resource-dir=empty) mkdir "$root/aux/nores" && export TOVAN_RESOURCE_DIR="$root/aux/nores" ;;
    resource-file=empty) mkdir "$root/aux/res" && : >"$root/aux/res/TovanDuzozEvadRes.res" &&
      export TOVAN_RESOURCE_DIR="$root/aux/res" ;;
    resource-file=bad) mkdir "$root/aux/res" && printf '# texts\n1\tone\nx1\tbad\n2\ttwo\n' >"$root/aux/res/TovanDuzozEvadRes.res" &&
      export TOVAN_RESOURCE_DIR="$root/aux/res" ;;
    nembo-dir=missing) export TOVAN_NEMBO_DIR="$root/aux/nonembo" ;;
    nembo-dir=empty) mkdir "$root/aux/nembo" && export TOVAN_NEMBO_DIR="$root/aux/nembo" ;;
    alone) mkdir "$root/aux/lib" && cp "$host" "$root/aux/lib/" && host="$root/aux/lib/$(basename "$host")" ;;
    writes) writes=yes ;;
    *) echo "unknown setup '$1'" >&2; exit 2 ;;
  esac
  shift
done
[ "${1:-}" = "--" ] && shift

snapshot() { (cd "$root/work" && find . -printf '%y %p\n' | sort && find . -type f -exec md5sum {} + | sort); }
# Absolute arguments that name nothing yet must still name nothing afterwards.
absent=()
for arg in "$@"; do
  case $arg in /*) [ -e "$arg" ] || absent+=("$arg") ;; esac
done
before=$(snapshot)
(cd "$root/work" && "$host" "$@") >"$root/aux/stdout" 2>"$root/aux/stderr"
got=$?
failed=0
if [ "$got" -ne "$status" ]; then
  echo "exit status $got, expected $status"
  failed=1
fi
if ! grep -Eq -- "$pattern" "$root/aux/$stream"; then
  echo "$stream does not match /$pattern/"
  failed=1
fi
if [ $writes = no ] && [ "$(snapshot)" != "$before" ]; then
  echo "the working folder changed:"
  diff <(echo "$before") <(snapshot)
  failed=1
fi
for path in "${absent[@]}"; do
  if [ -e "$path" ]; then
    echo "$path was created"
    failed=1
  fi
done
if [ $failed -ne 0 ]; then
  echo "--- stdout"; cat "$root/aux/stdout"
  echo "--- stderr"; cat "$root/aux/stderr"
fi
exit $failed
