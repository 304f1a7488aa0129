# Shared by scripts/run, scripts/test and bench/run: install what is missing,
# then configure and build with CMake and Ninja.

SALVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# The Debian packages the build, the tests and the game need.
SALVO_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-wqy-microhei
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
)

salvo_missing_packages() {
  local missing=()
  for p in "${SALVO_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

# salvo_ensure_packages [extra packages...]
salvo_ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "salvo: this set-up needs a Debian system (dpkg and apt-get)" >&2
    exit 1
  fi
  local missing
  missing="$(salvo_missing_packages "$@")"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "salvo: missing packages. Run this, then try again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y $missing" >&2
    exit 1
  fi
  echo "salvo: installing $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing
}

# Parallel jobs for builds and tests: SALVO_JOBS when set, else every core.
salvo_jobs() {
  if [ -n "${SALVO_JOBS:-}" ]; then
    echo "$SALVO_JOBS"
    return
  fi
  nproc 2>/dev/null || echo 2
}

# salvo_build <build dir> <cmake args...>
salvo_build() {
  local dir="$1"
  shift
  cmake -S "$SALVO_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(salvo_jobs)"
}

salvo_has_display() {
  [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]
}
