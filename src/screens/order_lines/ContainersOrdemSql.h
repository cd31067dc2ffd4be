#pragma once
// The statements of an export order's containers: the containers of all the order's invoices
// with what they show of their shipping order, titles, warehouse, carrier and supplier; their
// writer; the look-ups of the checks and the searches; the re-read the release starts from;
// the invoice of the current order a move or copy goes to; the release, its undo and the copy.

namespace velta::screens::order_lines::sql {

// The containers of every invoice of the order, by invoice. The started-shipping count is the
// number of lots loaded on the items of the shipping order; the invoice numbers are those of
// the shipping order's outgoing notes (first 100 characters).
inline constexpr const char *Q_Container = R"SQL(SELECT /*PRG# 7313*/ c.*,
       tpa.data_fechamento AS data_fechamento,
       tpa.valor_pago AS valor_fechamento,
       COALESCE((SELECT count(*)
                   FROM velta_ven.item_pedido ip
                   JOIN velta_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
                  WHERE ip.sequencial_pedido = c.sequencial_pedido), 0) AS iniciou_expedicao,
       CASE WHEN c.sequencial_pedido IS NOT NULL
            THEN substr(velta_ven.notas_pedido(c.sequencial_pedido), 1, 100) END AS numero_nota,
       ae.nome AS descricao_armazem,
       ns.nota_saida AS nota_saida,
       t.razao_social AS razao_social_transportadora,
       CASE c.tipo_estufagem WHEN 'L' THEN 'Local' WHEN 'T' THEN 'Armazem' ELSE 'Ambos' END AS desc_tipo_estufagem,
       r.placa_veiculo AS placa_veiculo_container,
       r.placa_carreta AS placa_carreta,
       tr.razao_social AS razao_transportadora_container,
       fu.nome AS motorista,
       i.modo_transporte AS modo_transporte,
       tpf.numero_titulo AS numero_titulo,
       tpf.data_vencimento AS data_vencimento,
       CASE c.situacao WHEN 'F' THEN 'Faturado' WHEN 'C' THEN 'Cancelado' WHEN 'D' THEN 'Devolvido'
                       ELSE 'Aberto' END AS descricao_situacao,
       fo.razao_social AS razao_fornecedor_ind
  FROM velta_ven.container c
  JOIN velta_ven.invoice i ON i.id_invoice = c.id_invoice
  LEFT JOIN velta_fin.titulo_pagar tpa ON tpa.sequencial_titulo_pagar = c.sequencial_titulo_adiantamento
  LEFT JOIN velta_fin.titulo_pagar tpf ON tpf.sequencial_titulo_pagar = c.titulo_pagar_frete
  LEFT JOIN velta_ven.armazem_exportacao ae ON ae.id_armazem_exportacao = c.id_armazem_exportacao
  LEFT JOIN velta_mat.nota_saida ns ON ns.sequencial_nota_saida = c.sequencial_nota_remessa
  LEFT JOIN velta_ven.transportadora t ON t.sequencial_transportadora = c.sequencial_transportadora
  LEFT JOIN velta_ven.pedido p ON p.sequencial_pedido = c.sequencial_pedido
  LEFT JOIN velta_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
  LEFT JOIN velta_ven.transportadora tr ON tr.sequencial_transportadora = r.sequencial_transportadora
  LEFT JOIN velta_rh.funcionario fu ON fu.codigo_funcionario = r.codigo_motorista
  LEFT JOIN velta_mat.fornecedor fo ON fo.codigo_fornecedor = c.codigo_fornecedor_ind
 WHERE i.id_ordem_venda = :id_ordem_venda::bigint
 ORDER BY c.id_invoice, c.id_container)SQL";

// The writer: the shipping order, release stamps, titles and situation are never written
// here; an update leaves the slaughter, production and expiry dates as inserted.
inline constexpr const char *Upd_ContainerInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.container
  (id_container, id_invoice, numero_container, data_carregamento, lacre, lacre_sif, numero_sd, numero_re,
   cambio, data_taxa_cambio, valor_taxa_cambio, valor_previsto, data_prevista, valor_adiantamento,
   data_adiantamento, observacao_expedicao, tipo_estufagem, id_armazem_exportacao, sequencial_nota_remessa,
   sequencial_transportadora, placa_veiculo, certificado_sanitario1, certificado_sanitario2,
   certificado_sanitario3, certificado_sanitario4, numero_riex, sd_re_diferente_invoice, valor_frete,
   data_saida_armazem, frete_companhia, marca, data_abate, data_abate_final, data_producao,
   data_producao_final, data_validade, data_validade_final, valor_seguro, destaca_frete_seguro_nota,
   faturamento_antecipado, exportacao_indireta, codigo_fornecedor_ind)
