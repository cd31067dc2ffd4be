-- Export order helpers.

-- Copies the order items listed in key list 1 of the calling session (velta.clausula_in,
-- chave 1, the items' id_ordem_venda_item in numero) into the destination order: each copy
-- takes a new key from velta_ven.sq_ordem_venda_item and every other column of its source
-- item (product, unit kind, quantity, prices, summary flag and name, and the item's whole
-- description for production and labelling: texts, packaging, labels, layouts, image,
-- technical sheet, label file name and bytes). Copies are inserted in the order of their
-- source keys; listed keys without an item are skipped.
--
-- Refused (P0001, the text shown to the user): a destination order that does not exist,
-- and items of an order of another company than the destination's. A refusal copies
-- nothing.
CREATE PROCEDURE pkg_ordem_venda.copiar_itens_ordem_venda(p_id_ordem_venda_destino bigint)
  LANGUAGE plpgsql
AS $$
DECLARE
  v_codigo_empresa bigint;
  v_item           bigint;
  v_empresa_item   bigint;
BEGIN
  SELECT ov.codigo_empresa
    INTO v_codigo_empresa
    FROM velta_ven.ordem_venda ov
   WHERE ov.id_ordem_venda = p_id_ordem_venda_destino;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A Ordem de Venda de destino % não existe.', coalesce(p_id_ordem_venda_destino::text, '(vazia)')
      USING ERRCODE = 'P0001';
  END IF;

  SELECT i.id_ordem_venda_item, ov.codigo_empresa
    INTO v_item, v_empresa_item
    FROM velta_ven.ordem_venda_item i
    JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
   WHERE i.id_ordem_venda_item IN (SELECT c.numero::bigint FROM velta.clausula_in c WHERE c.chave = 1)
     AND ov.codigo_empresa IS DISTINCT FROM v_codigo_empresa
   ORDER BY i.id_ordem_venda_item
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O item % pertence a uma Ordem de Venda da empresa %, e a Ordem de Venda de destino % é da empresa %.',
                    v_item, coalesce(v_empresa_item::text, '(vazia)'), p_id_ordem_venda_destino, v_codigo_empresa
      USING ERRCODE = 'P0001';
  END IF;

  INSERT INTO velta_ven.ordem_venda_item
         (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade, valor_unitario,
          valor_unitario_fob, valor_frete, resumido, nome, descricao_produto, embalagem_primaria,
          embalagem_secundaria, etiqueta_interna, etiqueta_externa, testeira, sif_dipoa, quantidade_pecas, tara,
          validade, padrao_limpeza, previsao_inicio_producao, previsao_embarque, peso_padrao, layout_testeira,
          layout_interna, id_imagem_etiqueta, id_ficha_tecnica, nome_arquivo_etiqueta, arquivo_etiqueta)
  SELECT nextval('velta_ven.sq_ordem_venda_item'), p_id_ordem_venda_destino, o.sequencial_produto, o.tipo_unidade,
         o.quantidade, o.valor_unitario, o.valor_unitario_fob, o.valor_frete, o.resumido, o.nome,
         o.descricao_produto, o.embalagem_primaria, o.embalagem_secundaria, o.etiqueta_interna,
         o.etiqueta_externa, o.testeira, o.sif_dipoa, o.quantidade_pecas, o.tara, o.validade, o.padrao_limpeza,
         o.previsao_inicio_producao, o.previsao_embarque, o.peso_padrao, o.layout_testeira, o.layout_interna,
         o.id_imagem_etiqueta, o.id_ficha_tecnica, o.nome_arquivo_etiqueta, o.arquivo_etiqueta
    FROM (SELECT i.*
            FROM velta_ven.ordem_venda_item i
           WHERE i.id_ordem_venda_item IN (SELECT c.numero::bigint FROM velta.clausula_in c WHERE c.chave = 1)
           ORDER BY i.id_ordem_venda_item) o;
END;
$$;

COMMENT ON PROCEDURE pkg_ordem_venda.copiar_itens_ordem_venda(bigint) IS
  'Copies the order items of key list 1 into the destination order, with new keys.';
