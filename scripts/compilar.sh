#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if ! cmake --build build --parallel "$(nproc)"; then
    # After new Qt classes arrive in an existing build folder, the generated moc files can be
    # stale; regenerate them once before giving up.
    echo "Gerando novamente os arquivos do moc e compilando outra vez..."
    find build -maxdepth 3 -type d -name '*_autogen' -prune -exec rm -rf {} +
    cmake --build build --parallel "$(nproc)"
fi
