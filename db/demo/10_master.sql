-- Demo data, step 1: master data. Companies with their export parameters and rights,
-- currencies with daily rates, countries with destination markets and ports, Incoterms,
-- payment terms, banks, parties (entities, importers, agents, brokers, suppliers, carriers,
-- warehouses, employees), languages, packaging, products, production lines and the small
-- reference tables of shipping. None of it depends on the scale.
SELECT setseed(0.42) \g /dev/null

------------------------------------------------------------------------------------------
-- Companies: the head office 1 with its branch 2, both exporting; company 3 has no export
-- parameters (its orders are listed by the query screen but never loaded for export).
------------------------------------------------------------------------------------------

INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES
  (1, 1058, 'Brasil'),
  (2, 1600, 'China'),
  (3, 3999, 'Japão'),
  (4, 230, 'Alemanha'),
  (5, 5738, 'Países Baixos (Holanda)'),
  (6, 2496, 'Estados Unidos'),
  (7, 6769, 'Rússia'),
  (8, 531, 'Arábia Saudita'),
  (9, 2402, 'Egito'),
  (10, 3514, 'Hong Kong'),
  (11, 1589, 'Chile'),
  (12, 2445, 'Emirados Árabes Unidos'),
  (13, 6289, 'Reino Unido'),
  (14, 1902, 'Coreia do Sul'),
  (15, 7412, 'Singapura'),
  (16, 400, 'Angola');

INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES
  (1, 'Real', 'R$'),
  (2, 'Dólar Americano', 'US$'),
  (3, 'Euro', '€'),
  (4, 'Libra Esterlina', '£'),
  (5, 'Iene', '¥');

INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf, logotipo, sif, cgc,
                               inscricao_estadual, endereco, numero, bairro, cep, cidade, id_pais,
                               fone, fax, smtp, porta, pop3, possui_conexao_segura_ssl,
                               utiliza_autenticacao_servidor, e_mail_comprador, codigo_indice)
VALUES
  (1, 'Frigorífico Velta S.A.', 'Velta Alimentos', 'SC',
   decode('iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAZklEQVR42mP4T2PAMGoB8Rb0iMghI1INwqWdgRhFZJs+'
          '/Cwgzw78WuhuAal2EFQ8LC0g3g5ilA1XC4jRTKQjhrEF+I0gPikPbwtwGURSVh9oCzCNI7U8HwkW4LGDag0vmlswstum'
          'APgBy/4Gy6bmAAAAAElFTkSuQmCC', 'base64'),
   '1234', '12.345.678/0001-90', '251.234.567', 'Rodovia SC-480, km 12', 's/n', 'Distrito Industrial',
   '89801-970', 'Chapecó', 1, '(49) 3321-4000', '(49) 3321-4001', 'smtp.velta.example', 587, 995, 1, 1,
   'compras@velta.example', 1),
  (2, 'Frigorífico Velta S.A. - Filial Rio Verde', 'Velta Rio Verde', 'GO', NULL,
   '2345', '12.345.678/0002-71', '10.456.789-0', 'Avenida das Indústrias', '1500', 'Setor Industrial',
   '75905-000', 'Rio Verde', 1, '(64) 3620-7000', NULL, 'smtp.velta.example', 587, 995, 1, 1,
   'compras.rioverde@velta.example', 1),
  (3, 'Velta Comercial Importadora Ltda.', 'Velta Comercial', 'SP', NULL,
   NULL, '98.765.432/0001-10', '110.222.333.444', 'Rua Funchal', '418', 'Vila Olímpia',
   '04551-060', 'São Paulo', 1, '(11) 3040-5000', NULL, NULL, NULL, NULL, 0, 0, NULL, 1);

INSERT INTO velta_fis.filial (codigo_empresa_filial, codigo_empresa) VALUES (2, 1);

INSERT INTO velta.config_velta (id_config_velta, moeda_nacional, ativa_cad_produto_suprimento,
                                calculo_faturamento, layout_ordem_venda, plano_contas_unificado,
                                codigo_pais_empresa, mascara_cnpj)
VALUES (1, 1, 0, 'PESO', 'A', 1, 1, '99.999.999/9999-99');

INSERT INTO velta_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 1), (2, 0), (3, 0);
INSERT INTO velta_pcp.parametros (codigo_empresa, mensagem_automatica, imp_etiqueta_montagem_pallet)
VALUES (1, 1, 1), (2, 0, 0), (3, 0, 0);
INSERT INTO velta_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa)
VALUES (1, 1), (2, 1), (3, 0);

-- Both application logins work for the three companies. direito_programa stays empty: no
-- row means every action is allowed on every program.
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa)
SELECT u.usuario, e.codigo_empresa
  FROM (VALUES ('velta_app'), ('velta_app2')) u (usuario)
 CROSS JOIN velta_fis.empresa e;

------------------------------------------------------------------------------------------
-- Daily exchange rates of the foreign currencies (national currency at 1) over the two
-- years of orders and a year beyond.
------------------------------------------------------------------------------------------

