-- User texts of database errors.
--
-- pkg_erro.mensagem_erro receives the technical message of an error in the form
--   SQLSTATE <five characters>: <primary message>
--   DETAIL: <detail>                      (second line, optional)
-- and answers the text for the user from velta.erro_mensagem:
--   1. a row of a constraint whose name appears in double quotes in the message;
--   2. a row of the exact SQLSTATE, then a row of its two-character class;
-- among rows of the same kind, one whose texto_contem occurs in the message wins over one
-- without it. When nothing maps, the technical message itself is the answer.

CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text)
  RETURNS text
  LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v_linha    text := split_part(p_mensagem, E'\n', 1);
  v_sqlstate text := substring(v_linha FROM '^SQLSTATE ([0-9A-Z]{5}):');
  v_primaria text := coalesce(substring(v_linha FROM '^SQLSTATE [0-9A-Z]{5}: ?(.*)$'), v_linha);
  v_detalhe  text := substring(p_mensagem FROM E'\nDETAIL: ([^\n]*)');
  v_modelo   text;
  v_nome     text;
BEGIN
  IF p_mensagem IS NULL THEN
    RETURN NULL;
  END IF;

  -- 1. By constraint: the first quoted name of the message that has a row.
  SELECT m.mensagem, m.nome_constraint
    INTO v_modelo, v_nome
    FROM regexp_matches(p_mensagem, '"([^"]+)"', 'g') WITH ORDINALITY AS q(nome, ordem)
    JOIN velta.erro_mensagem m ON lower(m.nome_constraint) = lower(q.nome[1])
   WHERE NULLIF(m.texto_contem, '') IS NULL OR strpos(lower(p_mensagem), lower(m.texto_contem)) > 0
   ORDER BY q.ordem, (NULLIF(m.texto_contem, '') IS NULL), m.id_erro_mensagem
   LIMIT 1;

  -- 2. By SQLSTATE, the exact code before its class.
  IF v_modelo IS NULL AND v_sqlstate IS NOT NULL THEN
    SELECT m.mensagem
      INTO v_modelo
      FROM velta.erro_mensagem m
     WHERE m.sqlstate IN (v_sqlstate, left(v_sqlstate, 2))
       AND (NULLIF(m.texto_contem, '') IS NULL OR strpos(lower(p_mensagem), lower(m.texto_contem)) > 0)
     ORDER BY length(m.sqlstate) DESC, (NULLIF(m.texto_contem, '') IS NULL), m.id_erro_mensagem
     LIMIT 1;
  END IF;

  IF v_modelo IS NULL THEN
    RETURN p_mensagem;
  END IF;

  RETURN replace(replace(replace(replace(replace(v_modelo,
           '<TABELA>', coalesce(substring(v_primaria FROM '(?:relation|table) "([^"]+)"'), '')),
           '<COLUNA>', coalesce(substring(v_primaria FROM 'column "([^"]+)"'), '')),
           '<CONSTRAINT>', coalesce(v_nome, substring(v_primaria FROM 'constraint "([^"]+)"'), '')),
           '<MENSAGEM>', coalesce(v_primaria, '')),
           '<DETALHE>', coalesce(v_detalhe, ''));
END;
$$;

COMMENT ON FUNCTION pkg_erro.mensagem_erro(text) IS
  'Text for the user of a technical error message (see velta.erro_mensagem).';

------------------------------------------------------------------------------------------
-- The texts.
------------------------------------------------------------------------------------------

