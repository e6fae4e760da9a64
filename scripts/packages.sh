# Sourced by the other scripts.

# What a native build of the plug-in, the example host and the tests needs.
native_packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libsndfile1-dev)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing. Without apt, it only names them.
need_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Have the equivalents of these packages installed: $*" >&2
    return
  fi
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  as_root apt-get update -qq >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
