#!/bin/sh
# Builds this tree's record_bits (default preset), records both sets of both editions and
# compares them with the records in BASELINE_DIR (made by baseline.sh), and gives the
# records' calls of the water and steam routines and user functions to their batch forms
# and adapters (batch_bits --records): exit status 0 when no call of either set of either
# edition differs. COUNT and SEED as for baseline.sh.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 BASELINE_DIR" >&2; exit 2; }
baseline=$1
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --preset default -S "$repo" >/dev/null
cmake --build "$repo/build/default" -j6 --target record_bits batch_bits batch_bits_legacy >/dev/null
record_bits=$repo/build/default/bin/record_bits
status=0
for edition in current legacy; do
    for set in ordinary edges; do
        file=$edition.bits
        [ $set = ordinary ] || file=$edition.$set.bits
        if [ ! -f "$baseline/$file" ]; then
            echo "$baseline/$file is missing: record it with baseline.sh" >&2
            status=1
            continue
        fi
        echo "== $edition, $set set"
        "$record_bits" --edition $edition --set $set --out "$work/$file" \
            ${COUNT:+--count "$COUNT"} ${SEED:+--seed "$SEED"}
        "$record_bits" --compare "$baseline/$file" "$work/$file" || status=1
        # The baseline's calls of the water and steam routines and user functions through
        # their batch forms and batch adapters.
        batch_bits=$repo/build/default/bin/batch_bits
        [ $edition = current ] || batch_bits=${batch_bits}_legacy
        if "$batch_bits" --records "$baseline/$file" >"$work/batch.out"; then
            grep -E '^[0-9]+ (batch forms|user functions)' "$work/batch.out" | sed 's/^/batch: /'
        else
            grep -v ' 0 differ$' "$work/batch.out"
            status=1
        fi
    done
done
exit $status
