-- Suite reference tables behind the order lines, containers and invoices: label layouts and
-- images, technical sheets, export templates, warehouses, carriers, shipping orders and their
-- load lists, outgoing and incoming fiscal notes, payable and receivable titles, currency rates
-- by day, invoice situations and the ledger accounts. The suite maintains them; the module
-- only reads them (the stand-in routines may write a few, e.g. shipping orders).

-- Label layouts of the box-front and inner labels.
CREATE TABLE velta_ven.layout_exp (
  id_layout_exp bigint NOT NULL,
  descricao     varchar(100) NOT NULL,
  CONSTRAINT pk_layout_exp PRIMARY KEY (id_layout_exp)
);

-- Print images; tipo 'PR' marks product images.
CREATE TABLE velta_ven.imagem_etiqueta (
  id_imagem_etiqueta           bigint NOT NULL,
  descricao                    varchar(100) NOT NULL,
  tipo                         varchar(2) NOT NULL,
  arquivo_imagem_jpg           bytea,
  descricao_arquivo_imagem_jpg varchar(255),
  CONSTRAINT pk_imagem_etiqueta PRIMARY KEY (id_imagem_etiqueta)
);

-- Technical sheets; tipo 'P' is a finished product. Components hang from them in
-- velta_pcp.ficha_tecnica_item.
CREATE TABLE velta_pcp.ficha_tecnica (
  id_ficha_tecnica     bigint NOT NULL,
  codigo_ficha_tecnica varchar(20) NOT NULL,
  descricao            varchar(200) NOT NULL,
  tipo                 varchar(1) NOT NULL,
  CONSTRAINT pk_ficha_tecnica PRIMARY KEY (id_ficha_tecnica),
  CONSTRAINT uq_ficha_tecnica_codigo UNIQUE (codigo_ficha_tecnica)
);

-- Export template of a product: copied into a new order line.
CREATE TABLE velta_ven.produto_template_exportacao (
  sequencial_produto       bigint NOT NULL,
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
  peso_padrao              numeric(15,3),
  previsao_embarque        timestamp(0) without time zone,
  id_ficha_tecnica         bigint,
  layout_testeira          bigint,
  layout_interna           bigint,
  id_imagem_etiqueta       bigint,
  nome_arquivo_etiqueta    varchar(255),
  arquivo_etiqueta         bytea,
  CONSTRAINT pk_produto_template_exportacao PRIMARY KEY (sequencial_produto),
  CONSTRAINT fk_produto_template_exportacao_id_ficha_tecnica FOREIGN KEY (id_ficha_tecnica)
    REFERENCES velta_pcp.ficha_tecnica (id_ficha_tecnica),
  CONSTRAINT fk_produto_template_exportacao_layout_testeira FOREIGN KEY (layout_testeira)
    REFERENCES velta_ven.layout_exp (id_layout_exp),
  CONSTRAINT fk_produto_template_exportacao_layout_interna FOREIGN KEY (layout_interna)
    REFERENCES velta_ven.layout_exp (id_layout_exp),
  CONSTRAINT fk_produto_template_exportacao_id_imagem_etiqueta FOREIGN KEY (id_imagem_etiqueta)
    REFERENCES velta_ven.imagem_etiqueta (id_imagem_etiqueta)
);

-- Product descriptions per document language.
CREATE TABLE velta_ven.produto_pcp (
  sequencial_produto   bigint NOT NULL,
  id_idioma            bigint NOT NULL,
  descricao            varchar(500),
  descricao_ministerio varchar(500),
  CONSTRAINT pk_produto_pcp PRIMARY KEY (sequencial_produto, id_idioma)
);

-- Employees; username is the database user, compared trimmed and without case.
CREATE TABLE velta_rh.funcionario (
  codigo_funcionario bigint NOT NULL,
  nome               varchar(100) NOT NULL,
  username           varchar(63),
  id_entidade        bigint,
  CONSTRAINT pk_funcionario PRIMARY KEY (codigo_funcionario)
);
CREATE INDEX ix_funcionario_username ON velta_rh.funcionario (upper(trim(username)));