VALUES
  (:ID_CONTAINER, :ID_INVOICE, :NUMERO_CONTAINER, :DATA_CARREGAMENTO, :LACRE, :LACRE_SIF, :NUMERO_SD, :NUMERO_RE,
   :CAMBIO, :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :VALOR_PREVISTO, :DATA_PREVISTA, :VALOR_ADIANTAMENTO,
   :DATA_ADIANTAMENTO, :OBSERVACAO_EXPEDICAO, :TIPO_ESTUFAGEM, :ID_ARMAZEM_EXPORTACAO, :SEQUENCIAL_NOTA_REMESSA,
   :SEQUENCIAL_TRANSPORTADORA, :PLACA_VEICULO, :CERTIFICADO_SANITARIO1, :CERTIFICADO_SANITARIO2,
   :CERTIFICADO_SANITARIO3, :CERTIFICADO_SANITARIO4, :NUMERO_RIEX, :SD_RE_DIFERENTE_INVOICE, :VALOR_FRETE,
   :DATA_SAIDA_ARMAZEM, :FRETE_COMPANHIA, :MARCA, :DATA_ABATE, :DATA_ABATE_FINAL, :DATA_PRODUCAO,
   :DATA_PRODUCAO_FINAL, :DATA_VALIDADE, :DATA_VALIDADE_FINAL, :VALOR_SEGURO, :DESTACA_FRETE_SEGURO_NOTA,
   :FATURAMENTO_ANTECIPADO, :EXPORTACAO_INDIRETA, :CODIGO_FORNECEDOR_IND))SQL";

inline constexpr const char *Upd_ContainerModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.container
   SET id_container = :ID_CONTAINER, id_invoice = :ID_INVOICE, numero_container = :NUMERO_CONTAINER,
       data_carregamento = :DATA_CARREGAMENTO, lacre = :LACRE, lacre_sif = :LACRE_SIF, numero_sd = :NUMERO_SD,
       numero_re = :NUMERO_RE, cambio = :CAMBIO, data_taxa_cambio = :DATA_TAXA_CAMBIO,
       valor_taxa_cambio = :VALOR_TAXA_CAMBIO, valor_previsto = :VALOR_PREVISTO, data_prevista = :DATA_PREVISTA,
       valor_adiantamento = :VALOR_ADIANTAMENTO, data_adiantamento = :DATA_ADIANTAMENTO,
       observacao_expedicao = :OBSERVACAO_EXPEDICAO, tipo_estufagem = :TIPO_ESTUFAGEM,
       id_armazem_exportacao = :ID_ARMAZEM_EXPORTACAO, sequencial_nota_remessa = :SEQUENCIAL_NOTA_REMESSA,
       sequencial_transportadora = :SEQUENCIAL_TRANSPORTADORA, placa_veiculo = :PLACA_VEICULO,
       certificado_sanitario1 = :CERTIFICADO_SANITARIO1, certificado_sanitario2 = :CERTIFICADO_SANITARIO2,
       certificado_sanitario3 = :CERTIFICADO_SANITARIO3, certificado_sanitario4 = :CERTIFICADO_SANITARIO4,
       numero_riex = :NUMERO_RIEX, sd_re_diferente_invoice = :SD_RE_DIFERENTE_INVOICE, valor_frete = :VALOR_FRETE,
       data_saida_armazem = :DATA_SAIDA_ARMAZEM, frete_companhia = :FRETE_COMPANHIA, marca = :MARCA,
       valor_seguro = :VALOR_SEGURO, destaca_frete_seguro_nota = :DESTACA_FRETE_SEGURO_NOTA,
       faturamento_antecipado = :FATURAMENTO_ANTECIPADO, exportacao_indireta = :EXPORTACAO_INDIRETA,
       codigo_fornecedor_ind = :CODIGO_FORNECEDOR_IND
 WHERE id_container = :OLD_ID_CONTAINER)SQL";

inline constexpr const char *Upd_ContainerDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.container
 WHERE id_container = :OLD_ID_CONTAINER)SQL";

// Whether the entities of a carrier and a supplier are active (null: no such code or entity).
inline constexpr const char *Q_EntidadesAtivas = R"SQL(SELECT /*PRG# 7313*/
       (SELECT e.ativa FROM velta_ven.transportadora t
          JOIN velta_ven.entidade e ON e.id_entidade = t.id_entidade
         WHERE t.sequencial_transportadora = :transportadora::bigint) AS transportadora_ativa,
       (SELECT e.ativa FROM velta_mat.fornecedor f
          JOIN velta_ven.entidade e ON e.id_entidade = f.id_entidade
         WHERE f.codigo_fornecedor = :fornecedor::bigint) AS fornecedor_ativo)SQL";

// The names the leave checks fill (column 1), with the entity whose activity is checked
// (column 2).
inline constexpr const char *Q_NomeArmazem = R"SQL(SELECT /*PRG# 7313*/ nome FROM velta_ven.armazem_exportacao
 WHERE id_armazem_exportacao = :codigo::bigint)SQL";
inline constexpr const char *Q_NomeTransportadora = R"SQL(SELECT /*PRG# 7313*/ razao_social, id_entidade
  FROM velta_ven.transportadora WHERE sequencial_transportadora = :codigo::bigint)SQL";