INSERT INTO velta_fin.movimento_indice (codigo_indice, data, valor)
SELECT i.codigo_indice, d.dia,
       CASE WHEN i.codigo_indice = 1 THEN 1
            ELSE round((i.base * (1 + 0.06 * sin(d.n / 47.0 + i.codigo_indice)
                                    + 0.02 * sin(d.n / 9.0 + 2 * i.codigo_indice)))::numeric, 8) END
  FROM (VALUES (1, 1.0), (2, 5.35), (3, 5.85), (4, 6.80), (5, 0.0365)) i (codigo_indice, base)
 CROSS JOIN LATERAL (
        SELECT n, demo_work.hoje() - (760 - n) * interval '1 day' AS dia
          FROM generate_series(0, 760 + 365) n) d;

------------------------------------------------------------------------------------------
-- Destination markets: the EU and Hilton markets require counter-marks; "Japão (suspenso)"
-- is inactive; "Mercado Interno" is no destination market (type 'I'); the Chile market has
-- no active flag at all. China has one market, Germany two, Singapore none, and Japan only
-- the inactive one.
------------------------------------------------------------------------------------------

INSERT INTO velta_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, ativo,
                                     exige_controle_contra_marca, volume_maximo_contra_marca,
                                     peso_maximo_contra_marca)
VALUES
  (1, 'União Europeia', 'UE', 'D', 1, 1, 1300, 27000),
  (2, 'Cota Hilton', 'HIL', 'D', 1, 1, 1100, 25000),
  (3, 'China', 'CN', 'D', 1, 0, NULL, NULL),
  (4, 'Halal', 'HAL', 'D', 1, 0, NULL, NULL),
  (5, 'Lista Geral', 'LG', 'D', 1, 0, NULL, NULL),
  (6, 'Rússia', 'RU', 'D', 1, 0, NULL, NULL),
  (7, 'Estados Unidos', 'US', 'D', 1, 0, NULL, NULL),
  (8, 'Japão (suspenso)', 'JP', 'D', 0, 0, NULL, NULL),
  (9, 'Mercado Interno', 'MI', 'I', 1, 0, NULL, NULL),
  (10, 'Chile Habilitados', 'CL', 'D', NULL, 0, NULL, NULL);

INSERT INTO velta_pec.destino_abate_pais (id_destino_abate, id_pais) VALUES
  (9, 1),
  (3, 2),
  (8, 3),
  (1, 4), (2, 4),
  (1, 5), (2, 5),
  (7, 6),
  (6, 7),
  (4, 8),
  (4, 9),
  (5, 10),
  (5, 11), (10, 11),
  (4, 12), (5, 12),
  (1, 13),
  (5, 14),
  (5, 16);

-- Ports: Brazilian ports of origin (one airport, one road border) and the destinations.
INSERT INTO velta_ven.porto (sequencial_porto, descricao, id_pais, modo_transporte) VALUES
  (1, 'Santos', 1, 'M'),
  (2, 'Paranaguá', 1, 'M'),
  (3, 'Itajaí', 1, 'M'),
  (4, 'Rio Grande', 1, 'M'),
  (5, 'Navegantes', 1, 'M'),
  (6, 'Aeroporto Internacional de Guarulhos', 1, 'A'),
  (7, 'Uruguaiana', 1, 'R'),
  (11, 'Shanghai', 2, 'M'),
  (12, 'Qingdao', 2, 'M'),
  (13, 'Tianjin', 2, 'M'),
  (14, 'Yokohama', 3, 'M'),
  (15, 'Tóquio', 3, 'M'),
  (16, 'Hamburgo', 4, 'M'),
  (17, 'Bremerhaven', 4, 'M'),
  (18, 'Roterdã', 5, 'M'),
  (19, 'Nova York', 6, 'M'),
  (20, 'Filadélfia', 6, 'M'),
  (21, 'São Petersburgo', 7, 'M'),
  (22, 'Jeddah', 8, 'M'),
  (23, 'Dammam', 8, 'M'),
  (24, 'Alexandria', 9, 'M'),
  (25, 'Hong Kong', 10, 'M'),
  (26, 'San Antonio', 11, 'M'),
  (27, 'Valparaíso', 11, 'M'),
  (28, 'Los Andes', 11, 'R'),
  (29, 'Jebel Ali', 12, 'M'),
  (30, 'Felixstowe', 13, 'M'),
  (31, 'Busan', 14, 'M'),
  (32, 'Singapura', 15, 'M'),
  (33, 'Luanda', 16, 'M');

INSERT INTO velta_ven.incoterms (id_incoterms, codigo_incoterms, descricao) VALUES
  (1, 'FOB', 'Free On Board'),
  (2, 'CFR', 'Cost and Freight'),
  (3, 'CIF', 'Cost, Insurance and Freight'),
  (4, 'EXW', 'Ex Works'),
  (5, 'FCA', 'Free Carrier'),
  (6, 'CPT', 'Carriage Paid To'),
  (7, 'CIP', 'Carriage and Insurance Paid To'),
  (8, 'DAP', 'Delivered At Place'),
  (9, 'DDP', 'Delivered Duty Paid');

INSERT INTO velta_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao,
                                                  codigo_forma_pagamento, descricao,
                                                  percentual_adiantamento)
