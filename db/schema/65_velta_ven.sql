-- Sales routines.

-- The numbers of the outgoing fiscal notes of a domestic shipping order, in number order,
-- separated by ", " (the billing notes a released container's shipping order got); null
-- when the order has none or is not given.
CREATE FUNCTION velta_ven.notas_pedido(p_sequencial_pedido numeric)
  RETURNS text
  LANGUAGE sql STABLE
AS $$
  SELECT string_agg(n.nota_saida::text, ', ' ORDER BY n.nota_saida, n.sequencial_nota_saida)
    FROM velta_mat.nota_saida n
   WHERE n.sequencial_pedido = round(p_sequencial_pedido)::bigint;
$$;

COMMENT ON FUNCTION velta_ven.notas_pedido(numeric) IS
  'Numbers of the outgoing fiscal notes of a shipping order, joined with ", ".';
