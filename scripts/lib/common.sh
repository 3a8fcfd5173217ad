# Shared by the scripts. Source it; it changes to the top of the project.
# shellcheck shell=bash
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# install_packages build [test]: installs those of scripts/packages.txt that are missing, if any are.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see scripts/packages.txt for what Quillo needs." >&2
        return
    fi
    local installed when package command missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    while read -r when package command; do
        [[ -n $when && " $* " == *" $when "* ]] || continue
        if [[ -n $command ]] && command -v "$command" >/dev/null; then continue; fi
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done <scripts/packages.txt
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update -qq
    "${apt[@]}" install -qq -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [cmake's options]: only the first time; after that the build keeps itself up to date.
configure() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
    [[ -e compile_commands.json ]] || ln -sf "$folder/compile_commands.json" .
}

# configure_tests: build-test/, with the sanitizers.
configure_tests() {
    configure build-test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUILLO_TESTS=ON -DQUILLO_SANITIZE=ON
}
