#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, plus any named
# as arguments.
# Only missing packages are installed; `apt-get update` runs once, and only
# when something is missing. A no-op when everything is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  zlib1g-dev libjsoncpp-dev libcurl4-openssl-dev libminizip-dev libtinyxml2-dev libstb-dev libfreetype-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libsqlite3-dev
  openjdk-17-jdk-headless fonts-dejavu-core xvfb xauth
  android-platform-frameworks-native-headers android-liblog-dev
  clang clang-tidy-22 libclang-rt-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  valgrind
)
# Callers may name more packages (the content generators do).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
