#!/usr/bin/env bash
# One entry point for players and maintainers:
#   ./game.sh run [game flags...]   install what is missing, build, start the game
#   ./game.sh test [--sanitize]     install what is missing, build, run every test
#   ./game.sh monkey [set flags...]  the long monkey set under the sanitizers (300 runs of 3000 frames)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          libsdl2-mixer-dev libsqlite3-dev libssl-dev fonts-dejavu-core libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xdotool imagemagick)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

build() {
    local dir=$1 type=$2; shift 2
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

cmd=${1:-run}
[ $# -gt 0 ] && shift
case "$cmd" in
    run)
        install_packages
        build build Release
        exec ./build/inkblade "$@"
        ;;
    test)
        install_packages
        if [ "${1:-}" = "--sanitize" ]; then
            build build-sanitize Debug -DINKBLADE_SANITIZE=ON -DINKBLADE_BENCH=OFF
            dir=build-sanitize
        else
            build build Release
            dir=build
        fi
        INKBLADE_FULL_TESTS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
        ;;
    monkey)
        install_packages
        build build-sanitize Debug -DINKBLADE_SANITIZE=ON -DINKBLADE_BENCH=OFF
        # Later flags win: --runs, --frames, --jobs, --first-seed, --dir (see monkey/main.cpp). Without
        # --jobs it runs as many at a time as the machine has idle cores and memory for.
        exec ./build-sanitize/monkey set --runs 300 --frames 3000 --dir build-sanitize/monkey-long "$@"
        ;;
    *)
        echo "usage: ./game.sh run [flags] | ./game.sh test [--sanitize] | ./game.sh monkey [flags]" >&2
        exit 64
        ;;
esac
