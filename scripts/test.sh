#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, starts a throwaway PostgreSQL cluster,
# builds the template database the tests clone, runs CTest, stops the cluster.
#   scripts/test.sh [ctest arguments...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh
build="${VELTA_BUILD_DIR:-$top/build}"

cluster=$(mktemp -d /tmp/velta-test.XXXXXX)
cleanup() { bash "$top/scripts/pg_cluster.sh" stop "$cluster" || true; rm -rf "$cluster"; }
trap cleanup EXIT
eval "$(bash scripts/pg_cluster.sh start "$cluster")"
export VELTA_TEST_TEMPLATE=velta_template
bash db/build.sh --recreate "$VELTA_TEST_TEMPLATE"
for f in tests/fixture/*.sql; do
  [ -e "$f" ] || continue
  psql -X -q -v ON_ERROR_STOP=1 -d "$VELTA_TEST_TEMPLATE" -f "$f"
done
ctest --test-dir "$build" --output-on-failure -j "${VELTA_TEST_JOBS:-2}" "$@"
