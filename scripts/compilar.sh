#!/usr/bin/env bash
# Configures (once) and builds into build/ the targets given, or everything.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
alvos=()
[ $# -eq 0 ] || alvos=(--target "$@")
registro=build/compilacao.log

compilar() {
    cmake --build build --parallel "$(nproc)" "${alvos[@]}" 2>&1 | tee "$registro"
    return "${PIPESTATUS[0]}"
}

compilar && exit 0
# Generated moc files left stale in an existing build folder fail in the generated files or as
# missing meta-object symbols: only then regenerate them and try once more. Any other error has
# been shown above, once.
if grep -Eq '^FAILED: .*_autogen/|_autogen/[^ ]*: (fatal )?error|undefined reference to .(vtable for|[^ ]*::(staticMetaObject|qt_metacall|qt_metacast|metaObject))' "$registro"; then
    echo "Gerando novamente os arquivos do moc e compilando outra vez..."
    find build -maxdepth 4 -type d -name '*_autogen' -prune -exec rm -rf {} +
    compilar
else
    exit 1
fi
