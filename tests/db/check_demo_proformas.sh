#!/usr/bin/env bash
# The demo's free proformas of the branch: each shows exactly the one fault its number names
# (none for the linkable ones), none is named by an order but PF-VINCULADA-001 (an extra link),
# and the items and producing companies a link copies are usable. Builds a throwaway demo database at scale 1
# with the PG* environment of the test command and drops it afterwards.
set -euo pipefail
top=${1:?project top}
db="velta_demo_check_$$"
cleanup() { psql -X -q -d "${PGDATABASE:-postgres}" -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null 2>&1 || true; }
trap cleanup EXIT
bash "$top/db/build.sh" --demo 1 "$db" >/dev/null

# The faults a proforma of the branch has for a link to a new order, under the branch's
# parameters; the number's expected faults beside them.
got=$(psql -X -At -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
WITH par AS (
  SELECT utiliza_processo_web_proforma = 1 AS web, utiliza_workflow_proforma = 1 AS workflow
    FROM velta_ven.parametro_exportacao WHERE codigo_empresa = 2
), falta AS (
  SELECT p.numero_proforma, array_remove(ARRAY[
           CASE WHEN p.codigo_importador IS NULL THEN 'importador' END,
           CASE WHEN NOT EXISTS (SELECT 1 FROM velta_ven.proforma_item i WHERE i.id_proforma = p.id_proforma)
                THEN 'itens' END,
           CASE WHEN EXISTS (SELECT 1 FROM velta_ven.proforma_item i
                              WHERE i.id_proforma = p.id_proforma AND i.sequencial_produto IS NULL)
                THEN 'produto' END,
           CASE WHEN EXISTS (SELECT 1 FROM velta_ven.proforma_item i
                               JOIN velta_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                              WHERE i.id_proforma = p.id_proforma AND pr.id_ficha_tecnica IS NULL)
                THEN 'ficha' END,
           CASE WHEN NOT EXISTS (SELECT 1 FROM velta_ven.proforma_linha_producao l WHERE l.id_proforma = p.id_proforma)
                THEN 'empresa' END,
           CASE WHEN par.workflow AND coalesce(p.situacao_aprovacao, 'A') <> 'A' THEN 'aprovacao' END,
           CASE WHEN coalesce(p.situacao, 'A') NOT IN ('V', CASE WHEN par.web THEN 'O' ELSE 'F' END)
                THEN 'situacao' END,
           CASE WHEN coalesce(p.regularizado, 'N') <> 'S' THEN 'regularizado' END,
           CASE WHEN EXISTS (SELECT 1 FROM velta_ven.ordem_venda o WHERE o.id_proforma = p.id_proforma)
                  OR EXISTS (SELECT 1 FROM velta_ven.ordem_venda_proforma o WHERE o.id_proforma = p.id_proforma)
                THEN 'vinculada' END], NULL) AS faltas
    FROM velta_ven.proforma p CROSS JOIN par
   WHERE p.codigo_empresa = 2 AND (p.numero_proforma LIKE 'PF-LIVRE-%' OR p.numero_proforma LIKE 'PF-VINCULADA-%')
)
SELECT numero_proforma || ' ' || coalesce(array_to_string(faltas, ','), '') FROM falta ORDER BY numero_proforma;
SQL
)
want="PF-LIVRE-001 
PF-LIVRE-002 
PF-LIVRE-003 
PF-LIVRE-004 importador
PF-LIVRE-005 itens
PF-LIVRE-006 produto
PF-LIVRE-007 empresa
PF-LIVRE-008 aprovacao
PF-LIVRE-009 aprovacao
PF-LIVRE-010 situacao
PF-LIVRE-011 situacao
PF-LIVRE-012 regularizado
PF-LIVRE-013 regularizado
PF-VINCULADA-001 vinculada"
if [ "$got" != "$want" ]; then
  echo "free proformas and their faults:"; echo "$got"; echo "expected:"; echo "$want"; exit 1
fi

# Items of the linkable ones carry weight and value; the producing companies have lines.
bad=$(psql -X -At -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
SELECT 'item ' || i.id_proforma_item || ' without weight or value'
  FROM velta_ven.proforma_item i JOIN velta_ven.proforma p ON p.id_proforma = i.id_proforma
 WHERE p.numero_proforma LIKE 'PF-LIVRE-%' AND (coalesce(i.peso_liquido, 0) <= 0 OR coalesce(i.valor, 0) <= 0)
UNION ALL
SELECT 'producing company ' || l.codigo_empresa || ' without an active production line'
  FROM velta_ven.proforma_linha_producao l JOIN velta_ven.proforma p ON p.id_proforma = l.id_proforma
 WHERE p.numero_proforma LIKE 'PF-LIVRE-%'
   AND NOT EXISTS (SELECT 1 FROM velta_pcp.linha_producao lp WHERE lp.codigo_empresa = l.codigo_empresa AND lp.ativa = 1);
SQL
)
if [ -n "$bad" ]; then echo "$bad"; exit 1; fi
echo "free proformas ok"
