#!/usr/bin/env bash
# Runs the host into a fresh folder and holds its help to what it did: every road it announced
# ("== Lumo modules ==") is a road of the help, every file it wrote matches a file name of the
# help (<n> a number from 1, {A,B} either name), and each name of the help matches a file.
#   help-names-files.sh HOST
set -u
host=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if ! "$host" "$root/out" >"$root/log" 2>&1; then
  echo "the host failed:"; cat "$root/log"; exit 1
fi
"$host" --help >"$root/help" || { echo "--help failed"; exit 1; }
failed=0
while read -r road; do
  grep -Eq "^  $road " "$root/help" || { echo "the help names no road '$road'"; failed=1; }
done < <(sed -nE 's/^== (.*) ==$/\1/p' "$root/log" | sed -E 's/ modules$//')

mapfile -t names < <(grep -oE '[A-Za-z0-9_{},<>-]+\.(blk|txt|svg|tvp)' "$root/help" | sort -u)
mapfile -t regexes < <(printf '%s\n' "${names[@]}" |
  sed -E -e 's/\./\\./g' -e 's/<n>/[1-9][0-9]*/g' -e 's/\{([^}]*)\}/(\1)/g' -e 's/,/|/g')
mapfile -t files < <(cd "$root/out" && ls)
declare -A hit
for f in "${files[@]}"; do
  named=no
  for i in "${!regexes[@]}"; do
    if [[ $f =~ ^${regexes[$i]}$ ]]; then
      named=yes
      hit[$i]=1
    fi
  done
  [ $named = yes ] || { echo "the host wrote $f, which the help does not name"; failed=1; }
done
for i in "${!names[@]}"; do
  [ -n "${hit[$i]:-}" ] || { echo "the help names ${names[$i]}, which the host did not write"; failed=1; }
done
echo "${#files[@]} files written, ${#names[@]} names in the help"
exit $failed
