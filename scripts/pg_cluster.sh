#!/usr/bin/env bash
# A private PostgreSQL cluster in a folder: start DIR | stop DIR | env DIR
#   start: creates the cluster when the folder holds none, starts it on a free port and
#          prints the PG* variables (shell syntax) that reach it as its superuser.
#   env:   prints those variables for a running cluster.
# initdb refuses to run as root: as root the cluster belongs to the postgres account.
set -euo pipefail
cmd=${1:?usage: pg_cluster.sh start|stop|env DIR}
dir=${2:?usage: pg_cluster.sh start|stop|env DIR}
PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$PGBIN/initdb" ] || { echo "pg_cluster: PostgreSQL server binaries not found" >&2; exit 1; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
data="$dir/data"; sock="$dir/sock"; log="$dir/server.log"

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
superuser() { if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi; }

print_env() {
  local port; port=$(cat "$dir/port")
  echo "export PGHOST='$sock' PGPORT='$port' PGUSER='$(superuser)' PGDATABASE=postgres"
}

case "$cmd" in
  start)
    if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir"; chmod 755 "$dir"; fi
    if [ ! -f "$data/PG_VERSION" ]; then
      as_owner "$PGBIN/initdb" -D "$data" -A trust -E UTF8 --locale=C.UTF-8 -U "$(superuser)" >"$dir/initdb.log" 2>&1 \
        || { cat "$dir/initdb.log" >&2; exit 1; }
    fi
    as_owner mkdir -p "$sock"
    if as_owner "$PGBIN/pg_ctl" -D "$data" status >/dev/null 2>&1; then print_env; exit 0; fi
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
    echo "$port" | as_owner tee "$dir/port" >/dev/null
    as_owner "$PGBIN/pg_ctl" -D "$data" -l "$log" -w -t 60 start \
      -o "-p $port -k $sock -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" >/dev/null \
      || { cat "$log" >&2; exit 1; }
    print_env ;;
  stop)
    [ -f "$data/PG_VERSION" ] && as_owner "$PGBIN/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true ;;
  env) print_env ;;
  *) echo "usage: pg_cluster.sh start|stop|env DIR" >&2; exit 2 ;;
esac
