#!/usr/bin/env bash
# Installs what Lumaris needs on Debian 12, builds it, and then starts the
# tutorial (`run`) or runs every test (`test`).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libpng-dev zlib1g-dev
  libgtest-dev googletest libbenchmark-dev
  hershey-fonts-data console-setup-linux
  xvfb xauth xdotool x11-utils imagemagick libxtst-dev xclip
  desktop-file-utils appstream dpkg-dev man-db
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

jobs() { nproc 2>/dev/null || echo 2; }

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

case "${1:-}" in
  run)
    install_packages
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec build/bin/lumaris
    ;;
  test)
    install_packages
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build --output-on-failure -j "$(jobs)"
    # The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLUMARIS_SANITIZE=ON -DLUMARIS_BENCH=OFF
    ctest --test-dir build-sanitize --output-on-failure -j "$(jobs)"
    ;;
  *)
    echo "usage: $0 run | test" >&2
    exit 2
    ;;
esac
