#!/usr/bin/env bash
# Renders the images of the data module's lists from the Oxygen icon theme (Debian package
# oxygen-icon-theme, LGPL-3+) into resources/icons/<list>/<name>.png, as resources/icons/mapa.txt
# pairs them, and writes resources/icons/icones.qrc. Needs oxygen-icon-theme and imagemagick;
# the rendered files are kept in the repository, so building does not need either.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
origem=/usr/share/icons/oxygen/base
destino="$raiz/resources/icons"
convert=/usr/bin/convert
tamanhos=(8 16 22 32 48 64 128 256)

# The file of an icon at size s, or empty.
arquivo() { ls "$origem/${2}x${2}"/*/"$1.png" 2>/dev/null | head -n1 || true; }

renderizar() {
    local lista=$1 tam=$2 nome=$3 icone=$4 saida f s
    saida="$destino/$lista/$nome.png"
    mkdir -p "$destino/$lista"
    f=$(arquivo "$icone" "$tam")
    if [ -n "$f" ]; then
        cp "$f" "$saida"
        return
    fi
    # A size up to two pixels smaller is centred on a transparent canvas: sharper than resampling.
    for s in $((tam - 2)) $((tam - 1)); do
        f=$(arquivo "$icone" "$s")
        if [ -n "$f" ]; then
            "$convert" "$f" -background none -gravity center -extent "${tam}x${tam}" "PNG32:$saida"
            return
        fi
    done
    for s in "${tamanhos[@]}"; do
        [ "$s" -gt "$tam" ] || continue
        f=$(arquivo "$icone" "$s")
        if [ -n "$f" ]; then
            "$convert" "$f" -filter Lanczos -resize "${tam}x${tam}" "PNG32:$saida"
            return
        fi
    done
    for ((i = ${#tamanhos[@]} - 1; i >= 0; i--)); do
        f=$(arquivo "$icone" "${tamanhos[i]}")
        if [ -n "$f" ]; then
            echo "aviso: $icone ampliado de ${tamanhos[i]} para $tam" >&2
            "$convert" "$f" -filter Lanczos -resize "${tam}x${tam}" "PNG32:$saida"
            return
        fi
    done
    echo "erro: ícone $icone não encontrado" >&2
    exit 1
}

while read -r lista tam nome icone; do
    [[ -z "$lista" || "$lista" == \#* ]] && continue
    renderizar "$lista" "$tam" "$nome" "$icone"
done < "$destino/mapa.txt"

{
    echo '<RCC>'
    echo '    <qresource prefix="/icones">'
    (cd "$destino" && find . -mindepth 2 -name '*.png' | sed 's|^\./||' | sort) | while read -r f; do
        echo "        <file>$f</file>"
    done
    echo '    </qresource>'
    echo '</RCC>'
} > "$destino/icones.qrc"
