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
  local sudo=() available=() unavailable=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  # A release may lack a package (Debian testing has no Wine at times): apt would refuse the
  # whole list for it, so it is left out and named, and what needs it is skipped later.
  for pkg in "${missing[@]}"; do
    if [[ $(apt-cache policy "$pkg" 2>/dev/null) == *"Candidate: "[^\(]* ]]; then
      available+=("$pkg")
    else
      unavailable+=("$pkg")
    fi
  done
  ((${#unavailable[@]} == 0)) || echo "This Debian has no package ${unavailable[*]}: left out."
  ((${#available[@]} == 0)) && return 0
  echo "Installing: ${available[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${available[@]}"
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
