#!/usr/bin/env bash
# Installs what Lumaris needs on Debian 12, builds it, and then starts the
# tutorial (`run`), builds and serves the browser edition (`web`), or runs
# every test (`test`).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libpng-dev zlib1g-dev
  libgtest-dev googletest libbenchmark-dev
  hershey-fonts-data console-setup-linux
  xvfb xauth xdotool x11-utils imagemagick libxtst-dev xclip
  desktop-file-utils appstream dpkg-dev man-db lintian
)

# The browser edition's tools, each by the command it brings: the compiler,
# the browser its test runs in, node with npm for that test's driver, and
# python3 for the local web server of `web`.
# (Looked for by command, as a node from elsewhere brings its own npm.)
WEB_TOOLS=(
  emcc:emscripten
  chromium:chromium
  node:nodejs
  npm:npm
  python3:python3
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

install_web_tools() {
  local missing=()
  for tool in "${WEB_TOOLS[@]}"; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=("${tool#*:}")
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

# The browser edition into build-web/web, with the font converter of the
# native build in build/.
build_web() {
  cmake --build build --target lumaris_fontconv >/dev/null
  # Emscripten's tools run on node and need Debian's node modules (acorn).
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  # Debian ships emscripten's system libraries prebuilt, in a cache that it
  # keeps frozen. Without that cache, or when it cannot be used, a cache in
  # the build tree is filled from emscripten's own sources on first use
  # (offline: the downloaded ports are never used).
  if [ -z "${EM_CACHE:-}" ]; then
    local cache
    cache=$(em-config CACHE 2>/dev/null || true)
    if [ -n "$cache" ] && [ -f "$cache/sysroot_install.stamp" ]; then
      :  # the prebuilt cache
    elif [ -n "$cache" ] && [ -w "$cache" ]; then
      export EM_FROZEN_CACHE=
    else
      export EM_CACHE="$PWD/build-web/emcache" EM_FROZEN_CACHE=
    fi
  fi
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DLUMARIS_FONTCONV="$PWD/build/bin/lumaris_fontconv" >/dev/null
  cmake --build build-web -j "$(jobs)"
}

# The npm tools of the browser test (versions pinned in package-lock.json).
npm_tools() {
  if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
  fi
}

case "${1:-}" in
  run)
    install_packages
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec build/bin/lumaris
    ;;
  web)
    install_packages
    install_web_tools
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    build_web
    port=${PORT:-8080}
    echo "The tutorial in a browser: http://127.0.0.1:$port/  (Ctrl+C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/web
    ;;
  test)
    install_packages
    install_web_tools
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    build_web
    npm_tools
    # The native build's tests, and the browser edition's test in Chromium.
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARIS_WEB_DIR="$PWD/build-web/web"
    ctest --test-dir build --output-on-failure -j "$(jobs)"
    # The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLUMARIS_SANITIZE=ON -DLUMARIS_BENCH=OFF
    ctest --test-dir build-sanitize --output-on-failure -j "$(jobs)"
    ;;
  *)
    echo "usage: $0 run | web | test" >&2
    exit 2
    ;;
esac
