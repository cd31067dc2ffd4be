#!/usr/bin/env bash
# The module's shared library must export exactly its three entries.
set -euo pipefail
lib=${1:?library}
got=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[TtWwDdBbRrVv]$/ {print $3}' | sort | tr '\n' ' ')
want="DBSync Ex_F_ConsultaOrdensVenda LibExit "
if [ "$got" != "$want" ]; then
  echo "exported: $got"; echo "expected: $want"; exit 1
fi
echo "exports ok: $got"
