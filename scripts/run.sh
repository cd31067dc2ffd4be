#!/usr/bin/env bash
# Sets up and runs the module: installs what is missing, builds, starts a private PostgreSQL
# cluster in .pgdata/ unless a server is configured, creates and fills the demo database
# when it does not exist yet, and starts the host on the sales order query screen.
#   scripts/run.sh [host options...]      (see: build/bin/velta_host --help)
# Environment: VELTA_CONNINFO / PGHOST / PGSERVICE select an existing server;
# VELTA_DB names the demo database (default velta_demo); VELTA_DEMO_SCALE its size (1).
# The password never goes in VELTA_CONNINFO (the host refuses it): PGPASSWORD, ~/.pgpass or a
# service file. The connection string reaches the host through the environment, not its
# command line, which every local user can read.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh
build="${VELTA_BUILD_DIR:-$top/build}"

if [ -z "${VELTA_CONNINFO:-}${PGHOST:-}${PGSERVICE:-}" ]; then
  eval "$(bash scripts/pg_cluster.sh start "$top/.pgdata")"
  echo "run: private PostgreSQL cluster in .pgdata (stop it with: bash scripts/pg_cluster.sh stop .pgdata)"
fi
db=${VELTA_DB:-velta_demo}
[[ "$db" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] || { echo "run: invalid database name: $db" >&2; exit 2; }
if [ -z "${VELTA_CONNINFO:-}" ]; then
  if ! psql -X -At -d "${PGDATABASE:-postgres}" -c "SELECT 1 FROM pg_database WHERE datname = '$db'" | grep -q 1; then
    echo "run: creating the demo database $db"
    bash db/build.sh --demo "${VELTA_DEMO_SCALE:-1}" "$db"
  fi
  export VELTA_CONNINFO="dbname=$db user=velta_app"
  unset PGUSER PGDATABASE
fi
exec "$build/bin/velta_host" "$@"
