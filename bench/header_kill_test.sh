#!/usr/bin/env bash
# Kill test of the firmware header pair: `lumadex-cli headers` is killed with
# SIGKILL at a random moment while it rewrites an existing vfd_cus.h and
# vfd_func.h, and the pair it leaves is checked. Each header must be whole
# (the old design's or the new one's) and both must come from the same design;
# a mixed pair would go into a firmware build without a word.
#
# Two rounds: a pair the command replaces (files of its own), and a pair it
# has to write in place (each header has a second hard link).
#
#   bench/header_kill_test.sh [LUMADEX_CLI] [KILLS]
#
# LUMADEX_CLI defaults to build/release/src/cli/lumadex-cli, KILLS to 100.
# Prints, per round, how many runs were killed before, during or after the
# write, and how many pairs were mixed or torn; exits 1 when any was.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CLI="$(realpath "${1:-$REPO_ROOT/build/release/src/cli/lumadex-cli}")"
KILLS="${2:-100}"
[[ -x "$CLI" ]] || { echo "no lumadex-cli at $CLI (build it, or pass its path)" >&2; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

# Two designs whose headers differ in both files: B renames an icon (an index
# constant of vfd_func.h) and uses one digit position less (vfd_cus.h).
"$CLI" new a.vfd
"$CLI" export a.vfd -o a.json
sed -e 's/"digitCount": 9/"digitCount": 8/' -e 's/"name": "TITLE"/"name": "TITEL"/' a.json >b.json
for d in a b; do
    mkdir "ref-$d"
    "$CLI" headers "$d.json" -o "ref-$d"
done
cmp -s ref-a/vfd_cus.h ref-b/vfd_cus.h && { echo "the designs give the same vfd_cus.h" >&2; exit 2; }
cmp -s ref-a/vfd_func.h ref-b/vfd_func.h && { echo "the designs give the same vfd_func.h" >&2; exit 2; }

# Sub-millisecond waits without a process of their own: a read with a time-out
# on a FIFO that nobody writes.
mkfifo wait.fifo
exec 3<>wait.fifo
pause_us() {
    local us=$1
    read -r -t "$(printf '%d.%06d' $((us / 1000000)) $((us % 1000000)))" -u 3 || true
}
now_us() {
    local t=${EPOCHREALTIME/./}
    echo $((10#$t))
}

# Which design a header is: a, b, or x for neither (torn or missing).
which_of() {
    if cmp -s "$1" "ref-a/$2"; then echo a; elif cmp -s "$1" "ref-b/$2"; then echo b; else echo x; fi
}

round() {
    local mode=$1
    rm -rf out links
    mkdir out links
    cp ref-a/vfd_cus.h ref-a/vfd_func.h out/
    if [[ $mode == in-place ]]; then
        ln out/vfd_cus.h links/vfd_cus.h
        ln out/vfd_func.h links/vfd_func.h
    fi
    local current=a

    # How long one run takes, so that the kills fall across the whole run.
    local t0 t1 next
    t0=$(now_us)
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        next=$([[ $current == a ]] && echo b || echo a)
        "$CLI" headers "$next.json" -o out
        current=$next
    done
    t1=$(now_us)
    local span=$(((t1 - t0) / 10))

    local before=0 after=0 mixed=0 torn=0 i
    for ((i = 0; i < KILLS; i++)); do
        next=$([[ $current == a ]] && echo b || echo a)
        "$CLI" headers "$next.json" -o out &
        local pid=$!
        pause_us $(((RANDOM << 15 | RANDOM) % (span + 1)))
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        local cus func
        cus=$(which_of out/vfd_cus.h vfd_cus.h)
        func=$(which_of out/vfd_func.h vfd_func.h)
        if [[ $cus == x || $func == x ]]; then
            torn=$((torn + 1))
            echo "  kill $i: torn pair (vfd_cus.h: $cus, vfd_func.h: $func)"
            cp "ref-$current/vfd_cus.h" out/vfd_cus.h.fix && cat out/vfd_cus.h.fix >out/vfd_cus.h
            cp "ref-$current/vfd_func.h" out/vfd_func.h.fix && cat out/vfd_func.h.fix >out/vfd_func.h
            rm -f out/*.fix
        elif [[ $cus != "$func" ]]; then
            mixed=$((mixed + 1))
            echo "  kill $i: mixed pair (vfd_cus.h of $cus, vfd_func.h of $func)"
            cat "ref-$cus/vfd_func.h" >out/vfd_func.h
            current=$cus
        elif [[ $cus == "$next" ]]; then
            after=$((after + 1))
            current=$next
        else
            before=$((before + 1))
        fi
        if [[ $mode == in-place ]] &&
            { [[ ! out/vfd_cus.h -ef links/vfd_cus.h ]] || [[ ! out/vfd_func.h -ef links/vfd_func.h ]]; }; then
            echo "  kill $i: a hard link was broken" >&2
            exit 1
        fi
    done
    printf '%-9s %4d kills over runs of %5d us: %3d left the old pair, %3d the new one, %d mixed, %d torn\n' \
        "$mode" "$KILLS" "$span" "$before" "$after" "$mixed" "$torn"
    FAULTS=$((FAULTS + mixed + torn))
}

FAULTS=0
round replace
round in-place
exit $((FAULTS > 0))
