#!/usr/bin/env bash
# Sets up and builds, then starts one program: Veltra11 unless named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
program="${1:-Veltra11}"
if [ ! -x "build/src/programs/$program" ]; then
  echo "No program $program; built: $(cd build/src/programs && ls -1 Veltra* 2>/dev/null | tr '\n' ' ')" >&2
  exit 2
fi
exec "build/src/programs/$program"
