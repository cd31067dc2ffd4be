-- Company 1 with three orders: 100 open with contract (two invoices, two containers, a
-- proforma linked), 200 closed with contract (one invoice with a container), 300 open
-- without contract (one invoice, no container). Order 400 belongs to company 2. The
-- containers cover the derived columns: own SD/RE against the invoice's, a negotiated rate
-- against the currency's rate on the shipping order's billing day, billing notes and driver.
-- Foreign keys are not checked here: the fixture names only what the screens read.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Filial Dois Ltda.', 'Dois');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 2);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_fin.movimento_indice (codigo_indice, data, valor) VALUES (2, '2024-04-10', 5.25);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_integracao_osgt) VALUES (1, 0), (2, 0);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (10, 'Importador Dez', 10);
INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma) VALUES (1, 1, 'PF-1'), (2, 1, 'PF-2');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, codigo_cliente,
                                   codigo_moeda, tipo_consignatario, tipo_comissao, usuario_criacao,
                                   usuario_conclusao_expedicao, data_conclusao_expedicao, data_criacao) VALUES
  (100, 1, 'Aberta com contrato', 'C', 'ED', 10, 2, 'N', 'G', 'ana', NULL, NULL, '2024-02-01'),
  (200, 1, 'Fechada com contrato', 'C', 'ED', 10, 2, 'P', 'D', 'ana', 'U', '2024-03-03 14:05:09', '2024-02-02'),
  (300, 1, 'Aberta sem contrato', 'S', NULL, 10, 2, NULL, NULL, 'ana', NULL, NULL, '2024-02-03'),
  (400, 2, 'Da filial', 'C', 'ED', NULL, 2, NULL, NULL, 'ana', NULL, NULL, '2024-02-04');
INSERT INTO velta_ven.ordem_venda_proforma (id_ordem_venda, id_proforma) VALUES (100, 2), (200, 1);
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, modo_transporte, numero_sd, numero_re) VALUES
  (50, 100, 'INV-Alfa', 'M', 'SD-50', 'RE-50'),
  (51, 100, 'inv-beta', 'A', 'SD-51', 'RE-51'),
  (52, 200, 'INV-Gama', 'R', 'SD-52', 'RE-52'),
  (53, 300, 'INV-Delta', NULL, NULL, NULL),
  (54, 400, 'INV-Filial', 'M', NULL, NULL);
INSERT INTO velta_ven.proforma_invoice (id_proforma, id_invoice) VALUES (2, 50);
INSERT INTO velta_rh.funcionario (codigo_funcionario, nome) VALUES (7, 'Motorista Sete');
INSERT INTO velta_ven.romaneio (sequencial_romaneio, codigo_motorista) VALUES (8, 7);
INSERT INTO velta_ven.pedido (sequencial_pedido, codigo_empresa, data_pedido, data_faturamento, sequencial_romaneio) VALUES
  (900, 1, '2024-04-01', '2024-04-10 15:30:00', 8),
  (901, 1, '2024-04-01', NULL, NULL);
INSERT INTO velta_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido) VALUES
  (1, 1, 1502, 900), (2, 1, 1501, 900);
INSERT INTO velta_ven.container (id_container, id_invoice, numero_container, cambio, valor_taxa_cambio,
                                 sd_re_diferente_invoice, numero_sd, numero_re, sequencial_pedido, tipo_estufagem) VALUES
  (60, 50, 'CONT-60', 'N', 4.8, 1, 'SD-60', 'RE-60', NULL, 'L'),
  (61, 51, 'CONT-61', 'M', NULL, 0, 'SD-61', 'RE-61', 900, 'T'),
  (62, 52, 'CONT-62', 'M', NULL, 0, NULL, NULL, 901, NULL);
SET session_replication_role = origin;
