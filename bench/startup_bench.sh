#!/usr/bin/env bash
# Start-up benchmark: the whole process from the host's start to the first painted query
# screen (velta_host --quit-after-first-paint) against a bare Qt program that connects with
# libpq, runs the same statements with the same parameters and paints the same things with
# plain Qt widgets: tool bar, filter, the three lists with the same rows, maximised
# (startup_reference). Both offscreen; time from just before the process is started to its
# first paint; best of RUNS (5).
#   bench/startup_bench.sh DBNAME [RUNS] [COMPANY]
# Uses the PG* environment (host, port) and logs in as velta_app. Prints
#   startup_to_first_paint ours=<s> reference=<s> ratio=<r>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${VELTA_BUILD_DIR:-$top/build}"
db=${1:?usage: startup_bench.sh DBNAME [RUNS] [COMPANY]}
runs=${2:-5}
company=${3:-1}
[[ "$db" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] || { echo "startup_bench: invalid database name: $db" >&2; exit 2; }
[[ "$runs" =~ ^[1-9][0-9]*$ && "$company" =~ ^[0-9]+$ ]] || { echo "startup_bench: RUNS and COMPANY are numbers" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen VELTA_HOST_NO_DIALOG=1
unset PGUSER
conninfo="dbname=$db user=velta_app"

# Seconds from just before the command starts to the first_paint_ns it prints.
time_to_paint() {
  local start out painted
  start=$(date +%s%N)
  out=$("$@" 2>/dev/null) || { echo "startup_bench: failed: $*" >&2; exit 1; }
  painted=$(sed -n 's/^first_paint_ns=//p' <<<"$out")
  [ -n "$painted" ] || { echo "startup_bench: no first paint reported by $1" >&2; exit 1; }
  awk -v a="$start" -v b="$painted" 'BEGIN { printf "%.4f\n", (b - a) / 1e9 }'
}

ours=""; reference=""
for _ in $(seq "$runs"); do
  o=$(time_to_paint "$build/bin/velta_host" --conninfo "$conninfo" --company "$company" --quit-after-first-paint)
  r=$(time_to_paint "$build/bench/startup_reference" "$conninfo" "$company")
  ours=$(awk -v a="$ours" -v b="$o" 'BEGIN { print (a == "" || b < a) ? b : a }')
  reference=$(awk -v a="$reference" -v b="$r" 'BEGIN { print (a == "" || b < a) ? b : a }')
done
awk -v o="$ours" -v r="$reference" 'BEGIN { printf "startup_to_first_paint ours=%.4f reference=%.4f ratio=%.2f\n", o, r, o / r }'
