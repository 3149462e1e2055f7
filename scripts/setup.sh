# shellcheck shell=bash
# Shared by the scripts: the system packages they need, and how many jobs the machine can bear.

game_packages=(
    g++ cmake ninja-build pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libfmt-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
    fonts-lxgw-wenkai fonts-smiley-sans
    abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base
)
# Debian's npm conflicts with one that came with another Node.js.
command -v npm >/dev/null || game_packages+=(npm)

# shellcheck disable=SC2034
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool)

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# Prints those of the given packages that are not installed, one a line.
missing_packages() {
    local installed package
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package; do
        [[ $'\n'$installed$'\n' == *$'\n'"$package installed"$'\n'* ]] || echo "$package"
    done
}

# Installs those of the given packages that are missing; with none missing it needs no network.
# On another system it lists them until a build is configured, and lets the build find out.
install_packages() {
    if ! is_debian_12; then
        [[ -f build/release/build.ninja ]] ||
            echo "This is not Debian 12. Quorvane needs your system's equivalents of: $*" >&2
        return 0
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # The package manager's own output goes to a log, which is shown only when the installation fails.
    local log=build/install.log
    mkdir -p build
    echo "Installing: ${missing[*]} (log in $log)"
    "${as_root[@]}" apt-get update -qq >"$log" 2>&1 || echo "Going on with the package lists at hand." >>"$log"
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "Installing failed; the log above is also in $log." >&2
        return 1
    fi
}

# Prints how many compilers to run at once: one a core, as far as each has a gigabyte of memory.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1e6) }' /proc/meminfo 2>/dev/null || echo "$cores")
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# For scripts/tidy and scripts/fuzz. Debian's default clang cannot compile the standard library's range views.
# shellcheck disable=SC2034
clang_version=22

# Prints what clang needs to compile a source of src or tools, once the debug build is configured.
clang_flags() {
    echo -std=c++20 -ffp-contract=off -D_GLIBCXX_ASSERTIONS -Isrc -Itools -Ibuild/debug/generated \
        "$(pkg-config --cflags sdl2 cpp-httplib)"
}
