-- The producing companies of an export order. Company 1 distributes production among the
-- producing companies and does not use proformas. Companies 1 and 3 run active production
-- lines; company 4 only an inactive one (though order 100 names it); company 2 none.
-- Order 100 (contract, direct export) is produced by companies 1 and 4 and has production
-- distributed to company 1 (products 1 and 2) and to company 3 (product 1, left from
-- before). Proforma 10 names company 3 as its producer.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, sif) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste', '1234'), (2, 'Filial Dois Ltda.', 'Dois', NULL),
  (3, 'Produtora Três Ltda.', 'Três', '3333'), (4, 'Parada Quatro Ltda.', 'Quatro', '4444');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_proforma, distribui_producao_encomendada) VALUES
  (1, 0, 1);
INSERT INTO velta_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, ativa) VALUES
  (1, 'Desossa', 1, 1), (2, 'Miúdos', 1, 0), (3, 'Abate', 3, 1), (4, 'Fechada', 4, 0);

INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 156, 'China');
INSERT INTO velta_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, ativo, exige_controle_contra_marca) VALUES
  (5, 'China Continental', 'CN', 'D', 1, 0);
INSERT INTO velta_pec.destino_abate_pais (id_destino_abate, id_pais) VALUES (5, 1);
INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES (10, 'Importador Ativo', 1);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (10, 'Importador Ativo', 10);
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 1001, 'Picanha'), (2, 1002, 'Alcatra');
INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, codigo_importador, codigo_moeda, pais_destino,
                                situacao, situacao_aprovacao, regularizado) VALUES
  (10, 1, 'PF-10', 10, 2, 1, 'V', 'A', 'S');
INSERT INTO velta_ven.proforma_item (id_proforma_item, id_proforma, sequencial_produto, descricao_produto, peso_liquido, valor) VALUES
  (1, 10, 1, 'Picanha', 1, 1000);
INSERT INTO velta_ven.proforma_linha_producao (id_proforma_linha_producao, id_proforma, codigo_empresa) VALUES (1, 10, 3);

INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, tipo_comissao,
                                   tipo_consignatario, codigo_cliente, pais_destino, id_destino_abate, codigo_moeda,
                                   data_criacao) VALUES
  (100, 1, 'Duas produtoras', 'C', 'ED', 'G', 'N', 10, 1, 5, 2, '2024-02-01');
INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda_linha_producao, id_ordem_venda, codigo_empresa) VALUES
  (1, 100, 1), (2, 100, 4);
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade) VALUES
  (1, 100, 1, 60), (2, 100, 2, 40);
INSERT INTO velta_ven.item_distribuicao_producao (id_item_distribuicao_producao, id_ordem_venda, sequencial_produto,
                                                  codigo_empresa, quantidade) VALUES
  (1, 100, 1, 1, 30), (2, 100, 2, 1, 40), (3, 100, 1, 3, 30);
SET session_replication_role = origin;
SELECT setval('velta_ven.sq_ordem_venda', 1000);
SELECT setval('velta_ven.sq_ordem_venda_linha_producao', 1000);
SELECT setval('velta_ven.sq_item_distribuicao_producao', 1000);