-- By constraint: what cannot be deleted while dependent rows exist, and the duplicates
-- the export screens can cause.
INSERT INTO velta.erro_mensagem (nome_constraint, texto_contem, mensagem) VALUES
  ('fk_ordem_venda_item_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existem produtos cadastrados nela.'),
  ('fk_invoice_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existem invoices cadastradas nela.'),
  ('fk_ordem_venda_linha_producao_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existem empresas liberadas para produzi-la.'),
  ('fk_item_distribuicao_producao_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existe distribuição de produção para ela.'),
  ('fk_lote_entrada_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existem etiquetas produzidas para ela.'),
  ('fk_item_tabela_pcp_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existem ordens de produção relacionadas a ela.'),
  ('fk_tabela_pcp_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existem ordens de produção relacionadas a ela.'),
  ('fk_ordem_pagamento_item_id_ordem_venda', 'update or delete',
   'Não é possível excluir a Ordem de Venda: existem ordens de pagamento vinculadas a ela.'),
  ('fk_ordem_venda_contra_marca_item_id_ordem_venda_item', 'update or delete',
   'Não é possível excluir o Produto: ele está distribuído nas contra-marcas da Ordem de Venda.'),
  ('fk_container_id_invoice', 'update or delete',
   'Não é possível excluir a Invoice: existem containers cadastrados nela.'),
  ('fk_criterio_expedicao_container_id_container_produto', 'update or delete',
   'Não é possível excluir o Item do Container: existem critérios de expedição lançados para ele.'),
  ('tg_container_exclusao', NULL,
   'Não é possível excluir o Container: ele está liberado para a expedição ou para o faturamento. Desfaça a liberação antes de excluí-lo.'),
  ('fk_movimento_contrato_cambio_id_invoice', 'update or delete',
   'Não é possível excluir a Invoice: existem contratos de câmbio vinculados a ela.'),
  ('pk_ordem_venda', NULL,
   'Ordem de Venda já cadastrada.'),
  ('uq_ordem_venda_linha_producao_empresa', NULL,
   'Esta Empresa já está liberada para produzir a Ordem de Venda.'),
  ('uq_item_distribuicao_producao', NULL,
   'Já existe distribuição deste produto para esta Empresa na Ordem de Venda.'),
  ('uq_proforma_numero', NULL,
   'Número de Proforma já cadastrado nesta Empresa.'),
  ('ck_ordem_venda_ship_semana_inicio', NULL,
   'A semana do Shipments Date deve estar entre 1 e 52.'),
  ('ck_ordem_venda_ship_semana_final', NULL,
   'A semana do Shipments Date Finish deve estar entre 1 e 52.'),
  ('ck_flag', NULL,
   'Valor inválido: o campo aceita somente 1 (sim) ou 0 (não).');

-- By SQLSTATE (five characters) or class (two).
INSERT INTO velta.erro_mensagem (sqlstate, texto_contem, mensagem) VALUES
  ('23505', NULL,
   'Registro já cadastrado: já existe um registro com a mesma chave. Por favor verifique.'),
  ('23503', 'update or delete',
   'Não é possível excluir ou alterar este registro: existem outros registros vinculados a ele.'),
  ('23503', NULL,
   'O registro informado não está cadastrado no Sistema. Por favor verifique.'),
  ('23502', NULL,
   'É necessário informar o campo <COLUNA>.'),
  ('23514', NULL,
   'Valor inválido: o dado informado não atende às regras do cadastro. Por favor verifique.'),
  ('22001', NULL,
   'O texto informado é maior que o tamanho permitido para o campo.'),
  ('22003', NULL,
   'O valor informado está fora do limite permitido para o campo.'),
  ('22P02', NULL,
   'Valor em formato inválido. Por favor verifique.'),
  ('22021', NULL,
   'O texto informado contém um caractere inválido. Por favor verifique.'),
  ('22007', NULL,
   'Data inválida. Por favor verifique.'),
  ('22008', NULL,
   'Data inválida. Por favor verifique.'),
  ('42501', NULL,
   'Usuário sem permissão para realizar esta operação.'),
  ('40001', NULL,
   'A operação conflitou com a de outro usuário. Por favor tente novamente.'),
  ('40P01', NULL,
   'A operação conflitou com a de outro usuário. Por favor tente novamente.'),
  ('55P03', NULL,
   'Registro em uso por outro usuário. Por favor tente novamente em instantes.'),
  ('57014', NULL,
   'Operação cancelada.'),
  ('57', NULL,
   'A conexão com o banco de dados foi encerrada. Feche o Sistema e entre novamente.'),
  ('08', NULL,
   'A conexão com o banco de dados foi perdida. Feche o Sistema e entre novamente.'),
  ('P0001', NULL,
   '<MENSAGEM>');
