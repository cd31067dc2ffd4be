-- Suite views over the purchasing and product tables: direct purchase orders with their
-- situation and names, supplier homologations with their situation text, and the fiscal
-- data of a product.

-- Direct purchase orders with the situation the screens show and the names of their parties.
-- Situation: approved and not yet sent "Aprovado"; approved and sent "Aguardando Recebimento",
-- or "Recebimento em Atraso" once the expected delivery day has passed; waiting in the
-- approval workflow "Liberado Aprovação"; last workflow answer a rejection "Reprovado";
-- otherwise "Pendente".
CREATE VIEW velta_mat.v_ordem_compra_direta AS
SELECT oc.*,
       CASE
           WHEN oc.aprovado = 'S' AND oc.enviada = 0 THEN 'Aprovado'
           WHEN oc.aprovado = 'S' AND oc.previsao_entrega < statement_timestamp()::date THEN 'Recebimento em Atraso'
           WHEN oc.aprovado = 'S' THEN 'Aguardando Recebimento'
           WHEN oc.workflow = 1 THEN 'Liberado Aprovação'
           WHEN (SELECT hw.resposta
                   FROM velta_ger.historico_workflow hw
                  WHERE hw.id_tabela_base = 2
                    AND hw.chave = oc.sequencial_ordem_compra
                  ORDER BY hw.data_resposta DESC, hw.id_historico_workflow DESC
                  LIMIT 1) = 'R' THEN 'Reprovado'
           ELSE 'Pendente'
       END::varchar(30) AS situacao_compra,
       CASE oc.origem WHEN 'C' THEN 'Cadastro' WHEN 'O' THEN 'Ordem Venda' END::varchar(20) AS origem_descricao,
       f.razao_social AS razao_social_fornecedor,
       cat.codigo AS codigo_categoria,
       cat.descricao AS descricao_categoria,
       cat.aplicacao,
       cat.solicita_justificativa,
       i.descricao AS descricao_moeda,
       i.cifra,
       e.razao_social AS razao_social_empresa,
       le.descricao_local AS local_entrega,
       t.razao_social AS razao_social_transportadora
  FROM velta_mat.ordem_compra oc
  LEFT JOIN velta_mat.fornecedor f ON f.codigo_fornecedor = oc.codigo_fornecedor
  LEFT JOIN velta_mat.categoria_compra_direta cat ON cat.id_categoria_compra_direta = oc.id_categoria_compra_direta
  LEFT JOIN velta_fin.indice i ON i.codigo_indice = oc.codigo_indice
  LEFT JOIN velta_fis.empresa e ON e.codigo_empresa = oc.codigo_empresa
  LEFT JOIN velta_mat.local_entrega le ON le.sequencial_local_entrega = oc.sequencial_local_entrega
  LEFT JOIN velta_ven.transportadora t ON t.sequencial_transportadora = oc.sequencial_transportadora
 WHERE oc.direta = 1;

-- Supplier homologations: an approved homologation is "VIGENTE" until its end day, then
-- "VENCIDA"; rejected ones are "REPROVADA", cancelled ones "CANCELADA".
CREATE VIEW velta_mat.v_brc_homolog_forncedor AS
SELECT h.id_homolog_fornecedor,
       h.codigo_fornecedor,
       h.situacao,
       CASE
           WHEN h.situacao = 'A' AND (h.data_final IS NULL OR h.data_final >= statement_timestamp()::date) THEN 'VIGENTE'
           WHEN h.situacao = 'A' THEN 'VENCIDA'
           WHEN h.situacao = 'R' THEN 'REPROVADA'
           ELSE 'CANCELADA'
       END::varchar(20) AS descricao_situacao,
       h.data_inicial,
       h.data_final
  FROM velta_mat.brc_homolog_fornecedor h;

-- Fiscal data of a product, one row per product (empty fiscal columns when the product has
-- no fiscal row).
CREATE VIEW velta_ven.v_produto AS
SELECT p.sequencial_produto,
       concat_ws(' - ', p.codigo_produto, p.descricao)::varchar(300) AS produto,
       pf.classificacao_fiscal,
       pf.ncm,
       pf.grupo_icms,
       pf.destaca_ipi_base_calculo_icms,
       pf.substituicao_pis_cofins,
       pf.desconta_diferenca_icms,
       pf.substituicao_retencao,
       pf.papel_imune,
       pf.comestivel,
       pf.utiliza_pagamento_icms,
       pf.principal,
       pf.numero_recopi,
       pf.descricao_faturamento,
       pf.descricao_ministerio,
       pf.tipo_frete,
       pf.nbm,
       pf.codigo_inac,
       pf.ham,
       pf.credito_presumido,
       pf.tipo_efd,
       pf.genero_efd,
       pf.classificacao_efd,
       pf.codigo_ex_ipi,
       pf.codigo_lst,
       pf.aliquota_icms_interno,
       pf.codigo_produto_anp,
       pf.descricao_produto_anp,
       pf.anp_percentual_mixgn
  FROM velta_ven.produto p
  LEFT JOIN velta_ven.produto_fiscal pf ON pf.sequencial_produto = p.sequencial_produto;
