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

-- Copies a container into an invoice p_quantidade times (1 to 9999): each copy gets a new
-- key from velta_ven.sq_container and every column of the source but the release (shipping
-- order, release date and user), the situation and the payable titles, which start empty.
-- Its content lines come along with new keys and without shipping order, item or shipped
-- amounts; their shipping criteria follow their lines (a criterion of a line without key
-- stays without one); certificates and shipping marks are copied with new keys. The
-- entry notes of an indirect export are not copied: a note serves one container.
--
-- Refused (P0001, the text shown to the user): an unknown container or target invoice and
-- a quantity outside 1 to 9999. A refusal copies nothing.
CREATE PROCEDURE pkg_container.copiar(p_id_container bigint, p_id_invoice_destino bigint, p_quantidade integer)
  LANGUAGE plpgsql
AS $$
DECLARE
  v_novo bigint;
BEGIN
  IF p_quantidade IS NULL OR p_quantidade < 1 OR p_quantidade > 9999 THEN
    RAISE EXCEPTION 'A quantidade de cópias deve estar entre 1 e 9999.' USING ERRCODE = 'P0001';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM velta_ven.container WHERE id_container = p_id_container) THEN
    RAISE EXCEPTION 'O container % não está cadastrado.', coalesce(p_id_container::text, '(vazio)')
      USING ERRCODE = 'P0001';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM velta_ven.invoice WHERE id_invoice = p_id_invoice_destino) THEN
    RAISE EXCEPTION 'A invoice % não está cadastrada.', coalesce(p_id_invoice_destino::text, '(vazia)')
      USING ERRCODE = 'P0001';
  END IF;

  FOR i IN 1 .. p_quantidade LOOP
    v_novo := nextval('velta_ven.sq_container');
    INSERT INTO velta_ven.container
      (id_container, id_invoice, numero_container, data_carregamento, lacre, lacre_sif, numero_sd, numero_re,
       cambio, data_taxa_cambio, valor_taxa_cambio, valor_previsto, data_prevista, valor_adiantamento,
       data_adiantamento, observacao_expedicao, tipo_estufagem, id_armazem_exportacao, sequencial_nota_remessa,
       sequencial_transportadora, placa_veiculo, certificado_sanitario1, certificado_sanitario2,
       certificado_sanitario3, certificado_sanitario4, numero_riex, sd_re_diferente_invoice, valor_frete,
       data_saida_armazem, frete_companhia, marca, data_abate, data_abate_final, data_producao,
       data_producao_final, data_validade, data_validade_final, valor_seguro, destaca_frete_seguro_nota,
       faturamento_antecipado, exportacao_indireta, codigo_fornecedor_ind)
    SELECT v_novo, p_id_invoice_destino, numero_container, data_carregamento, lacre, lacre_sif, numero_sd, numero_re,
           cambio, data_taxa_cambio, valor_taxa_cambio, valor_previsto, data_prevista, valor_adiantamento,
           data_adiantamento, observacao_expedicao, tipo_estufagem, id_armazem_exportacao, sequencial_nota_remessa,
           sequencial_transportadora, placa_veiculo, certificado_sanitario1, certificado_sanitario2,
           certificado_sanitario3, certificado_sanitario4, numero_riex, sd_re_diferente_invoice, valor_frete,
           data_saida_armazem, frete_companhia, marca, data_abate, data_abate_final, data_producao,
           data_producao_final, data_validade, data_validade_final, valor_seguro, destaca_frete_seguro_nota,
           faturamento_antecipado, exportacao_indireta, codigo_fornecedor_ind
      FROM velta_ven.container
     WHERE id_container = p_id_container;

    -- Content lines with their new keys (a line without key gets none), then the criteria
    -- following their lines.
    WITH linha AS MATERIALIZED (
      SELECT cp.*, CASE WHEN cp.id_container_produto IS NOT NULL
                        THEN nextval('velta_ven.sq_container_produto') END AS novo
        FROM velta_ven.container_produto cp
       WHERE cp.id_container = p_id_container),
    copia AS (
      INSERT INTO velta_ven.container_produto
        (id_container_produto, id_container, codigo_empresa, sequencia_embarque, sequencial_produto, tipo_unidade,
         quantidade, valor, valor_unitario_fob, valor_frete, valor_desconto_transferencia,
         permite_carregar_producao_dia, desativar_contrato, desativar_tolerancia_expedicao, descricao_cliente,
         numero_re, drawback, local_expedicao)
      SELECT l.novo, v_novo, l.codigo_empresa, l.sequencia_embarque, l.sequencial_produto, l.tipo_unidade,
             l.quantidade, l.valor, l.valor_unitario_fob, l.valor_frete, l.valor_desconto_transferencia,
             l.permite_carregar_producao_dia, l.desativar_contrato, l.desativar_tolerancia_expedicao,
             l.descricao_cliente, l.numero_re, l.drawback, l.local_expedicao
        FROM linha l)
    INSERT INTO velta_ven.criterio_expedicao_container
      (id_container_produto, id_container, codigo_empresa, sequencial_produto, data_inicial, data_final, quantidade)
    SELECT l.novo, v_novo, ce.codigo_empresa, ce.sequencial_produto, ce.data_inicial, ce.data_final, ce.quantidade
      FROM velta_ven.criterio_expedicao_container ce
      LEFT JOIN linha l ON l.id_container_produto = ce.id_container_produto
     WHERE ce.id_container = p_id_container;

    INSERT INTO velta_ven.container_certificado (id_container, tipo, numero)
    SELECT v_novo, tipo, numero FROM velta_ven.container_certificado
     WHERE id_container = p_id_container ORDER BY id_container_certificado;
    INSERT INTO velta_ven.container_shiping (id_container, shiping_mark)
    SELECT v_novo, shiping_mark FROM velta_ven.container_shiping
     WHERE id_container = p_id_container ORDER BY id_container_shiping;
  END LOOP;
END;
$$;

-- A container released for shipping or invoicing (it has a shipping order) cannot be
-- deleted: its release must be undone first. The refusal names tg_container_exclusao, whose
-- text velta.erro_mensagem holds. Its side rows, contents and criteria go with it otherwise
-- (their foreign keys cascade).
CREATE FUNCTION pkg_container.tg_container_exclusao()
  RETURNS trigger
  LANGUAGE plpgsql
AS $$
BEGIN
  IF OLD.sequencial_pedido IS NOT NULL THEN
    RAISE EXCEPTION 'delete on table "container" refused by "tg_container_exclusao": shipping order %',
                    OLD.sequencial_pedido
      USING ERRCODE = '23503';
  END IF;
  RETURN OLD;
END;
$$;

CREATE TRIGGER tg_container_exclusao
  BEFORE DELETE ON velta_ven.container
  FOR EACH ROW EXECUTE FUNCTION pkg_container.tg_container_exclusao();
