# Shared by ./run, ./test and .ci/run: installs what is missing and builds a preset.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libunibreak-dev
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

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages "${BUILD_PACKAGES[@]}"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
