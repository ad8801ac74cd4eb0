#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zovurid, then builds and starts the game (run) or builds and runs every test (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev libgtest-dev fonts-liberation2)
# The tests also print through a print server of their own with a PDF printer and read its PDFs.
test_packages=(cups printer-driver-cups-pdf poppler-utils)
# The mail tests send to a local SMTP server.
test_packages+=(python3-aiosmtpd)
# The HTML pages are opened, walked and pictured in headless Chromium.
test_packages+=(chromium)

# Installs those of the packages given that are missing.
install_missing_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

jobs=$(nproc)

case "${1:-}" in
run)
    install_missing_packages "${packages[@]}"
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
    cmake --build build/release -j "$jobs"
    # The game starts in the per-user data folder, where its Open dialog offers the starter
    # database; a file of that name already there is the user's and is never replaced.
    program="$PWD/build/release/zovurid"
    data_folder="${XDG_DATA_HOME:-$HOME/.local/share}/zovurid"
    mkdir -p "$data_folder"
    starter="Quillmont Test Database.db"
    [ -e "$data_folder/$starter" ] || cp "build/release/$starter" "$data_folder/$starter"
    cd "$data_folder"
    exec "$program"
    ;;
test)
    install_missing_packages "${packages[@]}" "${test_packages[@]}"
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DZOVURID_SANITIZE=ON -DZOVURID_TESTS=ON
    cmake --build build/sanitize -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 300
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