VALUES
  (1, 1, 'Pagamento antecipado (100%)', 100),
  (2, 2, '30% antecipado, saldo contra cópia dos documentos', 30),
  (3, 3, '50% antecipado, saldo contra cópia dos documentos', 50),
  (4, 4, 'Carta de crédito à vista', 0),
  (5, 5, 'Cobrança à vista (CAD)', 0),
  (6, 6, 'Cobrança a prazo, 60 dias da data do BL', 0),
  (7, 7, 'Adiantamento de um terço (33,333%)', 33.333);

INSERT INTO velta_fin.banco (codigo_banco, nome) VALUES
  (1, 'Banco do Brasil S.A.'),
  (33, 'Banco Santander (Brasil) S.A.'),
  (104, 'Caixa Econômica Federal'),
  (208, 'Banco BTG Pactual S.A.'),
  (237, 'Banco Bradesco S.A.'),
  (341, 'Itaú Unibanco S.A.'),
  (745, 'Banco Citibank S.A.');

INSERT INTO velta_ven.ordem_venda_obs_banco (id_ordem_venda_obs_banco, codigo_banco, observacao)
VALUES
  (1, 1, 'BANCO DO BRASIL S.A. - SWIFT: BRASBRRJSPO - AG. 3336-6 COMERCIO EXTERIOR - '
         'BENEFICIARY: FRIGORIFICO VELTA S.A. - ACCOUNT 120.456-7'),
  (2, 1, 'BANCO DO BRASIL S.A. NEW YORK BRANCH - SWIFT: BRASUS33 - ABA 026003557 - '
         'FOR FURTHER CREDIT TO BANCO DO BRASIL S.A. CHAPECO - FRIGORIFICO VELTA S.A.'),
  (3, 237, 'BANCO BRADESCO S.A. - SWIFT: BBDEBRSPSPO - AG. 2373 - ACCOUNT 45.321-0 - '
           'BENEFICIARY: FRIGORIFICO VELTA S.A.'),
  (4, 341, 'ITAU UNIBANCO S.A. - SWIFT: ITAUBRSP - AG. 0912 - ACCOUNT 77.012-3 - '
           'BENEFICIARY: FRIGORIFICO VELTA S.A. - FILIAL RIO VERDE'),
  (5, 745, 'CITIBANK N.A. NEW YORK - SWIFT: CITIUS33 - ACCOUNT 36012345 - '
           'IN FAVOUR OF BANCO CITIBANK S.A. SAO PAULO'),
  (6, 33, 'BANCO SANTANDER (BRASIL) S.A. - SWIFT: BSCHBRSP - AG. 0041 - ACCOUNT 13.000.555-1');

INSERT INTO velta_pcp.idioma (id_idioma, descricao) VALUES
  (1, 'Português'),
  (2, 'Inglês'),
  (3, 'Espanhol'),
  (4, 'Chinês'),
  (5, 'Árabe'),
  (6, 'Russo');

INSERT INTO velta_ven.tipo_exportacao_osgt (cod_tp_exportacao, desc_tp_exportacao) VALUES
  ('01', 'Exportação direta'),
  ('02', 'Exportação indireta'),
  ('03', 'Exportação em consignação'),
  ('04', 'Amostra sem valor comercial'),
  ('05', 'Reexportação'),
  ('08', 'Outras exportações');

------------------------------------------------------------------------------------------
-- Parties. Every party points to an entity; inactive entities: three importers, one
-- agent, one customs broker and one carrier.
------------------------------------------------------------------------------------------

