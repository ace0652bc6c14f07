# Shared by scripts/start and scripts/test: installs what is missing, then configures and builds.
set -euo pipefail
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages of the given groups from packages.txt that are not installed yet.
install_missing() {
  local groups=("$@") wanted=() missing=() group pkgs pkg
  while IFS=: read -r group pkgs; do
    [[ $group =~ ^[[:space:]]*(#|$) ]] && continue
    for g in "${groups[@]}"; do
      [[ $group == "$g" ]] && read -ra pkgs_list <<<"$pkgs" && wanted+=("${pkgs_list[@]}")
    done
  done <"$repo_root/scripts/packages.txt"
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  ((${#missing[@]} == 0)) && return 0
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  # A package of another architecture (wine32:i386) needs that architecture added first.
  for pkg in "${missing[@]}"; do
    [[ $pkg == *:* ]] || continue
    dpkg --print-foreign-architectures | grep -qx "${pkg##*:}" ||
      "${sudo[@]}" dpkg --add-architecture "${pkg##*:}"
  done
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures (once) and builds one preset of CMakePresets.json; "default" builds into build/,
# any other preset into build-<preset>/.
build_preset() {
  local preset=$1 dir=build
  [[ $preset == default ]] || dir=build-$preset
  cd "$repo_root"
  [[ -f $dir/CMakeCache.txt ]] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}
