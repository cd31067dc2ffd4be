-- Company 1's order 100 with two invoices: 50 with two history rows (the newer one
-- "Embarcada", which the invoice takes over) and 51 without history; the demo's five
-- invoice situations. The order goes in without its references; the invoices and their
-- history go through the database's rules, so the trigger gives invoice 50 its situation.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES (1, 'Frigorífico Teste S.A.', 'Frigoteste');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_integracao_osgt) VALUES (1, 1);
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, usuario_criacao, data_criacao)
  VALUES (100, 1, 'Ordem com invoices', 'C', 'ED', 'ana', '2026-02-01');
SET session_replication_role = origin;
INSERT INTO velta_ven.situacao_invoice (id_situacao_invoice, descricao) VALUES
  (1, 'Em preparação'), (2, 'Aguardando embarque'), (3, 'Embarcada'),
  (4, 'Documentos enviados ao banco'), (5, 'Liquidada');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, modo_transporte,
                               data_aprovacao_documento, data_assinatura_documento) VALUES
  (50, 100, 'INV-50', 'M', '2026-03-05', NULL),
  (51, 100, 'INV-51', 'A', NULL, NULL);
INSERT INTO velta_ven.ordem_venda_historico (id_ordem_venda_historico, id_invoice, descricao, data,
                                             id_situacao_invoice, data_criacao, usuario_criacao) VALUES
  (1, 50, 'Invoice emitida', '2026-03-01', 1, '2026-03-01 09:15:00', 'ana'),
  (2, 50, 'Embarque confirmado - BL 778', '2026-03-20', 3, '2026-03-20 17:40:00', 'ana');
SELECT setval('velta_ven.sq_ordem_venda_historico', 100);
