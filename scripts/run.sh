#!/usr/bin/env bash
# Sets up and builds, then starts one program: Veltra11 unless named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
program="${1:-Veltra11}"
folder=build/src/programs

# The programs built: executable files named Veltra and a number, in order of
# the number (the folder also holds the build's generated folders).
built() {
  local f
  for f in "$folder"/Veltra*; do
    if [[ -f $f && -x $f && $(basename "$f") =~ ^Veltra[0-9]+$ ]]; then basename "$f"; fi
  done | sort -V | paste -sd ' ' -
}

if [[ ! $program =~ ^Veltra[0-9]+$ || ! -f $folder/$program || ! -x $folder/$program ]]; then
  echo "No program $program; built: $(built)" >&2
  exit 2
fi
exec "$folder/$program"