-- Importers, consignees and notify parties (codes 1 to 38; 33 to 35 inactive, 36 to 38
-- only notify parties), each with the country it is in. Each one's entity has its code.
CREATE TABLE demo_work.cliente (
  codigo_cliente bigint PRIMARY KEY,
  razao_social   varchar(150) NOT NULL,
  id_pais        bigint NOT NULL,
  cidade         varchar(100) NOT NULL,
  ativa          smallint NOT NULL,
  importador     boolean NOT NULL
);
INSERT INTO demo_work.cliente VALUES
  (1, 'Shanghai Lianhe Food Trading Co., Ltd.', 2, 'Shanghai', 1, true),
  (2, 'Qingdao Ocean Harvest Import & Export Co., Ltd.', 2, 'Qingdao', 1, true),
  (3, 'Tianjin Grand Meat Products Co., Ltd.', 2, 'Tianjin', 1, true),
  (4, 'Guangzhou Jade Dragon Foods Ltd.', 2, 'Guangzhou', 1, true),
  (5, 'Yokohama Reizo Shoji K.K.', 3, 'Yokohama', 1, true),
  (6, 'Nippon Fine Meats Trading Co., Ltd.', 3, 'Tokyo', 1, true),
  (7, 'Hanseatische Fleischimport GmbH', 4, 'Hamburg', 1, true),
  (8, 'Nordfleisch Handels GmbH & Co. KG', 4, 'Bremen', 1, true),
  (9, 'Rotterdam Meat Traders B.V.', 5, 'Rotterdam', 1, true),
  (10, 'Van der Berg Food Import B.V.', 5, 'Amsterdam', 1, true),
  (11, 'Atlantic Provisions Inc.', 6, 'New York', 1, true),
  (12, 'Liberty Meat Distributors LLC', 6, 'Philadelphia', 1, true),
  (13, 'OOO Severnoe Myaso', 7, 'Saint Petersburg', 1, true),
  (14, 'ZAO Baltic Food Import', 7, 'Kaliningrad', 1, true),
  (15, 'Al Nakheel Foodstuff Trading Est.', 8, 'Riyadh', 1, true),
  (16, 'Jeddah Gulf Frozen Foods Co.', 8, 'Jeddah', 1, true),
  (17, 'Alexandria Nile Meat Import Co.', 9, 'Alexandria', 1, true),
  (18, 'Cairo Delta Foods S.A.E.', 9, 'Cairo', 1, true),
  (19, 'Kowloon Pearl Trading Ltd.', 10, 'Kowloon', 1, true),
  (20, 'Victoria Harbour Foods (HK) Ltd.', 10, 'Hong Kong', 1, true),
  (21, 'Comercial Andes Carnes SpA', 11, 'Santiago', 1, true),
  (22, 'Importadora del Pacífico Ltda.', 11, 'Valparaíso', 1, true),
  (23, 'Jebel Ali Frozen Foods LLC', 12, 'Dubai', 1, true),
  (24, 'Emirates Premium Meat Trading FZE', 12, 'Sharjah', 1, true),
  (25, 'Thames Valley Meat Importers Ltd.', 13, 'Reading', 1, true),
  (26, 'Northern Star Provisions Ltd.', 13, 'Hull', 1, true),
  (27, 'Busan Hanwoo Trading Co., Ltd.', 14, 'Busan', 1, true),
  (28, 'Seoul Global Foods Corp.', 14, 'Seoul', 1, true),
  (29, 'Lion City Cold Storage Pte. Ltd.', 15, 'Singapore', 1, true),
  (30, 'Straits Provisions Pte. Ltd.', 15, 'Singapore', 1, true),
  (31, 'Luanda Distribuição Alimentar, Lda.', 16, 'Luanda', 1, true),
  (32, 'Kwanza Comércio Geral, Lda.', 16, 'Luanda', 1, true),
  (33, 'Sino-Brazil Meat Holdings Ltd.', 2, 'Shenzhen', 0, true),
  (34, 'Old Harbour Trading Co.', 10, 'Hong Kong', 0, true),
  (35, 'Desert Rose General Trading LLC', 12, 'Abu Dhabi', 0, true),
  (36, 'Pacific Notify Services Ltd.', 10, 'Hong Kong', 1, false),
  (37, 'Euro Cargo Notify GmbH', 4, 'Hamburg', 1, false),
  (38, 'Middle East Shipping Agency LLC', 12, 'Dubai', 1, false);

INSERT INTO velta_ven.entidade (id_entidade, razao_social, nome_fantasia, ativa, cnpj_cpf, endereco,
                                numero, bairro, cidade, id_pais, fone, e_mail)
SELECT c.codigo_cliente, c.razao_social, split_part(c.razao_social, ' ', 1), c.ativa, NULL,
       (10 + c.codigo_cliente * 7) || ' ' || (ARRAY['Harbour Road', 'Trade Street', 'Commerce Avenue',
                                                    'Industrial Park', 'Logistics Boulevard'])[1 + c.codigo_cliente % 5],
       NULL, NULL, c.cidade, c.id_pais, '+00 ' || (1000000 + c.codigo_cliente * 7919),
       'import' || c.codigo_cliente || '@importer.example'
  FROM demo_work.cliente c;

INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, nome_fantasia, id_entidade)
SELECT c.codigo_cliente, c.razao_social, split_part(c.razao_social, ' ', 1), c.codigo_cliente
  FROM demo_work.cliente c;

-- One importer was blocked and released again, one is blocked now.
INSERT INTO velta_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo,
                                                  motivo, usuario)
VALUES
  (1, 14, demo_work.hoje() - interval '400 days', 'B', 'Títulos vencidos há mais de 90 dias', 'velta_app'),
  (2, 14, demo_work.hoje() - interval '350 days', 'D', 'Títulos liquidados', 'velta_app'),
  (3, 32, demo_work.hoje() - interval '20 days', 'B', 'Limite de crédito excedido', 'velta_app2');

-- Agents: three without a commission type; agent 7's entity is inactive.
INSERT INTO velta_ven.entidade (id_entidade, razao_social, nome_fantasia, ativa, cidade, id_pais)
VALUES
  (3001, 'Asia Pacific Trade Agents Ltd.', 'APTA', 1, 'Hong Kong', 10),
  (3002, 'Euromeat Brokers B.V.', 'Euromeat', 1, 'Rotterdam', 5),
  (3003, 'Middle East Food Agency W.L.L.', 'MEFA', 1, 'Dubai', 12),
  (3004, 'Andes Representaciones Ltda.', 'Andes', 1, 'Santiago', 11),
  (3005, 'Rus-Brasil Agentstvo OOO', 'Rus-Brasil', 1, 'Moscow', 7),
  (3006, 'Américas Food Brokers LLC', 'AFB', 1, 'Miami', 6),
  (3007, 'Orient Commission Agents Ltd.', 'Orient', 0, 'Shanghai', 2),
  (3008, 'Agência Comercial Brasil Export Ltda.', 'Brasil Export', 1, 'São Paulo', 1);