-- Export warehouses.
CREATE TABLE velta_ven.armazem_exportacao (
  id_armazem_exportacao bigint NOT NULL,
  nome                  varchar(100) NOT NULL,
  id_entidade           bigint,
  CONSTRAINT pk_armazem_exportacao PRIMARY KEY (id_armazem_exportacao)
);

-- Carriers; their entity tells whether they are active.
CREATE TABLE velta_ven.transportadora (
  sequencial_transportadora bigint NOT NULL,
  razao_social              varchar(150) NOT NULL,
  cgc                       varchar(20),
  id_entidade               bigint,
  CONSTRAINT pk_transportadora PRIMARY KEY (sequencial_transportadora)
);

-- Load lists of the shipping orders: vehicle, trailer, carrier and driver.
CREATE TABLE velta_ven.romaneio (
  sequencial_romaneio       bigint NOT NULL,
  data_romaneio             timestamp(0) without time zone,
  placa_veiculo             varchar(10),
  placa_carreta             varchar(10),
  sequencial_transportadora bigint,
  codigo_motorista          bigint,
  CONSTRAINT pk_romaneio PRIMARY KEY (sequencial_romaneio),
  CONSTRAINT fk_romaneio_sequencial_transportadora FOREIGN KEY (sequencial_transportadora)
    REFERENCES velta_ven.transportadora (sequencial_transportadora),
  CONSTRAINT fk_romaneio_codigo_motorista FOREIGN KEY (codigo_motorista)
    REFERENCES velta_rh.funcionario (codigo_funcionario)
);

-- Domestic shipping orders; a released container gets one. situacao 'F' = billed.
CREATE SEQUENCE velta_ven.sq_pedido;
CREATE TABLE velta_ven.pedido (
  sequencial_pedido    bigint NOT NULL DEFAULT nextval('velta_ven.sq_pedido'),
  codigo_empresa       bigint NOT NULL,
  data_pedido          timestamp(0) without time zone NOT NULL,
  data_faturamento     timestamp(0) without time zone,
  situacao             varchar(1),
  sequencial_romaneio  bigint,
  codigo_cliente       bigint,
  codigo_representante bigint,
  id_ordem_venda       bigint,
  CONSTRAINT pk_pedido PRIMARY KEY (sequencial_pedido),
  CONSTRAINT fk_pedido_sequencial_romaneio FOREIGN KEY (sequencial_romaneio)
    REFERENCES velta_ven.romaneio (sequencial_romaneio)
);
ALTER SEQUENCE velta_ven.sq_pedido OWNED BY velta_ven.pedido.sequencial_pedido;
CREATE INDEX ix_pedido_id_ordem_venda ON velta_ven.pedido (id_ordem_venda);
CREATE INDEX ix_pedido_sequencial_romaneio ON velta_ven.pedido (sequencial_romaneio);

-- Outgoing fiscal notes (dispatch and billing notes).
CREATE TABLE velta_mat.nota_saida (
  sequencial_nota_saida bigint NOT NULL,
  codigo_empresa        bigint NOT NULL,
  nota_saida            bigint NOT NULL,
  serie                 varchar(5),
  data_emissao          timestamp(0) without time zone,
  codigo_cliente        bigint,
  valor_total           numeric(15,2) NOT NULL DEFAULT 0,
  sequencial_pedido     bigint,
  CONSTRAINT pk_nota_saida PRIMARY KEY (sequencial_nota_saida),
  CONSTRAINT fk_nota_saida_sequencial_pedido FOREIGN KEY (sequencial_pedido)
    REFERENCES velta_ven.pedido (sequencial_pedido)
);
CREATE INDEX ix_nota_saida_sequencial_pedido ON velta_mat.nota_saida (sequencial_pedido);

