#!/bin/sh
# What a developer waits for after a one-line change in a header: adds a declaration to each
# header given (a change the compiler cache cannot answer), rebuilds everything, prints the
# wall time, the steps run and the compile CPU time summed over them and divided by 8 (the
# wall time of 8 idle cores, what a busy machine hides), then takes the line out again and
# rebuilds from the cache.
#
#   bench/medir_rebuild.sh [-j N] [build folder] [header ...]
#   bench/medir_rebuild.sh -j 2 build core/uKVMsgBox.h core/uFuncoes.h core/uKVORM.h
set -eu
jobs=$(nproc)
if [ "${1:-}" = "-j" ]; then
    jobs=$2
    shift 2
fi
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- core/uKVMsgBox.h core/uFuncoes.h core/uKVORM.h
cd "$raiz"
cmake --build "$build" -j "$jobs" > /dev/null
printf '%-26s %8s %6s %14s\n' "cabeçalho" "parede" "passos" "CPU/8 núcleos"
for h in "$@"; do
    cp -p "$h" "$h.medir"
    trap 'mv "$h.medir" "$h"' INT TERM
    printf '\ninline constexpr int MedirRebuild%s = 0;\n' "$(date +%s%N)" >> "$h"
    # Steps counted from ninja's log afterwards: a dry run stops at CMake's check of globs.
    antes=$(wc -l < "$build/.ninja_log")
    inicio=$(date +%s.%N)
    # The CPU of every compiler the build ran: user and system time of waited-for children.
    tempos=$( { /usr/bin/env time -f '%U %S' cmake --build "$build" -j "$jobs" > /dev/null; } 2>&1 | tail -1)
    fim=$(date +%s.%N)
    passos=$(tail -n +$((antes + 1)) "$build/.ninja_log" | awk '{print $4}' | grep -vc -e '_autogen' -e 'verify_globs' || true)
    mv "$h.medir" "$h"
    trap - INT TERM
    touch "$h"
    cmake --build "$build" -j "$jobs" > /dev/null
    echo "$h $inicio $fim $passos $tempos" | awk '{printf "%-26s %7.1fs %6d %13.1fs\n", $1, $3 - $2, $4, ($5 + $6) / 8}'
done
