# What the scripts share. They run from the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs what every build needs and the Debian packages named, where they are missing.
need() {
  local package missing=() as_root=()
  for package in g++ cmake ninja-build zlib1g-dev "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1"
}

# The project's files below the given folders whose names match the pattern.
files() {
  local pattern=$1
  shift
  find "$@" -type f -regextype posix-extended -regex ".*/$pattern" | sort
}