INSERT INTO velta_fin.representante (codigo_representante, razao_social, id_tipo_comissao, id_entidade,
                                     endereco, bairro, cidade, id_pais, fone)
SELECT e.id_entidade - 3000, e.razao_social,
       CASE WHEN e.id_entidade IN (3004, 3006, 3008) THEN NULL ELSE 1 + e.id_entidade % 2 END,
       e.id_entidade, 'Suite ' || (e.id_entidade - 2990) || ', Trade Center', NULL, e.cidade, e.id_pais,
       '+00 ' || (2000000 + e.id_entidade)
  FROM velta_ven.entidade e
 WHERE e.id_entidade BETWEEN 3001 AND 3008;

-- Customs brokers (1 to 5, broker 5 inactive) and suppliers (11 to 13: packaging and the
-- plants behind indirect exports).
INSERT INTO velta_ven.entidade (id_entidade, razao_social, nome_fantasia, ativa, cnpj_cpf, cidade, id_pais)
VALUES
  (2001, 'Comissária de Despachos Santos Ltda.', 'Despachos Santos', 1, '11.222.333/0001-01', 'Santos', 1),
  (2002, 'Despachos Aduaneiros Paranaguá S.A.', 'DAP', 1, '22.333.444/0001-02', 'Paranaguá', 1),
  (2003, 'Itajaí Comércio Exterior Ltda.', 'Itajaí Comex', 1, '33.444.555/0001-03', 'Itajaí', 1),
  (2004, 'Rio Grande Assessoria Aduaneira Ltda.', 'RG Aduaneira', 1, '44.555.666/0001-04', 'Rio Grande', 1),
  (2005, 'Despachante Marítimo Antigo Ltda.', 'Antigo', 0, '55.666.777/0001-05', 'Santos', 1),
  (2011, 'Embalagens Sul Ltda.', 'Embalagens Sul', 1, '66.777.888/0001-06', 'Chapecó', 1),
  (2012, 'Frigorífico Parceiro do Oeste S.A.', 'Parceiro Oeste', 1, '77.888.999/0001-07', 'Cascavel', 1),
  (2013, 'Cooperativa Agroindustrial Vale Verde', 'Vale Verde', 1, '88.999.000/0001-08', 'Toledo', 1);

INSERT INTO velta_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, id_entidade, cgc,
                                  endereco, cidade, uf, fone, e_mail, nome_vendedor,
                                  forma_envio_cotacao)
SELECT e.id_entidade - 2000, e.razao_social, e.nome_fantasia, e.id_entidade, e.cnpj_cpf,
       'Rua do Porto, ' || (e.id_entidade - 1900), e.cidade, CASE WHEN e.cidade IN ('Santos') THEN 'SP'
                                                                 WHEN e.cidade IN ('Paranaguá', 'Cascavel', 'Toledo') THEN 'PR'
                                                                 WHEN e.cidade IN ('Rio Grande') THEN 'RS'
                                                                 ELSE 'SC' END,
       '(47) 3300-' || (e.id_entidade - 1000), 'contato' || (e.id_entidade - 2000) || '@fornecedor.example',
       'Vendedor ' || (e.id_entidade - 2000), 'E'
  FROM velta_ven.entidade e
 WHERE e.id_entidade BETWEEN 2001 AND 2013;

-- Carriers (carrier 4 inactive), export warehouses and shipping lines.
INSERT INTO velta_ven.entidade (id_entidade, razao_social, nome_fantasia, ativa, cnpj_cpf, cidade, id_pais)
VALUES
  (4001, 'Transportes Frigoríficos Oeste Ltda.', 'TF Oeste', 1, '10.100.100/0001-10', 'Chapecó', 1),
  (4002, 'Rodofrio Logística S.A.', 'Rodofrio', 1, '20.200.200/0001-20', 'Itajaí', 1),
  (4003, 'Expresso Cerrado Refrigerados Ltda.', 'Cerrado', 1, '30.300.300/0001-30', 'Rio Verde', 1),
  (4004, 'Transportadora Desativada Ltda.', 'Desativada', 0, '40.400.400/0001-40', 'Curitiba', 1),
  (6001, 'Armazém Frigorífico Santos S.A.', 'AF Santos', 1, '50.500.500/0001-50', 'Santos', 1),
  (6002, 'Itajaí Cold Storage Ltda.', 'ICS', 1, '60.600.600/0001-60', 'Itajaí', 1);

INSERT INTO velta_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade)
SELECT e.id_entidade - 4000, e.razao_social, e.cnpj_cpf, e.id_entidade
  FROM velta_ven.entidade e
 WHERE e.id_entidade BETWEEN 4001 AND 4004;

INSERT INTO velta_ven.armazem_exportacao (id_armazem_exportacao, nome, id_entidade)
SELECT e.id_entidade - 6000, e.razao_social, e.id_entidade
  FROM velta_ven.entidade e
 WHERE e.id_entidade BETWEEN 6001 AND 6002;

