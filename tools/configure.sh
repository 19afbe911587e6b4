#!/usr/bin/env bash
# configure.sh BUILD_DIR BUILD_TYPE [extra cmake args]: configures one build folder with clang-19 and Ninja.
set -euo pipefail
dir=$1; type=$2; shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    -DCMAKE_CXX_COMPILER=clang++-19 "$@" >/dev/null
fi
