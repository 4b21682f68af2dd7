#!/usr/bin/env bash
# Instructions of a distance dimension's build, split into the library's own (functions in Velmora/), the host
# stand-in's (Host/), the benchmark's test doubles (tests/) and the rest (standard library, libc), per first
# build and per rebuild, for N dimensions in one drawing. See tools/README.md.
#
# usage: tools/callgrind-build-share.sh [bench binary] [N ...]
#   default binary build/bench/bench/velmora-bench, default N 100 1000 10000; outputs kept in $OUT
#   (default build/bench/callgrind).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-$root/build/bench/bench/velmora-bench}
shift || true
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(100 1000 10000)
out=${OUT:-$root/build/bench/callgrind}
mkdir -p "$out"

# Self cost by source tree of one callgrind output: "velmora host tests other". A function belongs to the tree of
# the file it is defined in (callgrind_annotate's line that names its object); code inlined into it (lines that
# name no object: standard-library templates, the stand-in's inline header code) counts to the same function.
# With "files" as second argument every line counts to its own file's tree instead.
split() {
    callgrind_annotate --auto=no --inclusive=no --threshold=100 "$1" | awk -v byfile="${2:-}" '
        function tree(file) {
            if (file ~ /(^|\/)Velmora\//) return "v"
            if (file ~ /(^|\/)Host\//) return "h"
            if (file ~ /(^|\/)tests\//) return "t"
            return "o"
        }
        /PROGRAM TOTALS/ { next }
        /^ *[0-9][0-9,]* \( *[0-9.]+%\)  / {
            ir = $1; gsub(",", "", ir)
            line = $0; sub(/^ *[0-9,]+ \( *[0-9.]+%\)  /, "", line)
            inlined = line !~ / \[[^]]*\]$/
            sub(/ \[[^]]*\]$/, "", line)
            colon = index(line, ":"); file = substr(line, 1, colon - 1); fn = substr(line, colon + 1)
            n++; irs[n] = ir; fns[n] = fn; files[n] = file; inl[n] = inlined
            if (!inlined) home[fn] = tree(file)
        }
        END {
            for (i = 1; i <= n; i++) {
                t = (byfile == "files" || !(fns[i] in home)) ? tree(files[i]) : home[fns[i]]
                sum[t] += irs[i]
            }
            printf "%.0f %.0f %.0f %.0f\n", sum["v"], sum["h"], sum["t"], sum["o"]
        }'
}

# The cost of the rest (standard library, libc) by the tree of the function that called into it: the inclusive
# cost of every call from a function of Velmora/, Host/ or tests/ into one outside them, "velmora host tests".
split_other() {
    callgrind_annotate --auto=no --inclusive=yes --tree=caller --threshold=100 "$1" | awk '
        function tree(file) {
            if (file ~ /(^|\/)Velmora\//) return "v"
            if (file ~ /(^|\/)Host\//) return "h"
            if (file ~ /(^|\/)tests\//) return "t"
            return "o"
        }
        function where(text) { sub(/^ *[0-9,]+ \( *[0-9.]+%\)  [<*] +/, "", text); return substr(text, 1, index(text, ":") - 1) }
        /^ *[0-9][0-9,]* \( *[0-9.]+%\)  < / { ir = $1; gsub(",", "", ir); n++; cost[n] = ir; from[n] = tree(where($0)); next }
        /^ *[0-9][0-9,]* \( *[0-9.]+%\)  \* / {
            if (tree(where($0)) == "o")
                for (i = 1; i <= n; i++) if (from[i] != "o") sum[from[i]] += cost[i]
            n = 0; next
        }
        /^$/ { n = 0 }
        END { printf "%.0f %.0f %.0f\n", sum["v"], sum["h"], sum["t"] }'
}

run() {  # N passes -> output file
    local file="$out/n$1-p$2.out"
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='KyrDrwDimDimensionMdl::Build(int)' \
        --callgrind-out-file="$file" "$bench" --benchmark_filter="^BM_BuildPasses/n:$1/passes:$2/" \
        >/dev/null 2>"$out/n$1-p$2.log"
    echo "$file"
}

report() {  # split-mode label
    printf '%s\n%8s %-8s %10s %10s %10s %10s %10s\n' "$2" N build Velmora Host tests other total
    for n in "${counts[@]}"; do
        read -r v1 h1 t1 o1 < <(split "$out/n$n-p1.out" "$1")
        read -r v3 h3 t3 o3 < <(split "$out/n$n-p3.out" "$1")
        # Pass count 1: N first builds and N rebuilds; 3: N first builds and 3N rebuilds.
        awk -v n="$n" -v v1="$v1" -v h1="$h1" -v t1="$t1" -v o1="$o1" -v v3="$v3" -v h3="$h3" -v t3="$t3" \
            -v o3="$o3" 'BEGIN {
            rv = (v3 - v1) / (2 * n); rh = (h3 - h1) / (2 * n); rt = (t3 - t1) / (2 * n); ro = (o3 - o1) / (2 * n)
            fv = v1 / n - rv; fh = h1 / n - rh; ft = t1 / n - rt; fo = o1 / n - ro
            printf "%8d %-8s %10.0f %10.0f %10.0f %10.0f %10.0f\n", n, "first", fv, fh, ft, fo, fv + fh + ft + fo
            printf "%8d %-8s %10.0f %10.0f %10.0f %10.0f %10.0f\n", n, "rebuild", rv, rh, rt, ro, rv + rh + rt + ro
        }'
    done
}

[ -n "${NORUN:-}" ] || for n in "${counts[@]}"; do
    run "$n" 1 >/dev/null
    run "$n" 3 >/dev/null
done
report "" "By function (a function's inlined code counts to it):"
report files "By source file of every instruction:"
printf '%s\n%8s %-8s %10s %10s %10s\n' "The rest, by the tree whose function called into it:" N build Velmora Host tests
for n in "${counts[@]}"; do
    read -r v1 h1 t1 < <(split_other "$out/n$n-p1.out")
    read -r v3 h3 t3 < <(split_other "$out/n$n-p3.out")
    awk -v n="$n" -v v1="$v1" -v h1="$h1" -v t1="$t1" -v v3="$v3" -v h3="$h3" -v t3="$t3" 'BEGIN {
        rv = (v3 - v1) / (2 * n); rh = (h3 - h1) / (2 * n); rt = (t3 - t1) / (2 * n)
        printf "%8d %-8s %10.0f %10.0f %10.0f\n", n, "first", v1 / n - rv, h1 / n - rh, t1 / n - rt
        printf "%8d %-8s %10.0f %10.0f %10.0f\n", n, "rebuild", rv, rh, rt
    }'
done