INSERT INTO velta_ven.companhia_transporte (id_companhia_transporte, descricao, tipo) VALUES
  (1, 'Maersk Line', 'M'),
  (2, 'MSC Mediterranean Shipping Company', 'M'),
  (3, 'CMA CGM', 'M'),
  (4, 'Hapag-Lloyd', 'M'),
  (5, 'COSCO Shipping Lines', 'M'),
  (6, 'LATAM Cargo', 'A'),
  (7, 'Emirates SkyCargo', 'A'),
  (8, 'Transportes Internacionais Sul', 'R');

-- Employees: the two application logins and the truck drivers of the load lists.
INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa, cidade, id_pais) VALUES
  (5001, 'Operador de Exportação', 1, 'Chapecó', 1),
  (5002, 'Assistente de Exportação', 1, 'Rio Verde', 1),
  (5011, 'João Carlos da Silva', 1, 'Chapecó', 1),
  (5012, 'Marcos Antônio Pereira', 1, 'Chapecó', 1),
  (5013, 'Luiz Fernando Souza', 1, 'Rio Verde', 1),
  (5014, 'Paulo Roberto Lima', 1, 'Itajaí', 1);

INSERT INTO velta_rh.funcionario (codigo_funcionario, nome, username, id_entidade)
SELECT e.id_entidade - 5000, e.razao_social,
       CASE e.id_entidade WHEN 5001 THEN 'velta_app' WHEN 5002 THEN 'velta_app2' END, e.id_entidade
  FROM velta_ven.entidade e
 WHERE e.id_entidade BETWEEN 5001 AND 5014;

INSERT INTO velta_ven.situacao_invoice (id_situacao_invoice, descricao) VALUES
  (1, 'Em preparação'),
  (2, 'Aguardando embarque'),
  (3, 'Embarcada'),
  (4, 'Documentos enviados ao banco'),
  (5, 'Liquidada');

INSERT INTO velta_ven.ordem_venda_exigencia (id_ordem_venda_exigencia, observacao) VALUES
  (1, 'Certificado sanitário internacional legalizado no consulado.'),
  (2, 'Certificado Halal emitido por entidade reconhecida no país de destino.'),
  (3, 'Rotulagem bilíngue com data de produção e validade.'),
  (4, 'Inspeção pré-embarque por empresa indicada pelo importador.'),
  (5, 'Registro de temperatura (termógrafo) em cada container.');

------------------------------------------------------------------------------------------
-- Products, packaging, production lines and stock rooms.
------------------------------------------------------------------------------------------

INSERT INTO velta_ven.embalagem (id_embalagem, descricao, tara) VALUES
  (1, 'Caixa de papelão 20 kg', 0.900),
  (2, 'Caixa de papelão 25 kg', 1.100),
  (3, 'Caixa de papelão 10 kg', 0.600),
  (4, 'Caixa com 12 pacotes de 1 kg', 0.800),
  (5, 'Saco a vácuo em caixa 27 kg', 1.200),
  (6, 'Caixa 15 kg IQF', 0.700);

-- familia: the kind of order that sells the product (1 beef cuts, 2 beef offal, 3 chicken,
-- 4 pork, 5 consumer packs sold in units); ordinal numbers the products of a family from 0;
-- preco_kg is the usual price in US dollars per kilogram.
CREATE TABLE demo_work.produto (
  sequencial_produto bigint PRIMARY KEY,
  familia            integer NOT NULL,
  ordinal            integer NOT NULL,
  preco_kg           numeric(10,2) NOT NULL
);

INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_exportacao,
                               descricao_ministerio, id_embalagem, peso_liquido, peso_bruto,
                               permite_carregar_producao_dia, sif, registro_rotulo,
                               quantidade_minima_pecas, quantidade_maxima_pecas, peso_peca_minimo,
                               peso_peca_maximo, limite_peso_minimo, limite_peso_maximo,
                               dias_validade, quantidade_caixa_pallet, tipo_embalagem_primaria,
                               caracteristica_produto, temperatura_conservacao, data_criacao,
                               usuario_criacao)
