#!/usr/bin/env bash
# Installs the Debian packages the project needs. Idempotent and quick when all is present.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-serialport-dev libgl-dev
  libpq-dev postgresql postgresql-contrib
  libxlsxwriter-dev zlib1g-dev libcurl4-openssl-dev
  googletest libgtest-dev libbenchmark-dev
  poppler-utils python3-openpyxl fonts-dejavu-core xvfb xauth
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
