#!/usr/bin/env bash
# Creates the stand-in suite database from nothing.
#   db/build.sh [--recreate] [--demo SCALE [--history N]] DBNAME
# Connects with the usual PG* variables (or a service) as a role that may create roles and
# databases. Creates the cluster-wide roles when absent, the database, every schema object
# (db/schema/*.sql in name order, in one transaction) and, with --demo, the demo data
# (db/demo/*.sql with the psql variable scale); --history N adds N orders closed long ago
# (a company's years of history behind the demo's open orders).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
recreate=0; scale=""; history=0
while [ $# -gt 1 ]; do
  case "$1" in
    --recreate) recreate=1; shift ;;
    --demo) scale=${2:?--demo needs a scale}; shift 2 ;;
    --history) history=${2:?--history needs a number of orders}; shift 2 ;;
    *) break ;;
  esac
done
db=${1:?usage: db/build.sh [--recreate] [--demo SCALE [--history N]] DBNAME}
[[ "$history" =~ ^[0-9]+$ ]] || { echo "build.sh: --history takes a number of orders: $history" >&2; exit 2; }
[[ "$db" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] || { echo "build.sh: invalid database name: $db" >&2; exit 2; }
psql_admin() { psql -X -q -v ON_ERROR_STOP=1 -d "${PGDATABASE:-postgres}" "$@"; }

psql_admin -f "$here/roles.sql"
if [ "$recreate" = 1 ]; then psql_admin -c "DROP DATABASE IF EXISTS $db WITH (FORCE)"; fi
psql_admin -c "CREATE DATABASE $db"
files=("$here"/schema/*.sql)
args=(); for f in "${files[@]}"; do args+=(-f "$f"); done
psql -X -q -v ON_ERROR_STOP=1 --single-transaction -d "$db" "${args[@]}"
if [ -n "$scale" ]; then
  for f in "$here"/demo/*.sql; do
    [ -e "$f" ] || continue
    psql -X -q -v ON_ERROR_STOP=1 -v scale="$scale" -v history="$history" -d "$db" -f "$f"
  done
  psql -X -q -d "$db" -c "VACUUM ANALYZE"
fi
