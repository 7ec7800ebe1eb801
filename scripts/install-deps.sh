#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config git
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
      libfmt-dev nlohmann-json3-dev libcurl4-openssl-dev libcereal-dev
      libcpp-httplib-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
      clang-format clang-tidy)
[ "${1:-}" = "--with-clang" ] && pkgs+=(clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "${missing[@]}" || { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
