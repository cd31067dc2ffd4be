#!/usr/bin/env bash
# Configures and builds the project in build/ (incremental; compiler output cached by ccache
# outside the checkout, shared between clones of the project).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=true CCACHE_COMPILERCHECK=content
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velta-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
build="${VELTA_BUILD_DIR:-$top/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${VELTA_JOBS:-2}"
