# Shared by the scripts beside it: moves to the project's root, installs what is missing, and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# One compiler for each core, as far as the memory goes round.
parallel_jobs() {
    local cores by_memory
    cores=$(nproc)
    by_memory=$(awk '/MemTotal/ { print int($2 / 1500000) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < by_memory ? cores : by_memory))}"
}

install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' packaging/debian-packages.txt)

    if ! grep -qx 'ID=debian' /etc/os-release 2>/dev/null; then
        if [[ ! -d build ]]; then
            echo "This is not Debian, so nothing is installed for you. Kavo needs the equivalents of:" >&2
            echo "${wanted[*]}" | fold -sw 100 >&2
        fi
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep 'ok installed' >/dev/null || missing+=("$package")
    done
    if ((${#missing[@]} > 0)); then
        echo "Installing: ${missing[*]}"
        ((EUID == 0)) || sudo=(sudo)
        "${sudo[@]}" apt-get update -qq
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --parallel "$(parallel_jobs)" --target "${@:-all}"
}
