#!/usr/bin/env bash
# Installs, once, every Debian package the project needs to build, test and run.
# apt-get update runs only when a package is missing; nothing is downloaded from elsewhere.
set -euo pipefail
PACOTES=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-image-formats-plugins libqt6svg6 qt6-translations-l10n
    libgl1-mesa-dev libxkbcommon-dev
    libsqlite3-dev libzip-dev zlib1g-dev libjpeg-dev
    fonts-dejavu-core fonts-dejavu-extra
    poppler-utils
    sqlite3 # the command-line baseline of bench_importacao_produtos
    libreoffice-writer # the DOCX generator's PDF conversion (headless)
    zip unzip # Info-ZIP: the ZIP tests read our archives with it and the backup benchmark races it
)
faltando=()
for p in "${PACOTES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if [ ${#faltando[@]} -gt 0 ]; then
    echo "Instalando pacotes: ${faltando[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${faltando[@]}"
fi
