#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine needs to build and test Kavi-Vivar.
# Packages that are already installed are skipped.
set -euo pipefail

PAKETE=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  qt6-positioning-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n
  libgl-dev libfontconfig-dev
  qt6-qpa-plugins
  desktop-file-utils
  fonts-dejavu-core
  xauth xvfb
  sqlite3 libsqlite3-dev
)

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  echo "setup: alle Pakete vorhanden"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installiere ${fehlend[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${fehlend[@]}"
