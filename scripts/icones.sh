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

# Oxygen has no icon of one woman: "@mulher" is the woman of system-users (128 pixels, the man
# beside her hides her left shoulder), made whole from her right half and its mirror about the
# middle of her face (x = 90.5), then centred on a square transparent canvas.
derivado() {
    local nome=$1 saida=$2 tmp
    tmp=$(mktemp -d)
    case "$nome" in
    @mulher)
        "$convert" "$origem/128x128/apps/system-users.png" -crop 37x128+91+0 +repage "PNG32:$tmp/d.png"
        "$convert" "$tmp/d.png" -flop "PNG32:$tmp/e.png"
        "$convert" "$tmp/e.png" "$tmp/d.png" -background none +append -trim +repage -gravity center \
            -extent 84x84 "PNG32:$saida"
        ;;
    *)
        echo "erro: ícone derivado $nome desconhecido" >&2
        exit 1
        ;;
    esac
    rm -rf "$tmp"
}

renderizar() {
    local lista=$1 tam=$2 nome=$3 icone=$4 saida f s
    saida="$destino/$lista/$nome.png"
    mkdir -p "$destino/$lista"
    if [[ "$icone" == @* ]]; then
        derivado "$icone" "$saida.grande.png"
        "$convert" "$saida.grande.png" -filter Lanczos -resize "${tam}x${tam}" "PNG32:$saida"
        rm -f "$saida.grande.png"
        return
    fi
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
