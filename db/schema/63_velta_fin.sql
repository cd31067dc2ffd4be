-- Finance routines: exchange rates of a day and the national-currency value of receipts.

-- Rate of a currency index on a day (the time of p_data is ignored): 1 for the national
-- currency, otherwise the index's value recorded for that day; null when none is recorded.
CREATE FUNCTION velta_fin.valor_indice(p_codigo_indice numeric, p_data timestamp without time zone)
  RETURNS numeric
  LANGUAGE sql STABLE
AS $$
  SELECT CASE
           WHEN p_codigo_indice IS NULL OR p_data IS NULL THEN NULL
           WHEN EXISTS (SELECT 1 FROM velta.config_velta c
                         WHERE c.moeda_nacional = round(p_codigo_indice)::bigint) THEN 1
           ELSE (SELECT m.valor
                   FROM velta_fin.movimento_indice m
                  WHERE m.codigo_indice = round(p_codigo_indice)::bigint
                    AND m.data = date_trunc('day', p_data))
         END;
$$;

COMMENT ON FUNCTION velta_fin.valor_indice(numeric, timestamp) IS
  'Exchange rate of a currency index on a day; null when the day has no rate.';

-- Amount received in national currency for an invoice receipt: the recorded amount, or the
-- received value at the receipt's rate (2 decimals). Null for an unknown receipt.
CREATE FUNCTION pkg_recebimento_fatura.valor_recebimento_moeda(p_sequencial_recebimento_fatura numeric)
  RETURNS numeric
  LANGUAGE sql STABLE
AS $$
  SELECT coalesce(r.valor_moeda_nacional, round(r.valor * r.valor_taxa_cambio, 2))
    FROM velta_fin.recebimento_fatura r
   WHERE r.sequencial_recebimento_fatura = round(p_sequencial_recebimento_fatura)::bigint;
$$;

COMMENT ON FUNCTION pkg_recebimento_fatura.valor_recebimento_moeda(numeric) IS
  'National-currency amount received for an invoice receipt.';