SELECT p.seq, p.codigo, p.descricao, p.exportacao,
       upper(p.descricao), p.embalagem, p.peso, p.peso + e.tara, (p.seq % 7 = 0)::int, '1234',
       'SIF/DIPOA ' || p.codigo || '/2019', p.pecas_min, p.pecas_max,
       round(p.peso / p.pecas_max, 3), round(p.peso / greatest(p.pecas_min, 1), 3),
       round(p.peso * 0.95, 3), round(p.peso * 1.05, 3),
       CASE WHEN p.familia = 5 THEN 365 ELSE 730 END,
       CASE p.embalagem WHEN 3 THEN 96 WHEN 4 THEN 80 WHEN 6 THEN 64 ELSE 48 END,
       CASE WHEN p.familia = 5 THEN 'Pacote plástico termoformado' ELSE 'Saco plástico a vácuo' END,
       'Produto congelado, obtido de animais abatidos sob inspeção federal.',
       'Congelado a -18 °C ou inferior', demo_work.hoje() - interval '3 years', 'velta_app'
  FROM (VALUES
    (1, 100101, 'Contrafilé bovino congelado', 'Frozen boneless beef striploin', 1, 5, 27.000, 1, 4),
    (2, 100102, 'Filé mignon bovino congelado', 'Frozen boneless beef tenderloin', 1, 2, 25.000, 6, 12),
    (3, 100103, 'Alcatra bovina congelada', 'Frozen boneless beef rump', 1, 5, 27.000, 2, 5),
    (4, 100104, 'Picanha bovina congelada', 'Frozen boneless beef rump cap', 1, 1, 20.000, 12, 18),
    (5, 100105, 'Coxão mole bovino congelado', 'Frozen boneless beef topside', 1, 5, 27.000, 2, 4),
    (6, 100106, 'Coxão duro bovino congelado', 'Frozen boneless beef outside flat', 1, 5, 27.000, 3, 5),
    (7, 100107, 'Patinho bovino congelado', 'Frozen boneless beef knuckle', 1, 2, 25.000, 4, 6),
    (8, 100108, 'Acém bovino congelado', 'Frozen boneless beef chuck roll', 1, 5, 27.000, 2, 3),
    (9, 100109, 'Paleta bovina congelada', 'Frozen boneless beef shoulder clod', 1, 5, 27.000, 2, 4),
    (10, 100110, 'Músculo bovino congelado', 'Frozen boneless beef shin shank', 1, 2, 25.000, 8, 14),
    (11, 100111, 'Fraldinha bovina congelada', 'Frozen boneless beef flank steak', 1, 1, 20.000, 14, 22),
    (12, 100112, 'Carne industrial bovina 90 CL', 'Frozen beef trimmings 90 CL', 1, 5, 27.000, 1, 1),
    (13, 100113, 'Costela bovina congelada', 'Frozen bone-in beef short ribs', 1, 2, 25.000, 3, 6),
    (14, 200201, 'Fígado bovino congelado', 'Frozen beef liver', 2, 1, 20.000, 2, 4),
    (15, 200202, 'Língua bovina congelada', 'Frozen beef tongue', 2, 1, 20.000, 10, 16),
    (16, 200203, 'Coração bovino congelado', 'Frozen beef heart', 2, 1, 20.000, 6, 10),
    (17, 200204, 'Rabo bovino congelado', 'Frozen beef oxtail', 2, 3, 10.000, 6, 10),
    (18, 200205, 'Bucho bovino congelado', 'Frozen beef tripe', 2, 1, 20.000, 3, 6),
    (19, 200206, 'Rim bovino congelado', 'Frozen beef kidney', 2, 3, 10.000, 12, 20),
    (20, 300301, 'Frango inteiro congelado', 'Frozen whole chicken griller', 3, 6, 15.000, 8, 12),
    (21, 300302, 'Peito de frango com osso congelado', 'Frozen chicken breast bone-in', 3, 6, 15.000, 20, 30),
    (22, 300303, 'Coxa e sobrecoxa de frango congelada', 'Frozen chicken leg quarters', 3, 6, 15.000, 40, 60),
    (23, 300304, 'Asa de frango congelada', 'Frozen chicken wings', 3, 3, 10.000, 90, 130),
    (24, 300305, 'Pé de frango congelado', 'Frozen chicken paws', 3, 1, 20.000, 400, 600),
    (25, 300306, 'Filé de peito de frango IQF', 'Frozen chicken breast fillet IQF', 3, 3, 10.000, 35, 50),
    (26, 300307, 'Coração de frango congelado', 'Frozen chicken hearts', 3, 3, 10.000, 600, 900),
    (27, 400401, 'Barriga suína congelada', 'Frozen pork belly', 4, 5, 27.000, 4, 6),
    (28, 400402, 'Pernil suíno congelado', 'Frozen pork ham boneless', 4, 2, 25.000, 3, 5),
    (29, 400403, 'Lombo suíno congelado', 'Frozen pork loin boneless', 4, 1, 20.000, 4, 6),
    (30, 400404, 'Costela suína congelada', 'Frozen pork spare ribs', 4, 1, 20.000, 10, 16),
    (31, 500501, 'Hambúrguer bovino 12 x 1 kg', 'Beef burger 12 x 1 kg', 5, 4, 12.000, 96, 96),
    (32, 500502, 'Picanha porcionada 12 x 1 kg', 'Portioned beef rump cap 12 x 1 kg', 5, 4, 12.000, 48, 60),
    (33, 500503, 'Almôndega bovina 12 x 1 kg', 'Beef meatballs 12 x 1 kg', 5, 4, 12.000, 240, 300),
    (34, 500504, 'Linguiça toscana 12 x 1 kg', 'Tuscan sausage 12 x 1 kg', 5, 4, 12.000, 120, 144))
    p (seq, codigo, descricao, exportacao, familia, embalagem, peso, pecas_min, pecas_max)
  JOIN velta_ven.embalagem e ON e.id_embalagem = p.embalagem;