inline constexpr const char *Q_NomeFornecedor = R"SQL(SELECT /*PRG# 7313*/ razao_social, id_entidade
  FROM velta_mat.fornecedor WHERE codigo_fornecedor = :codigo::bigint)SQL";
inline constexpr const char *Q_NumeroNotaRemessa = R"SQL(SELECT /*PRG# 7313*/ nota_saida
  FROM velta_mat.nota_saida WHERE sequencial_nota_saida = :codigo::bigint)SQL";

// The searches: warehouses; the dispatch notes of the order's storage dispatches to the
// container's warehouse (the key in column 6); carriers; suppliers (the last two with
// their entity's name).
inline constexpr const char *S_Armazem = R"SQL(SELECT /*PRG# 7313*/ id_armazem_exportacao AS "Código",
       nome AS "Armazem Exportação"
  FROM velta_ven.armazem_exportacao)SQL";
inline constexpr const char *S_NotaRemessa = R"SQL(SELECT /*PRG# 7313*/ ns.nota_saida AS "Nota Saída",
       ns.data_emissao AS "Emissão", ra.sequencial_pedido AS "Pedido", ns.codigo_cliente AS "Cliente",
       cl.razao_social AS "Razão Social", ns.sequencial_nota_saida AS "Código"
  FROM velta_ven.remessa_armazenagem ra
  JOIN velta_mat.nota_saida ns ON ns.sequencial_pedido = ra.sequencial_pedido
  LEFT JOIN velta_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
 WHERE ra.id_ordem_venda = :id_ordem_venda::bigint
   AND ra.id_armazem_exportacao = :id_armazem_exportacao::bigint)SQL";
inline constexpr const char *S_Transportadora = R"SQL(SELECT /*PRG# 7313*/ t.sequencial_transportadora AS "Transportadora",
       e.razao_social AS "Razão Social"
  FROM velta_ven.transportadora t
  JOIN velta_ven.v_entidade e ON e.id_entidade = t.id_entidade)SQL";
inline constexpr const char *S_Fornecedor = R"SQL(SELECT /*PRG# 7313*/ f.codigo_fornecedor AS "Fornecedor",
       e.razao_social AS "Razão Social"
  FROM velta_mat.fornecedor f
  JOIN velta_ven.v_entidade e ON e.id_entidade = f.id_entidade)SQL";

// The invoices of the current order a container may move or be copied to.
inline constexpr const char *S_InvoiceOrdem = R"SQL(SELECT /*PRG# 7313*/ numero_invoice AS "Invoice",
       numero_reserva AS "Reserva", nome_navio AS "Navio", numero_bl AS "No. BL"
  FROM velta_ven.invoice
 WHERE id_ordem_venda = :id_ordem_venda::bigint)SQL";

// The invoices of the current order with that number (a move or copy needs exactly one).
inline constexpr const char *Q_InvoiceDestino = R"SQL(SELECT /*PRG# 7313*/ id_invoice FROM velta_ven.invoice
 WHERE id_ordem_venda = :id_ordem_venda::bigint AND numero_invoice = :numero_invoice::text
 ORDER BY id_invoice
 LIMIT 2)SQL";

// The container as stored, for the release: its type, shipping order with its invoice
// numbers (first 100 characters) and started-shipping count.
inline constexpr const char *Q_ContainerLiberacao = R"SQL(SELECT /*PRG# 7313*/ c.tipo_estufagem, c.sequencial_pedido,
       substr(velta_ven.notas_pedido(c.sequencial_pedido), 1, 100) AS nota,
       COALESCE((SELECT count(*)
                   FROM velta_ven.item_pedido ip
                   JOIN velta_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
                  WHERE ip.sequencial_pedido = c.sequencial_pedido), 0) AS iniciou_expedicao
  FROM velta_ven.container c
 WHERE c.id_container = :id_container::bigint)SQL";

// The port of origin and transport mode of a container's invoice.
inline constexpr const char *Q_PortoOrigem = R"SQL(SELECT /*PRG# 7313*/ porto_origem, modo_transporte
  FROM velta_ven.invoice WHERE id_invoice = :id_invoice::bigint)SQL";

// The situation of a shipping order ('F' billed).
inline constexpr const char *Q_SituacaoPedido = R"SQL(SELECT /*PRG# 7313*/ situacao FROM velta_ven.pedido
 WHERE sequencial_pedido = :sequencial_pedido::bigint)SQL";

inline constexpr const char *Call_Liberar = R"SQL(CALL /*PRG# 7313*/ pkg_container.liberar_expedicao_faturamento(
  :id_invoice::bigint, :id_container::bigint, :expedicao::integer))SQL";
inline constexpr const char *Call_Desfazer = R"SQL(CALL /*PRG# 7313*/ pkg_container.desfazer_liberar_exped_fat(
  :id_container::bigint))SQL";
inline constexpr const char *Call_Copiar = R"SQL(CALL /*PRG# 7313*/ pkg_container.copiar(
  :id_container::bigint, :id_invoice_destino::bigint, :quantidade::integer))SQL";

} // namespace velta::screens::order_lines::sql
