# Shared by ./run, ./test and .ci/run: installs what is missing and builds a preset.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libunibreak-dev libutf8proc-dev
    libcurl4-openssl-dev ca-certificates nlohmann-json3-dev libsodium-dev libzip-dev
    libspdlog-dev libfmt-dev libcli11-dev libcpp-httplib-dev
    librsvg2-dev librsvg2-bin libcairo2-dev libsndfile1-dev fonts-wqy-microhei fonts-lxgw-wenkai
    # What the label font lacks, emoji and rarer ideographs, is drawn from the system's faces.
    libfontconfig-dev fonts-noto-color-emoji fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    # The tests draw with SDL's accelerated renderer too, headless, through EGL on Mesa's software rasteriser.
    libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri
)

install_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing Debian packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What one build or test job may take at its peak. Measured under ASan, the largest compile peaks at 0.6 GB, a link
# at 0.8 GB and the largest test process at 0.95 GB; this leaves a third to spare.
MEGABYTES_PER_JOB=1280

# The number of build or test jobs: TANGYING_JOBS if set, else as many as both the cores and the memory available
# allow, and at least one.
job_count() {
    if [[ ${TANGYING_JOBS:-} =~ ^[1-9][0-9]*$ ]]; then
        echo "$TANGYING_JOBS"
        return
    fi
    [[ -z ${TANGYING_JOBS:-} ]] || echo "TANGYING_JOBS is not a number of jobs, so it is ignored: $TANGYING_JOBS" >&2
    local cores available_kb fit
    cores=$(nproc)
    available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
    if [[ ! $available_kb =~ ^[0-9]+$ ]]; then
        echo "$cores"
        return
    fi
    fit=$((available_kb / 1024 / MEGABYTES_PER_JOB))
    ((fit >= 1)) || fit=1
    if ((fit < cores)); then
        echo "$fit jobs at a time, as many as the memory available allows (TANGYING_JOBS sets the number)" >&2
        echo "$fit"
    else
        echo "$cores"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages "${BUILD_PACKAGES[@]}"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}
    CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --build --preset "$preset" ${1:+--target "$@"}
}