INSERT INTO demo_work.produto (sequencial_produto, familia, ordinal, preco_kg)
SELECT f.sequencial_produto, f.familia, f.ordinal,
       (ARRAY[6.20, 2.60, 1.90, 2.90, 5.50])[f.familia] + (f.ordinal % 4) * 0.35
  FROM (SELECT p.sequencial_produto,
               (p.codigo_produto / 100000)::integer AS familia,
               row_number() OVER (PARTITION BY p.codigo_produto / 100000
                                  ORDER BY p.sequencial_produto)::integer - 1 AS ordinal
          FROM velta_ven.produto p) f;

-- A technical sheet of each finished product (the proforma link copies the product's sheet
-- into the order item).
INSERT INTO velta_pcp.ficha_tecnica (id_ficha_tecnica, codigo_ficha_tecnica, descricao, tipo)
SELECT p.sequencial_produto, 'FT-' || p.codigo_produto, 'Ficha técnica - ' || p.descricao, 'P'
  FROM velta_ven.produto p;
UPDATE velta_ven.produto SET id_ficha_tecnica = sequencial_produto;

-- Export templates of the beef cuts and consumer packs (copied into new order lines).
INSERT INTO velta_ven.produto_template_exportacao (sequencial_produto, descricao_produto,
                                                   embalagem_primaria, embalagem_secundaria,
                                                   etiqueta_interna, etiqueta_externa, testeira,
                                                   sif_dipoa, quantidade_pecas, tara, validade,
                                                   padrao_limpeza, peso_padrao)
SELECT p.sequencial_produto, p.descricao_exportacao, p.tipo_embalagem_primaria, e.descricao,
       'PRODUCT OF BRAZIL', 'KEEP FROZEN AT -18 °C', 'VELTA', 'SIF 1234', p.quantidade_maxima_pecas,
       e.tara, p.dias_validade || ' days', 'Padrão exportação', p.peso_liquido
  FROM velta_ven.produto p
  JOIN velta_ven.embalagem e ON e.id_embalagem = p.id_embalagem
  JOIN demo_work.produto d ON d.sequencial_produto = p.sequencial_produto
 WHERE d.familia IN (1, 5);

-- Product names in English for the documents.
INSERT INTO velta_ven.produto_pcp (sequencial_produto, id_idioma, descricao, descricao_ministerio)
SELECT p.sequencial_produto, 2, p.descricao_exportacao, upper(p.descricao_exportacao)
  FROM velta_ven.produto p;

-- Production lines: line 7 is no longer active.
INSERT INTO velta_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, ativa) VALUES
  (1, 'Desossa bovinos', 1, 1),
  (2, 'Miúdos', 1, 1),
  (3, 'Porcionados e embalados', 1, 1),
  (4, 'Cortes de aves', 2, 1),
  (5, 'Aves inteiras', 2, 1),
  (6, 'Embutidos', 3, 1),
  (7, 'Desossa bovinos (antiga)', 1, 0),
  (8, 'Suínos', 2, 1);

INSERT INTO velta_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
  (1, 1, 'Câmara de estocagem 1'),
  (2, 1, 'Câmara de estocagem 2'),
  (3, 2, 'Câmara de estocagem Rio Verde'),
  (4, 3, 'Depósito São Paulo');

------------------------------------------------------------------------------------------
-- Export parameters of the two exporting companies (after the agents: the branch names a
-- default agent).
------------------------------------------------------------------------------------------

-- Company 1 keeps masks, prices as FOB plus freight, the logistics integration (with editing
-- still allowed here), the distribution among producing companies and a required buyer.
-- The branch types its prices, links its contract orders to proformas (approved ones: it
-- uses the approval workflow, not the web process) and numbers its invoices automatically
-- from the head office's counter (its suffix 'VR' and mask; the head office numbers its own
-- invoices by hand).
INSERT INTO velta_ven.parametro_exportacao (
  codigo_empresa, utiliza_valor_base_fob, utiliza_especificacao_produto,
  mascara_certificado_sanitario, mascara_numero_container, mascara_numero_invoice,
  mascara_contrato_cambio, mascara_numero_re, mascara_numero_sd, mascara_referencia_frigorifico,
  permite_alterar_vlr_container, distribui_producao_encomendada, tipo_transferencia,
  numeracao_automatica_proforma, prefixo_numeracao_proforma, ultimo_numero_proforma,
  numeracao_automatica_invoice, ultimo_numero_invoice, sufixo_numeracao_invoice,
  utiliza_proforma, utiliza_integracao_osgt, permite_vinc_contrato_invoice,
  permite_liq_contrato_invoice, osgt_permite_editar_invoice, osgt_permite_editar_container,
  osgt_permite_editar_contrato, valida_pre_pagto_faturamento, obriga_comprador_ordem_venda,
  utiliza_processo_web_proforma, utiliza_workflow_proforma, codigo_agente_padrao)
VALUES
  (1, 1, 1, 'AA 999999/9999', '>LLLL0000000;1;_', '000000/LL;1;_', '000000000', '00/0000000-000',
   '0000000000', '9999/99', 1, 1, 'F', 0, NULL, NULL, 0, 0, 'VR', 0, 1, 1, 1, 1, 1, 1, 1, 1, 0,
   0, NULL),
  (2, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 'I', 1, 'PF-', 0, 1, 0, NULL, 1, 0,
   1, 0, 0, 0, 0, 0, NULL, 0, 1, 8);