-- Items of an outgoing fiscal note.
CREATE TABLE velta_ven.item_saida_produto (
  id_item_saida_produto bigint NOT NULL,
  sequencial_nota_saida bigint NOT NULL,
  sequencial_produto    bigint NOT NULL,
  tipo_unidade          varchar(1) NOT NULL,
  quantidade            numeric(15,3) NOT NULL DEFAULT 0,
  peso                  numeric(15,3) NOT NULL DEFAULT 0,
  CONSTRAINT pk_item_saida_produto PRIMARY KEY (id_item_saida_produto),
  CONSTRAINT fk_item_saida_produto_sequencial_nota_saida FOREIGN KEY (sequencial_nota_saida)
    REFERENCES velta_mat.nota_saida (sequencial_nota_saida) ON DELETE CASCADE,
  CONSTRAINT ck_item_saida_produto_tipo_unidade CHECK (tipo_unidade IN ('P', 'U'))
);
CREATE INDEX ix_item_saida_produto_nota ON velta_ven.item_saida_produto (sequencial_nota_saida);

-- Storage dispatches of an export order to a warehouse, and what each one carried.
CREATE TABLE velta_ven.remessa_armazenagem (
  id_remessa_armazenagem     bigint NOT NULL,
  sequencial_pedido          bigint NOT NULL,
  id_ordem_venda             bigint NOT NULL,
  id_armazem_exportacao      bigint,
  codigo_empresa_armazenagem bigint NOT NULL,
  CONSTRAINT pk_remessa_armazenagem PRIMARY KEY (id_remessa_armazenagem),
  CONSTRAINT fk_remessa_armazenagem_sequencial_pedido FOREIGN KEY (sequencial_pedido)
    REFERENCES velta_ven.pedido (sequencial_pedido),
  CONSTRAINT fk_remessa_armazenagem_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda),
  CONSTRAINT fk_remessa_armazenagem_id_armazem_exportacao FOREIGN KEY (id_armazem_exportacao)
    REFERENCES velta_ven.armazem_exportacao (id_armazem_exportacao)
);
CREATE INDEX ix_remessa_armazenagem_ordem ON velta_ven.remessa_armazenagem (id_ordem_venda, id_armazem_exportacao);
CREATE INDEX ix_remessa_armazenagem_pedido ON velta_ven.remessa_armazenagem (sequencial_pedido);

CREATE TABLE velta_ven.remessa_armazenagem_item (
  id_remessa_armazenagem_item bigint NOT NULL,
  id_remessa_armazenagem      bigint NOT NULL,
  sequencial_produto          bigint NOT NULL,
  quantidade                  numeric(15,3) NOT NULL DEFAULT 0,
  CONSTRAINT pk_remessa_armazenagem_item PRIMARY KEY (id_remessa_armazenagem_item),
  CONSTRAINT fk_remessa_armazenagem_item_id_remessa_armazenagem FOREIGN KEY (id_remessa_armazenagem)
    REFERENCES velta_ven.remessa_armazenagem (id_remessa_armazenagem) ON DELETE CASCADE
);
CREATE INDEX ix_remessa_armazenagem_item_remessa
    ON velta_ven.remessa_armazenagem_item (id_remessa_armazenagem, sequencial_produto);

-- Document models of the fiscal bookkeeping ('55' = electronic invoice).
CREATE TABLE velta_fis.modelo_documento_efd (
  codigo    varchar(2) NOT NULL,
  descricao varchar(100) NOT NULL,
  CONSTRAINT pk_modelo_documento_efd PRIMARY KEY (codigo)
);

-- Incoming fiscal notes. situacao 'F' = closed; chave_acesso is the electronic access key.
CREATE TABLE velta_mat.nota_entrada (
  sequencial_nota_entrada bigint NOT NULL,
  codigo_empresa          bigint NOT NULL,
  codigo_fornecedor       bigint NOT NULL,
  especie                 varchar(5),
  serie                   varchar(5),
  nota_entrada            bigint NOT NULL,
  data_entrada            timestamp(0) without time zone NOT NULL,
  codigo_modelo_documento varchar(2),
  situacao                varchar(1),
  chave_acesso            varchar(44),
  valor_total             numeric(15,2) NOT NULL DEFAULT 0,
  CONSTRAINT pk_nota_entrada PRIMARY KEY (sequencial_nota_entrada),
  CONSTRAINT fk_nota_entrada_codigo_modelo_documento FOREIGN KEY (codigo_modelo_documento)
    REFERENCES velta_fis.modelo_documento_efd (codigo)
);
CREATE INDEX ix_nota_entrada_fornecedor ON velta_mat.nota_entrada (codigo_fornecedor, data_entrada);

