# shellcheck shell=bash
# What ./play and ./check share. Sourced with $root set to the top of the checkout.
: "${root:?}"

say() { printf '==> %s\n' "$*"; }

fail() {
    printf '%s: %s\n' "$(basename "$0")" "$1" >&2
    exit "${2:-1}"
}

# install_packages play|check
install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian; see scripts/packages.txt for what must be installed"
        return
    fi

    local installed name use missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    while read -r name use; do
        if [[ $name && ${use:-$1} == "$1" ]] && ! grep -qxF "installed $name" <<<"$installed"; then
            missing+=("$name")
        fi
    done < <(sed 's/#.*//' "$root/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    say "Installing with apt-get: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; install these packages as root, then try again"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || say "Some package lists could not be refreshed; trying with those at hand"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# One compiler a core, but no more than fit in memory at a gigabyte each.
parallel_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${TINDRAL_JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET]...
build() (
    local preset=$1
    shift
    cd "$root" && mkdir -p "build/$preset" || exit
    # A second window may be started while the first is still being built.
    exec 9>"build/$preset/.lock"
    flock 9
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING || exit
    cmake --build --preset "$preset" --parallel "$(parallel_jobs)" --target "${@:-all}" 9>&-
)
