# Installs the Debian packages the build, the tests and the peer oracles need, when missing.
# Sourced by run.sh and test.sh; runs apt-get as root or through sudo.

TOLVARIN_PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libx11-dev fonts-dejavu-core googletest libgtest-dev libbenchmark-dev
  netpbm imagemagick giflib-tools libgif-dev mscompress poppler-utils xvfb xauth xdotool
  cups-daemon cups-client
)

ensure_packages() {
  local missing=()
  local package
  for package in "${TOLVARIN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
