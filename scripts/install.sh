#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the further checks
# need, where any is missing (as root, or through sudo). Safe to run again.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
