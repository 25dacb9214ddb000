#!/usr/bin/env bash
# The README's example of a host using the library is taken from the consumer that CI builds and
# runs: each run of lines between its "// ..." lines stands, in order, as consecutive lines of
# tests/consumer/main.cpp (indentation aside), so the example cannot drift from code that works.
#   CheckReadmeExample.sh SOURCE_TREE
set -u
tree=$1
awk '
  FNR == 1 { file++ }
  { line = $0; sub(/^[ \t]+/, "", line); sub(/[ \t]+$/, "", line) }
  file == 1 && /^## Using the library/ { section = 1; next }
  file == 1 && section && /^## / { section = 0 }
  file == 1 && section && /^```cpp$/ { inside = 1; chunks = 1; next }
  file == 1 && inside && /^```$/ { inside = 0; section = 0; next }
  file == 1 && inside {
    if (line == "// ...") { chunks++; next }
    want[chunks, ++count[chunks]] = line
    next
  }
  file == 2 { code[++lines] = line }
  END {
    if (!chunks) { print "README.md shows no C++ example under \"## Using the library\""; exit 1 }
    from = 1
    for (c = 1; c <= chunks; c++) {
      found = 0
      for (i = from; i + count[c] - 1 <= lines && !found; i++) {
        same = 1
        for (k = 1; k <= count[c] && same; k++) same = code[i + k - 1] == want[c, k]
        if (same) { found = 1; from = i + count[c] }
      }
      if (!found) {
        print "README.md example, part " c ", is not in tests/consumer/main.cpp as it stands:"
        for (k = 1; k <= count[c]; k++) print "  " want[c, k]
        exit 1
      }
    }
    print "the README example: " chunks " parts, each in tests/consumer/main.cpp in order"
  }
' "$tree/README.md" "$tree/tests/consumer/main.cpp"
