# What ./play and ./check share: installing packages and building. They source this from the project's root.

game_packages=(
  g++ cmake ninja-build pkg-config librsvg2-bin ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libfontconfig-dev libsqlite3-dev
  libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libglm-dev libcli11-dev
  libcpp-httplib-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fontconfig fonts-lato fonts-wqy-microhei libgl1 libegl1 libgl1-mesa-dri tzdata
)
check_packages=(clang-format xvfb xdotool strace e2fsprogs)

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
  local installed package missing=() as_root=()
  installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    [[ $'\n'$installed == *$'\n'"$package installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER BUILD_TYPE [CMAKE_OPTION...]: does nothing when the folder is already set up that way.
configure() {
  local folder=$1 type=$2
  shift 2
  if [[ -f $folder/build.ninja ]] && grep -qx "CMAKE_BUILD_TYPE:STRING=$type" "$folder/CMakeCache.txt"; then
    return 0
  fi
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
}

# build FOLDER [TARGET...]: runs a compiler on each core, as far as there is a gigabyte of memory for each.
build() {
  local folder=$1 cores gigabytes
  shift
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
  ninja -C "$folder" -j "$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))" "$@"
}
