#!/usr/bin/env bash
# Installs what is needed, builds and starts Kavi-Vivar.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/kavi "$@"
