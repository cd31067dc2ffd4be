-- Container release for shipping or invoicing, and its undoing.

-- Keys of the domestic shipping order items the releases create.
CREATE SEQUENCE velta_ven.sq_item_pedido;
ALTER SEQUENCE velta_ven.sq_item_pedido OWNED BY velta_ven.item_pedido.sequencial_item_pedido;

-- Releases a container of an invoice: a domestic shipping order (velta_ven.pedido) of the
-- invoice's billing company (the order's company when empty) for the order's client and
-- agent, dated now, with one item per content line of the container; every content line
-- and the container itself point at that shipping order afterwards. p_expedicao 1 is the
-- release for shipping and also stamps the container's release date and user; 0 is the
-- release for invoicing.
--
-- Refused (P0001, the text shown to the user): a container that is not of the invoice, and
-- one released already. A refusal changes nothing.
CREATE PROCEDURE pkg_container.liberar_expedicao_faturamento(p_id_invoice bigint, p_id_container bigint,
                                                             p_expedicao integer)
  LANGUAGE plpgsql
AS $$
DECLARE
  v_numero  text;
  v_pedido  bigint;
  v_agora   timestamp(0) := date_trunc('second', statement_timestamp()::timestamp);
BEGIN
  SELECT c.numero_container, c.sequencial_pedido
    INTO v_numero, v_pedido
    FROM velta_ven.container c
   WHERE c.id_container = p_id_container AND c.id_invoice = p_id_invoice
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O container % não pertence à invoice %.', coalesce(p_id_container::text, '(vazio)'),
                    coalesce(p_id_invoice::text, '(vazia)')
      USING ERRCODE = 'P0001';
  END IF;
  IF v_pedido IS NOT NULL THEN
    RAISE EXCEPTION 'O container % já está liberado (pedido %).', coalesce(v_numero, p_id_container::text), v_pedido
      USING ERRCODE = 'P0001';
  END IF;

  INSERT INTO velta_ven.pedido (codigo_empresa, data_pedido, codigo_cliente, codigo_representante, id_ordem_venda)
  SELECT coalesce(i.codigo_empresa_faturamento, ov.codigo_empresa), v_agora, ov.codigo_cliente, ov.codigo_agente,
         ov.id_ordem_venda
    FROM velta_ven.invoice i
    JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
   WHERE i.id_invoice = p_id_invoice
  RETURNING sequencial_pedido INTO v_pedido;

  WITH linha AS (
    SELECT cp.id_container_produto, nextval('velta_ven.sq_item_pedido') AS item, cp.sequencial_produto,
           cp.tipo_unidade, cp.quantidade
      FROM (SELECT * FROM velta_ven.container_produto
             WHERE id_container = p_id_container ORDER BY id_container_produto) cp),
  item AS (
    INSERT INTO velta_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                       tipo_unidade_medida, quantidade, peso)
    SELECT l.item, v_pedido, l.sequencial_produto, l.tipo_unidade, l.quantidade,
           CASE WHEN l.tipo_unidade = 'P' THEN l.quantidade END
      FROM linha l)
  UPDATE velta_ven.container_produto cp
     SET sequencial_pedido = v_pedido, sequencial_item_pedido = l.item
    FROM linha l
   WHERE cp.id_container_produto = l.id_container_produto;

  UPDATE velta_ven.container c
     SET sequencial_pedido = v_pedido,
         data_liberacao_expedicao = CASE WHEN p_expedicao = 1 THEN v_agora ELSE c.data_liberacao_expedicao END,
         usuario_liberacao_expedicao = CASE WHEN p_expedicao = 1 THEN session_user
                                            ELSE c.usuario_liberacao_expedicao END
   WHERE c.id_container = p_id_container;
END;
$$;

-- Undoes the release of a container: its shipping order and that order's items are deleted,
-- its content lines and the container lose the link, and the release date and user are
-- cleared. Refused (P0001) when the shipping order is billed (situation 'F'). A container
-- without a release is left as it is.
CREATE PROCEDURE pkg_container.desfazer_liberar_exped_fat(p_id_container bigint)
  LANGUAGE plpgsql
AS $$
DECLARE
  v_numero   text;
  v_pedido   bigint;
  v_situacao text;
BEGIN
  SELECT c.numero_container, c.sequencial_pedido
    INTO v_numero, v_pedido
    FROM velta_ven.container c
   WHERE c.id_container = p_id_container
     FOR UPDATE;
  IF v_pedido IS NULL THEN
    RETURN;
  END IF;
  SELECT p.situacao INTO v_situacao FROM velta_ven.pedido p WHERE p.sequencial_pedido = v_pedido;
  IF v_situacao = 'F' THEN
    RAISE EXCEPTION 'O pedido % do container % já foi faturado; a liberação não pode ser desfeita.',
                    v_pedido, coalesce(v_numero, p_id_container::text)
      USING ERRCODE = 'P0001';
  END IF;

  UPDATE velta_ven.container_produto
     SET sequencial_pedido = NULL, sequencial_item_pedido = NULL
   WHERE id_container = p_id_container;
  UPDATE velta_ven.container
     SET sequencial_pedido = NULL, data_liberacao_expedicao = NULL, usuario_liberacao_expedicao = NULL
   WHERE id_container = p_id_container;
  -- Another container may share the shipping order only in data written by others; keep it then.
  IF NOT EXISTS (SELECT 1 FROM velta_ven.container c WHERE c.sequencial_pedido = v_pedido) THEN
    DELETE FROM velta_ven.item_pedido WHERE sequencial_pedido = v_pedido;
    DELETE FROM velta_ven.pedido WHERE sequencial_pedido = v_pedido;
  END IF;
END;
$$;
