-- Schema velta_ven: the export order and what hangs directly off it (items, invoices,
-- containers, producing companies and their production distribution, the logistics
-- queue), the company export parameters, proformas, and the sales master data (entities,
-- ports, Incoterms, payment terms, products, packaging, shipping orders' items and lots).

------------------------------------------------------------------------------------------
-- Master data
------------------------------------------------------------------------------------------

-- Entities: every party (client, supplier, agent, carrier, employee) is an entity; ativa = 0
-- marks it inactive everywhere.
CREATE TABLE velta_ven.entidade (
  id_entidade                    bigint NOT NULL,
  razao_social                   varchar(150) NOT NULL,
  nome_fantasia                  varchar(100),
  ativa                          velta.flag NOT NULL DEFAULT 1,
  cnpj_cpf                       varchar(20),
  endereco                       varchar(150),
  numero                         varchar(20),
  bairro                         varchar(100),
  cidade                         varchar(100),
  id_pais                        bigint,
  fone                           varchar(30),
  e_mail                         varchar(150),
  senha_autenticacao_mail        varchar(255),
  gravar_senha_autenticacao_mail velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_entidade PRIMARY KEY (id_entidade)
);

-- Ports, airports and road border points; modo_transporte as the invoice's transport mode.
CREATE TABLE velta_ven.porto (
  sequencial_porto bigint NOT NULL,
  descricao        varchar(100) NOT NULL,
  id_pais          bigint,
  modo_transporte  varchar(1),
  CONSTRAINT pk_porto PRIMARY KEY (sequencial_porto)
);
CREATE INDEX ix_porto_pais ON velta_ven.porto (id_pais);

CREATE TABLE velta_ven.incoterms (
  id_incoterms     bigint NOT NULL,
  codigo_incoterms varchar(10) NOT NULL,
  descricao        varchar(150),
  CONSTRAINT pk_incoterms PRIMARY KEY (id_incoterms),
  CONSTRAINT uq_incoterms_codigo_incoterms UNIQUE (codigo_incoterms)
);

-- Export payment terms; percentual_adiantamento is the advance share of the order value.
CREATE TABLE velta_ven.forma_pagamento_exportacao (
  id_forma_pagamento_exportacao bigint NOT NULL,
  codigo_forma_pagamento        bigint NOT NULL,
  descricao                     varchar(150),
  percentual_adiantamento       numeric(7,3) NOT NULL DEFAULT 0,
  CONSTRAINT pk_forma_pagamento_exportacao PRIMARY KEY (id_forma_pagamento_exportacao),
  CONSTRAINT uq_forma_pagamento_exportacao_codigo UNIQUE (codigo_forma_pagamento)
);

CREATE TABLE velta_ven.embalagem (
  id_embalagem bigint NOT NULL,
  descricao    varchar(100) NOT NULL,
  tara         numeric(12,3),
  CONSTRAINT pk_embalagem PRIMARY KEY (id_embalagem)
);

CREATE TABLE velta_ven.produto (
  sequencial_produto            bigint NOT NULL,
  codigo_produto                bigint NOT NULL,
  descricao                     varchar(200) NOT NULL,
  descricao_exportacao          varchar(500),
  descricao_ministerio          varchar(500),
  id_embalagem                  bigint,
  id_ficha_tecnica              bigint,
  codigo_material               bigint,
  peso_liquido                  numeric(12,3),
  peso_bruto                    numeric(12,3),
  permite_carregar_producao_dia velta.flag NOT NULL DEFAULT 0,
  sif                           varchar(20),
  registro_rotulo               varchar(100),
  quantidade_minima_pecas       integer,
  quantidade_maxima_pecas       integer,
  peso_peca_minimo              numeric(12,3),
  peso_peca_maximo              numeric(12,3),
  limite_peso_minimo            numeric(12,3),
  limite_peso_maximo            numeric(12,3),
  dias_validade                 integer,
  quantidade_caixa_pallet       integer,
  tipo_embalagem_primaria       varchar(100),
  caracteristica_produto        text,
  descritivo_embalagem_primaria text,
  obs_adic_embalagem_primaria   text,
  descritivo_emb_secundaria     text,
  obs_adic_emb_secundaria       text,
  inf_adicionais_ficha          text,
  temperatura_conservacao       varchar(100),
  data_criacao                  timestamp(0) without time zone,
  data_alteracao                timestamp(0) without time zone,
  usuario_criacao               varchar(63),
  CONSTRAINT pk_produto PRIMARY KEY (sequencial_produto),
  CONSTRAINT uq_produto_codigo_produto UNIQUE (codigo_produto)
);

-- Export types of the outside logistics system, listed by velta_ven.v_tipo_exportacao_osgt.
CREATE TABLE velta_ven.tipo_exportacao_osgt (
  cod_tp_exportacao  varchar(2) NOT NULL,
  desc_tp_exportacao varchar(100) NOT NULL,
  CONSTRAINT pk_tipo_exportacao_osgt PRIMARY KEY (cod_tp_exportacao)
);

-- Bank observations offered as bank instructions of an order.
CREATE TABLE velta_ven.ordem_venda_obs_banco (
  id_ordem_venda_obs_banco bigint NOT NULL,
  codigo_banco             bigint NOT NULL,
  observacao               text,
  CONSTRAINT pk_ordem_venda_obs_banco PRIMARY KEY (id_ordem_venda_obs_banco)
);
CREATE INDEX ix_ordem_venda_obs_banco_banco ON velta_ven.ordem_venda_obs_banco (codigo_banco);

------------------------------------------------------------------------------------------
-- Company export parameters: one row per company (a branch's orders also read its head
-- office's row). ultimo_numero_invoice is the head office's invoice counter.
------------------------------------------------------------------------------------------

CREATE TABLE velta_ven.parametro_exportacao (
  codigo_empresa                 bigint NOT NULL,
  utiliza_valor_base_fob         velta.flag NOT NULL DEFAULT 0,
  utiliza_especificacao_produto  velta.flag NOT NULL DEFAULT 0,
  mascara_certificado_sanitario  varchar(60),
  mascara_numero_container       varchar(60),
  mascara_numero_invoice         varchar(60),
  mascara_contrato_cambio        varchar(60),
  mascara_numero_re              varchar(60),
  mascara_numero_sd              varchar(60),
  mascara_referencia_frigorifico varchar(60),
  permite_alterar_vlr_container  velta.flag NOT NULL DEFAULT 0,
  distribui_producao_encomendada velta.flag NOT NULL DEFAULT 0,
  tipo_transferencia             varchar(1),
  numeracao_automatica_proforma  velta.flag NOT NULL DEFAULT 0,
  prefixo_numeracao_proforma     varchar(20),
  ultimo_numero_proforma         bigint,
  numeracao_automatica_invoice   velta.flag NOT NULL DEFAULT 0,
  ultimo_numero_invoice          bigint,
  sufixo_numeracao_invoice       varchar(20),
  utiliza_proforma               velta.flag NOT NULL DEFAULT 0,
  utiliza_integracao_osgt        velta.flag NOT NULL DEFAULT 0,
  permite_vinc_contrato_invoice  velta.flag,
  permite_liq_contrato_invoice   velta.flag,
  osgt_permite_editar_invoice    velta.flag NOT NULL DEFAULT 0,
  osgt_permite_editar_container  velta.flag NOT NULL DEFAULT 0,
  osgt_permite_editar_contrato   velta.flag NOT NULL DEFAULT 0,
  valida_pre_pagto_faturamento   velta.flag NOT NULL DEFAULT 0,
  obriga_comprador_ordem_venda   velta.flag,
  utiliza_processo_web_proforma  velta.flag NOT NULL DEFAULT 0,
  utiliza_workflow_proforma      velta.flag NOT NULL DEFAULT 0,
  codigo_agente_padrao           bigint,
  CONSTRAINT pk_parametro_exportacao PRIMARY KEY (codigo_empresa),
  CONSTRAINT ck_parametro_exportacao_tipo_transferencia CHECK (tipo_transferencia IN ('F', 'I'))
);

------------------------------------------------------------------------------------------
-- Proformas: earlier commercial offers an export order may be linked to.
-- pre_pagamento 'P'/'F' (empty reads 'P'); situacao 'V', 'O' (accepted, web process), 'F'
-- (empty reads 'A'); situacao_aprovacao 'A' approved, 'P' pending, 'R' rejected (empty
-- reads 'A'); regularizado 'S'/'N' (empty reads 'N').
------------------------------------------------------------------------------------------

CREATE TABLE velta_ven.proforma (
  id_proforma                   bigint NOT NULL,
  codigo_empresa                bigint NOT NULL,
  numero_proforma               varchar(30) NOT NULL,
  customers_number              varchar(60),
  importador                    varchar(150),
  codigo_importador             bigint,
  codigo_moeda                  bigint,
  pais_destino                  bigint,
  porto_origem                  bigint,
  porto_destino                 bigint,
  id_forma_pagamento_exportacao bigint,
  id_incoterms                  bigint,
  pre_pagamento                 varchar(1),
  situacao                      varchar(1),
  situacao_aprovacao            varchar(1),
  regularizado                  varchar(1),
  data_proforma                 timestamp(0) without time zone,
  CONSTRAINT pk_proforma PRIMARY KEY (id_proforma),
  CONSTRAINT uq_proforma_numero UNIQUE (codigo_empresa, numero_proforma)
);

CREATE TABLE velta_ven.proforma_item (
  id_proforma_item   bigint NOT NULL,
  id_proforma        bigint NOT NULL,
  sequencial_produto bigint,
  descricao_produto  varchar(500),
  peso_liquido       numeric(15,3),
  valor              numeric(18,5),
  CONSTRAINT pk_proforma_item PRIMARY KEY (id_proforma_item)
);
CREATE INDEX ix_proforma_item_proforma ON velta_ven.proforma_item (id_proforma, sequencial_produto);

-- Producing companies named on a proforma; copied to the order that takes it over.
CREATE TABLE velta_ven.proforma_linha_producao (
  id_proforma_linha_producao bigint NOT NULL,
  id_proforma                bigint NOT NULL,
  codigo_empresa             bigint NOT NULL,
  CONSTRAINT pk_proforma_linha_producao PRIMARY KEY (id_proforma_linha_producao),
  CONSTRAINT uq_proforma_linha_producao_empresa UNIQUE (id_proforma, codigo_empresa)
);

------------------------------------------------------------------------------------------
-- The export order.
--
-- tipo_consignatario 'N' Normal, 'P' Ao Portador, 'O' A Ordem de; tipo_comissao 'G' Conta
-- Gráfica, 'R' Remeter, 'S' Sem Comissão, 'P' Pago em Território Nacional, 'D' Deduzido da
-- Fatura; pre_pagamento 'P' Produção, 'F' Faturamento; categoria 'C' Com Contrato, 'S' Sem
-- Contrato; tipo 'ED', 'IE', 'IC'. An order is open while data_conclusao_expedicao is
-- empty; data_criacao is filled here, never by the program.
------------------------------------------------------------------------------------------

CREATE SEQUENCE velta_ven.sq_ordem_venda;

CREATE TABLE velta_ven.ordem_venda (
  id_ordem_venda                 bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda'),
  codigo_empresa                 bigint NOT NULL,
  descricao                      varchar(200) NOT NULL,
  numero_referencia_frigorifico  varchar(30),
  numero_referencia_cliente      varchar(60),
  codigo_cliente                 bigint,
  codigo_consignatario           bigint,
  tipo_consignatario             varchar(1),
  codigo_notificado              bigint,
  pais_destino                   bigint,
  porto_destino                  bigint,
  id_incoterms                   bigint,
  shipping_marks                 text,
  id_forma_pagamento_exportacao  bigint,
  codigo_moeda                   bigint,
  codigo_agente                  bigint,
  percentual_comissao            numeric(7,2),
  tipo_comissao                  varchar(1),
  dados_banco                    text,
  codigo_despachante             bigint,
  codigo_banco                   bigint,
  banco_brasil                   varchar(500),
  banco_exterior                 varchar(500),
  banco_co_responsavel           varchar(500),
  observacao                     text,
  observacao_incoterms           text,
  valor_adiantamento             numeric(15,2),
  endereco_cliente               text,
  endereco_notificado            text,
  endereco_consignatario         text,
  id_contrato_cambio_preferencia bigint,
  id_destino_abate               bigint,
  texto_etiqueta_interna         varchar(500),
  shipper_bl                     text,
  validity                       text,
  temperature                    text,
  packing                        text,
  insurance                      text,
  shipments_date                 varchar(100),
  exigencia                      velta.flag,
  requer_inspecao                varchar(200),
  inspetor                       varchar(200),
  licenca_importacao             varchar(200),
  outras_instrucoes              varchar(500),
  observacao_exigencia           varchar(500),
  observacao_condicao            text,
  usuario_criacao                varchar(63),
  data_criacao                   timestamp(0) without time zone
    DEFAULT date_trunc('second', statement_timestamp()::timestamp),
  ship_ano_inicio                integer,
  ship_semana_inicio             integer,
  ship_ano_final                 integer,
  ship_semana_final              integer,
  id_proforma                    bigint,
  id_idioma                      bigint,
  pre_pagamento                  varchar(1),
  categoria                      varchar(1) NOT NULL,
  marca                          varchar(100),
  tipo_exportacao_osgt           varchar(2),
  tipo                           varchar(2),
  codigo_comprador               bigint,
  usuario_conclusao_expedicao    varchar(63),
  data_conclusao_expedicao       timestamp(0) without time zone,
  situacao_conclusao_expedicao   velta.flag,
  CONSTRAINT pk_ordem_venda PRIMARY KEY (id_ordem_venda),
  CONSTRAINT ck_ordem_venda_tipo_consignatario CHECK (tipo_consignatario IN ('N', 'P', 'O')),
  CONSTRAINT ck_ordem_venda_tipo_comissao CHECK (tipo_comissao IN ('G', 'R', 'S', 'P', 'D')),
  CONSTRAINT ck_ordem_venda_pre_pagamento CHECK (pre_pagamento IN ('P', 'F')),
  CONSTRAINT ck_ordem_venda_categoria CHECK (categoria IN ('C', 'S')),
  CONSTRAINT ck_ordem_venda_tipo CHECK (tipo IN ('ED', 'IE', 'IC')),
  CONSTRAINT ck_ordem_venda_ship_semana_inicio CHECK (ship_semana_inicio BETWEEN 1 AND 52),
  CONSTRAINT ck_ordem_venda_ship_semana_final CHECK (ship_semana_final BETWEEN 1 AND 52)
);
ALTER SEQUENCE velta_ven.sq_ordem_venda OWNED BY velta_ven.ordem_venda.id_ordem_venda;
CREATE INDEX ix_ordem_venda_empresa ON velta_ven.ordem_venda
  (codigo_empresa, categoria, numero_referencia_frigorifico);
-- The open orders of a company (shipping not concluded), in the order lists' order: the
-- lists' usual choice, a small share of a company's years.
CREATE INDEX ix_ordem_venda_aberta ON velta_ven.ordem_venda
  (codigo_empresa, categoria, numero_referencia_frigorifico)
  WHERE data_conclusao_expedicao IS NULL;
CREATE INDEX ix_ordem_venda_proforma ON velta_ven.ordem_venda (id_proforma);
CREATE INDEX ix_ordem_venda_cliente ON velta_ven.ordem_venda (codigo_cliente);

-- Extra proforma links of an order, besides ordem_venda.id_proforma.
CREATE TABLE velta_ven.ordem_venda_proforma (
  id_ordem_venda bigint NOT NULL,
  id_proforma    bigint NOT NULL,
  CONSTRAINT pk_ordem_venda_proforma PRIMARY KEY (id_ordem_venda, id_proforma)
);
CREATE INDEX ix_ordem_venda_proforma_proforma ON velta_ven.ordem_venda_proforma (id_proforma);

-- Order items (products). tipo_unidade 'P' by weight, 'U' in units.
CREATE SEQUENCE velta_ven.sq_ordem_venda_item;

CREATE TABLE velta_ven.ordem_venda_item (
  id_ordem_venda_item      bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda_item'),
  id_ordem_venda           bigint NOT NULL,
  sequencial_produto       bigint,
  tipo_unidade             varchar(1),
  quantidade               numeric(15,3),
  valor_unitario           numeric(18,5),
  valor_unitario_fob       numeric(18,5),
  valor_frete              numeric(18,5),
  resumido                 velta.flag,
  nome                     varchar(200),
  descricao_produto        varchar(500),
  embalagem_primaria       varchar(200),
  embalagem_secundaria     varchar(200),
  etiqueta_interna         varchar(200),
  etiqueta_externa         varchar(200),
  testeira                 varchar(200),
  sif_dipoa                varchar(100),
  quantidade_pecas         integer,
  tara                     numeric(15,3),
  validade                 varchar(100),
  padrao_limpeza           varchar(100),
  previsao_inicio_producao timestamp(0) without time zone,
  previsao_embarque        timestamp(0) without time zone,
  peso_padrao              numeric(15,3),
  layout_testeira          bigint,
  layout_interna           bigint,
  id_imagem_etiqueta       bigint,
  id_ficha_tecnica         bigint,
  nome_arquivo_etiqueta    varchar(255),
  arquivo_etiqueta         bytea,
  CONSTRAINT pk_ordem_venda_item PRIMARY KEY (id_ordem_venda_item),
  CONSTRAINT ck_ordem_venda_item_tipo_unidade CHECK (tipo_unidade IN ('P', 'U'))
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_item OWNED BY velta_ven.ordem_venda_item.id_ordem_venda_item;
CREATE INDEX ix_ordem_venda_item_ordem_venda ON velta_ven.ordem_venda_item (id_ordem_venda, sequencial_produto);
CREATE INDEX ix_ordem_venda_item_produto ON velta_ven.ordem_venda_item (sequencial_produto);

-- Companies released to produce an order (one row per company; the production line may be
-- left empty).
CREATE SEQUENCE velta_ven.sq_ordem_venda_linha_producao;

CREATE TABLE velta_ven.ordem_venda_linha_producao (
  id_ordem_venda_linha_producao bigint NOT NULL
    DEFAULT nextval('velta_ven.sq_ordem_venda_linha_producao'),
  id_ordem_venda                bigint NOT NULL,
  codigo_empresa                bigint NOT NULL,
  id_linha_producao             bigint,
  CONSTRAINT pk_ordem_venda_linha_producao PRIMARY KEY (id_ordem_venda_linha_producao),
  CONSTRAINT uq_ordem_venda_linha_producao_empresa UNIQUE (id_ordem_venda, codigo_empresa)
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_linha_producao
  OWNED BY velta_ven.ordem_venda_linha_producao.id_ordem_venda_linha_producao;
CREATE INDEX ix_ordem_venda_linha_producao_empresa ON velta_ven.ordem_venda_linha_producao (codigo_empresa);

-- Quantity of each product of an order that each producing company is to produce.
CREATE SEQUENCE velta_ven.sq_item_distribuicao_producao;

CREATE TABLE velta_ven.item_distribuicao_producao (
  id_item_distribuicao_producao bigint NOT NULL
    DEFAULT nextval('velta_ven.sq_item_distribuicao_producao'),
  id_ordem_venda                bigint NOT NULL,
  sequencial_produto            bigint NOT NULL,
  codigo_empresa                bigint NOT NULL,
  quantidade                    numeric(15,3),
  CONSTRAINT pk_item_distribuicao_producao PRIMARY KEY (id_item_distribuicao_producao),
  CONSTRAINT uq_item_distribuicao_producao UNIQUE (id_ordem_venda, sequencial_produto, codigo_empresa)
);
ALTER SEQUENCE velta_ven.sq_item_distribuicao_producao
  OWNED BY velta_ven.item_distribuicao_producao.id_item_distribuicao_producao;

-- Logistics integration queue, shared with the outside system that processes it.
-- tipo_transacao 'I' inclusion, 'U' update, 'D' removal; status_integracao 'P' pending,
-- 'I' done, 'E' error. chave holds the key of the record of table tabela.
CREATE SEQUENCE velta_ven.sq_integracao_osgt;

CREATE TABLE velta_ven.integracao_osgt (
  id_integracao_osgt bigint NOT NULL DEFAULT nextval('velta_ven.sq_integracao_osgt'),
  chave              bigint NOT NULL,
  data_transacao     timestamp(0) without time zone NOT NULL,
  tabela             varchar(30) NOT NULL,
  tipo_transacao     varchar(1) NOT NULL,
  status_integracao  varchar(1) NOT NULL,
  codigo_empresa     bigint,
  usuario            varchar(63),
  CONSTRAINT pk_integracao_osgt PRIMARY KEY (id_integracao_osgt),
  CONSTRAINT ck_integracao_osgt_tipo_transacao CHECK (tipo_transacao IN ('I', 'U', 'D')),
  CONSTRAINT ck_integracao_osgt_status_integracao CHECK (status_integracao IN ('P', 'I', 'E'))
);
ALTER SEQUENCE velta_ven.sq_integracao_osgt OWNED BY velta_ven.integracao_osgt.id_integracao_osgt;
CREATE INDEX ix_integracao_osgt_chave ON velta_ven.integracao_osgt
  (chave, tabela, data_transacao DESC);

------------------------------------------------------------------------------------------
-- Invoices of an order and their containers.
------------------------------------------------------------------------------------------

-- modo_transporte 'M' sea, 'A' air, 'R' road; tipo_declaracao_exp 0 DE, 1 DSE, 2 DU-E.
-- id_situacao_invoice follows the invoice's history; the program never writes it.
CREATE SEQUENCE velta_ven.sq_invoice;

CREATE TABLE velta_ven.invoice (
  id_invoice                 bigint NOT NULL DEFAULT nextval('velta_ven.sq_invoice'),
  id_ordem_venda             bigint NOT NULL,
  numero_invoice             varchar(30),
  numero_reserva             varchar(60),
  nome_navio                 varchar(100),
  dead_line_carga            timestamp(0) without time zone,
  numero_bl                  varchar(60),
  data_bl                    timestamp(0) without time zone,
  data_expectativa_saida     timestamp(0) without time zone,
  data_expectativa_chegada   timestamp(0) without time zone,
  dados_banco                text,
  banco_co_responsavel       varchar(500),
  numero_contrato            varchar(30),
  data_taxa_cambio           timestamp(0) without time zone,
  valor_taxa_cambio          numeric(18,4),
  numero_sd                  varchar(30),
  numero_re                  varchar(30),
  data_sd                    timestamp(0) without time zone,
  modo_transporte            varchar(1),
  id_companhia_transporte    bigint,
  porto_origem               bigint,
  porto_destino              bigint,
  observacao                 text,
  data_averbacao_sd          timestamp(0) without time zone,
  data_aprovacao_documento   timestamp(0) without time zone,
  data_assinatura_documento  timestamp(0) without time zone,
  codigo_empresa_faturamento bigint,
  dead_line_draft            timestamp(0) without time zone,
  percentual_comissao        numeric(7,2),
  tipo_comissao              varchar(1),
  dados_banco_comissao       text,
  codigo_agente              bigint,
  codigo_despachante         bigint,
  tipo_declaracao_exp        smallint,
  numero_declaracao_exp      varchar(30),
  data_declaracao_exp        timestamp(0) without time zone,
  data_entrega_documento     timestamp(0) without time zone,
  valor_previsto             numeric(15,2),
  numero_ruc                 varchar(60),
  id_situacao_invoice        bigint,
  CONSTRAINT pk_invoice PRIMARY KEY (id_invoice),
  CONSTRAINT ck_invoice_modo_transporte CHECK (modo_transporte IN ('M', 'A', 'R')),
  CONSTRAINT ck_invoice_tipo_comissao CHECK (tipo_comissao IN ('G', 'R', 'S', 'P', 'D')),
  CONSTRAINT ck_invoice_tipo_declaracao_exp CHECK (tipo_declaracao_exp IN (0, 1, 2))
);
ALTER SEQUENCE velta_ven.sq_invoice OWNED BY velta_ven.invoice.id_invoice;
CREATE INDEX ix_invoice_ordem_venda ON velta_ven.invoice (id_ordem_venda);
CREATE INDEX ix_invoice_numero_invoice ON velta_ven.invoice (numero_invoice);

-- cambio 'N' negotiated, 'M' index rate; tipo_estufagem 'L' local, 'T' export warehouse, 'A'
-- both; situacao 'F' billed, 'C' cancelled, 'D' returned, other open. sequencial_pedido is
-- the domestic shipping order created when the container is released.
CREATE SEQUENCE velta_ven.sq_container;

CREATE TABLE velta_ven.container (
  id_container                   bigint NOT NULL DEFAULT nextval('velta_ven.sq_container'),
  id_invoice                     bigint NOT NULL,
  numero_container               varchar(30),
  data_carregamento              timestamp(0) without time zone,
  lacre                          varchar(60),
  lacre_sif                      varchar(60),
  numero_sd                      varchar(30),
  numero_re                      varchar(30),
  cambio                         varchar(1),
  data_taxa_cambio               timestamp(0) without time zone,
  valor_taxa_cambio              numeric(18,4),
  valor_previsto                 numeric(15,2),
  data_prevista                  timestamp(0) without time zone,
  valor_adiantamento             numeric(15,2),
  data_adiantamento              timestamp(0) without time zone,
  sequencial_titulo_adiantamento bigint,
  sequencial_pedido              bigint,
  data_liberacao_expedicao       timestamp(0) without time zone,
  usuario_liberacao_expedicao    varchar(63),
  observacao_expedicao           text,
  tipo_estufagem                 varchar(1),
  id_armazem_exportacao          bigint,
  sequencial_nota_remessa        bigint,
  sequencial_transportadora      bigint,
  placa_veiculo                  varchar(10),
  certificado_sanitario1         varchar(60),
  certificado_sanitario2         varchar(60),
  certificado_sanitario3         varchar(60),
  certificado_sanitario4         varchar(60),
  numero_riex                    varchar(60),
  sd_re_diferente_invoice        velta.flag,
  valor_frete                    numeric(15,3),
  data_saida_armazem             timestamp(0) without time zone,
  frete_companhia                numeric(15,2),
  titulo_pagar_frete             bigint,
  situacao                       varchar(1),
  marca                          varchar(100),
  data_abate                     timestamp(0) without time zone,
  data_abate_final               timestamp(0) without time zone,
  data_producao                  timestamp(0) without time zone,
  data_producao_final            timestamp(0) without time zone,
  data_validade                  timestamp(0) without time zone,
  data_validade_final            timestamp(0) without time zone,
  valor_seguro                   numeric(15,2),
  destaca_frete_seguro_nota      velta.flag,
  faturamento_antecipado         velta.flag,
  exportacao_indireta            velta.flag,
  codigo_fornecedor_ind          bigint,
  CONSTRAINT pk_container PRIMARY KEY (id_container),
  CONSTRAINT ck_container_cambio CHECK (cambio IN ('N', 'M')),
  CONSTRAINT ck_container_tipo_estufagem CHECK (tipo_estufagem IN ('L', 'T', 'A'))
);
ALTER SEQUENCE velta_ven.sq_container OWNED BY velta_ven.container.id_container;
CREATE INDEX ix_container_invoice ON velta_ven.container (id_invoice);
CREATE INDEX ix_container_pedido ON velta_ven.container (sequencial_pedido);

------------------------------------------------------------------------------------------
-- Shipping orders' items and the lots loaded on them, and product requisitions (a lot
-- named by a requisition no longer counts as produced).
------------------------------------------------------------------------------------------

CREATE TABLE velta_ven.item_pedido (
  sequencial_item_pedido bigint NOT NULL,
  sequencial_pedido      bigint NOT NULL,
  sequencial_produto     bigint,
  tipo_unidade_medida    varchar(1),
  quantidade             numeric(15,3),
  peso                   numeric(15,3),
  CONSTRAINT pk_item_pedido PRIMARY KEY (sequencial_item_pedido)
);
CREATE INDEX ix_item_pedido_pedido ON velta_ven.item_pedido (sequencial_pedido, sequencial_produto);

CREATE TABLE velta_ven.item_pedido_lote (
  id_item_pedido_lote    bigint NOT NULL,
  sequencial_item_pedido bigint NOT NULL,
  peso                   numeric(12,3),
  quantidade             integer,
  CONSTRAINT pk_item_pedido_lote PRIMARY KEY (id_item_pedido_lote)
);
CREATE INDEX ix_item_pedido_lote_item_pedido ON velta_ven.item_pedido_lote (sequencial_item_pedido);

CREATE TABLE velta_ven.requisicao_produto_item (
  id_requisicao_produto_item bigint NOT NULL,
  id_requisicao_produto      bigint,
  id_lote_entrada            bigint NOT NULL,
  sequencial_produto         bigint,
  quantidade                 numeric(15,3),
  CONSTRAINT pk_requisicao_produto_item PRIMARY KEY (id_requisicao_produto_item)
);
CREATE INDEX ix_requisicao_produto_item_lote ON velta_ven.requisicao_produto_item (id_lote_entrada);