-- Payable titles (advance and freight titles of containers).
CREATE TABLE velta_fin.titulo_pagar (
  sequencial_titulo_pagar bigint NOT NULL,
  codigo_empresa          bigint NOT NULL,
  codigo_fornecedor       bigint,
  numero_titulo           varchar(30) NOT NULL,
  data_emissao            timestamp(0) without time zone,
  data_vencimento         timestamp(0) without time zone,
  data_fechamento         timestamp(0) without time zone,
  valor                   numeric(15,2) NOT NULL DEFAULT 0,
  valor_pago              numeric(15,2) NOT NULL DEFAULT 0,
  CONSTRAINT pk_titulo_pagar PRIMARY KEY (sequencial_titulo_pagar)
);

-- Receivable titles and the shipping orders they bill.
CREATE TABLE velta_fin.titulo_receber (
  sequencial_titulo_receber bigint NOT NULL,
  codigo_empresa            bigint NOT NULL,
  codigo_cliente            bigint,
  numero_titulo             varchar(30) NOT NULL,
  data_emissao              timestamp(0) without time zone,
  data_vencimento           timestamp(0) without time zone,
  valor                     numeric(15,2) NOT NULL DEFAULT 0,
  CONSTRAINT pk_titulo_receber PRIMARY KEY (sequencial_titulo_receber)
);
CREATE INDEX ix_titulo_receber_numero ON velta_fin.titulo_receber (numero_titulo);

CREATE TABLE velta_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber bigint NOT NULL,
  sequencial_pedido         bigint NOT NULL,
  CONSTRAINT pk_relacionamento_titulo_receber PRIMARY KEY (sequencial_titulo_receber, sequencial_pedido),
  CONSTRAINT fk_relacionamento_titulo_receber_sequencial_titulo_receber FOREIGN KEY (sequencial_titulo_receber)
    REFERENCES velta_fin.titulo_receber (sequencial_titulo_receber) ON DELETE CASCADE,
  CONSTRAINT fk_relacionamento_titulo_receber_sequencial_pedido FOREIGN KEY (sequencial_pedido)
    REFERENCES velta_ven.pedido (sequencial_pedido) ON DELETE CASCADE
);
CREATE INDEX ix_relacionamento_titulo_receber_pedido ON velta_fin.relacionamento_titulo_receber (sequencial_pedido);

-- Value of a currency index on a day (one row per index and day, time 00:00:00).
CREATE TABLE velta_fin.movimento_indice (
  codigo_indice bigint NOT NULL,
  data          timestamp(0) without time zone NOT NULL,
  valor         numeric(18,8) NOT NULL,
  CONSTRAINT pk_movimento_indice PRIMARY KEY (codigo_indice, data)
);

-- Transport companies per mode: 'M' sea, 'A' air, 'R' road.
CREATE TABLE velta_ven.companhia_transporte (
  id_companhia_transporte bigint NOT NULL,
  descricao               varchar(100) NOT NULL,
  tipo                    varchar(1) NOT NULL,
  CONSTRAINT pk_companhia_transporte PRIMARY KEY (id_companhia_transporte),
  CONSTRAINT ck_companhia_transporte_tipo CHECK (tipo IN ('M', 'A', 'R'))
);

-- Invoice situations; an invoice takes the situation of its latest history row.
CREATE TABLE velta_ven.situacao_invoice (
  id_situacao_invoice bigint NOT NULL,
  descricao           varchar(100) NOT NULL,
  CONSTRAINT pk_situacao_invoice PRIMARY KEY (id_situacao_invoice)
);

-- Proformas behind an invoice.
CREATE TABLE velta_ven.proforma_invoice (
  id_proforma bigint NOT NULL,
  id_invoice  bigint NOT NULL,
  CONSTRAINT pk_proforma_invoice PRIMARY KEY (id_invoice, id_proforma),
  CONSTRAINT fk_proforma_invoice_id_invoice FOREIGN KEY (id_invoice)
    REFERENCES velta_ven.invoice (id_invoice) ON DELETE CASCADE
);

