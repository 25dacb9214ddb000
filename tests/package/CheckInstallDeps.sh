#!/usr/bin/env bash
# What tools/install-deps.sh asks apt for on a machine that has none of the packages, job by
# job, with apt, dpkg-query and id stood in for: the host's set holds no compiler but g++, no
# test library and no benchmark; CI's adds the fuzz step's clang and the format check's
# clang-format. And ./run-host asks for the host's set, .ci/run for CI's.
#   CheckInstallDeps.sh SOURCE_TREE
set -u
tree=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
[ "$1" = install ] && echo "$*" >>"$APT_LOG"
exit 0
STUB
printf '#!/bin/sh\necho 0\n' >"$stubs/id"
chmod +x "$stubs"/*

failed=0
# asked JOB_ARGS -> the packages apt was asked to install, one a line
asked() {
  : >"$stubs/log"
  APT_LOG="$stubs/log" PATH="$stubs:$PATH" bash "$tree/tools/install-deps.sh" "$@" >/dev/null 2>&1 || echo "exit $?"
  tr ' ' '\n' <"$stubs/log" | grep -v -e '^install$' -e '^-y$' -e '^--no-install-recommends$' | sort
}
expect() { # expect JOB WANTED... -- UNWANTED-PATTERN
  local job=$1 got
  shift
  got=$(asked $job)
  while [ "$1" != -- ]; do
    grep -qx "$1" <<<"$got" || { echo "${job:-(tests)}: $1 is not installed"; failed=1; }
    shift
  done
  if grep -E "$2" <<<"$got"; then
    echo "${job:-(tests)}: installs the above, which this job does not need"
    failed=1
  fi
  echo "${job:-(tests)}:" $got
}
expect --host cmake ninja-build g++ -- 'clang|benchmark|gtest|format|^exit'
expect "" cmake ninja-build g++ libgtest-dev libbenchmark-dev -- 'clang|format|^exit'
expect --ci cmake g++ libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-format pkg-config -- '^exit'
asked --bogus | grep -q '^exit 2$' || { echo "an unknown job is not refused"; failed=1; }

grep -q '^bash tools/install-deps.sh --host$' "$tree/run-host" || { echo "run-host does not ask for the host's set"; failed=1; }
grep -q '^bash tools/install-deps.sh --ci$' "$tree/.ci/run" || { echo ".ci/run does not ask for CI's set"; failed=1; }
exit $failed