-- Account groups ("grupo de empenho"); tipo 'D' and 'I' are the groups offered for purchases.
CREATE TABLE velta_ger.grupo_empenho (
  codigo_grupo_empenho bigint NOT NULL,
  descricao            varchar(100),
  tipo                 varchar(1),
  CONSTRAINT pk_grupo_empenho PRIMARY KEY (codigo_grupo_empenho)
);

-- Ledger accounts. conta is the account code the users type; an account with children
-- (codigo_conta_contabil_pai pointing at it) is synthetic and takes no postings.
CREATE TABLE velta_fis.conta_contabil (
  codigo_conta_contabil     bigint NOT NULL,
  codigo_empresa            bigint NOT NULL,
  conta                     varchar(30) NOT NULL,
  classificacao             varchar(40),
  descricao                 varchar(150) NOT NULL,
  ativa                     velta.flag NOT NULL DEFAULT 1,
  codigo_grupo_empenho      bigint,
  possui_centro_custo       velta.flag NOT NULL DEFAULT 0,
  codigo_conta_contabil_pai bigint,
  CONSTRAINT pk_conta_contabil PRIMARY KEY (codigo_conta_contabil),
  CONSTRAINT fk_conta_contabil_codigo_grupo_empenho FOREIGN KEY (codigo_grupo_empenho)
    REFERENCES velta_ger.grupo_empenho (codigo_grupo_empenho),
  CONSTRAINT fk_conta_contabil_codigo_conta_contabil_pai FOREIGN KEY (codigo_conta_contabil_pai)
    REFERENCES velta_fis.conta_contabil (codigo_conta_contabil)
);
CREATE INDEX ix_conta_contabil_conta ON velta_fis.conta_contabil (conta, codigo_empresa);
CREATE INDEX ix_conta_contabil_pai ON velta_fis.conta_contabil (codigo_conta_contabil_pai);

-- Incoming notes whose costs belong to export invoices, and the notes' cost lines per account.
-- percentual_rateio is the invoice's share of the note (empty: equal shares among the
-- note's invoices).
CREATE TABLE velta_mat.nota_entrada_invoice (
  sequencial_nota_entrada bigint NOT NULL,
  id_invoice              bigint NOT NULL,
  percentual_rateio       numeric(7,4),
  CONSTRAINT pk_nota_entrada_invoice PRIMARY KEY (sequencial_nota_entrada, id_invoice),
  CONSTRAINT fk_nota_entrada_invoice_sequencial_nota_entrada FOREIGN KEY (sequencial_nota_entrada)
    REFERENCES velta_mat.nota_entrada (sequencial_nota_entrada) ON DELETE CASCADE,
  CONSTRAINT fk_nota_entrada_invoice_id_invoice FOREIGN KEY (id_invoice)
    REFERENCES velta_ven.invoice (id_invoice) ON DELETE CASCADE
);
CREATE INDEX ix_nota_entrada_invoice_invoice ON velta_mat.nota_entrada_invoice (id_invoice);

CREATE TABLE velta_mat.nota_entrada_custo (
  id_nota_entrada_custo   bigint NOT NULL,
  sequencial_nota_entrada bigint NOT NULL,
  codigo_conta_contabil   bigint NOT NULL,
  codigo_objeto_custo     bigint,
  valor                   numeric(15,2) NOT NULL DEFAULT 0,
  CONSTRAINT pk_nota_entrada_custo PRIMARY KEY (id_nota_entrada_custo),
  CONSTRAINT fk_nota_entrada_custo_sequencial_nota_entrada FOREIGN KEY (sequencial_nota_entrada)
    REFERENCES velta_mat.nota_entrada (sequencial_nota_entrada) ON DELETE CASCADE,
  CONSTRAINT fk_nota_entrada_custo_codigo_conta_contabil FOREIGN KEY (codigo_conta_contabil)
    REFERENCES velta_fis.conta_contabil (codigo_conta_contabil)
);
CREATE INDEX ix_nota_entrada_custo_nota ON velta_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_conta_contabil);
