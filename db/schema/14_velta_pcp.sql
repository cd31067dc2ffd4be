-- Schema velta_pcp: production plans and their items, production lines, production lots
-- (one labelled box each) and document languages.

CREATE TABLE velta_pcp.idioma (
  id_idioma bigint NOT NULL,
  descricao varchar(60) NOT NULL,
  CONSTRAINT pk_idioma PRIMARY KEY (id_idioma)
);

CREATE TABLE velta_pcp.linha_producao (
  id_linha_producao bigint NOT NULL,
  descricao         varchar(100) NOT NULL,
  codigo_empresa    bigint NOT NULL,
  ativa             velta.flag NOT NULL DEFAULT 1,
  CONSTRAINT pk_linha_producao PRIMARY KEY (id_linha_producao)
);
CREATE INDEX ix_linha_producao_empresa ON velta_pcp.linha_producao (codigo_empresa) WHERE ativa = 1;

-- Production plans ("O.P."). A plan may name the export order it produces for.
CREATE TABLE velta_pcp.tabela_pcp (
  id_tabela_pcp    bigint NOT NULL,
  codigo_empresa   bigint,
  descricao        varchar(200),
  data_programacao timestamp(0) without time zone,
  situacao         varchar(1),
  id_ordem_venda   bigint,
  CONSTRAINT pk_tabela_pcp PRIMARY KEY (id_tabela_pcp)
);
CREATE INDEX ix_tabela_pcp_ordem_venda ON velta_pcp.tabela_pcp (id_ordem_venda);

-- Plan items: a product to produce, counted in units ('U') or by weight ('P'). When the
-- item names no order, the plan's order applies. situacao: 'A' active, 'C' concluded,
-- other paused.
CREATE TABLE velta_pcp.item_tabela_pcp (
  id_item_tabela_pcp      bigint NOT NULL,
  id_tabela_pcp           bigint NOT NULL,
  id_ordem_venda          bigint,
  sequencial_produto      bigint NOT NULL,
  tipo_unidade_medida     varchar(1),
  data_etiqueta           timestamp(0) without time zone,
  situacao                varchar(1),
  quantidade_produzir     numeric(15,3),
  id_ov_contra_marca_item bigint,
  CONSTRAINT pk_item_tabela_pcp PRIMARY KEY (id_item_tabela_pcp)
);
CREATE INDEX ix_item_tabela_pcp_tabela ON velta_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto);
CREATE INDEX ix_item_tabela_pcp_ordem_venda ON velta_pcp.item_tabela_pcp (id_ordem_venda, sequencial_produto);
CREATE INDEX ix_item_tabela_pcp_produto ON velta_pcp.item_tabela_pcp (sequencial_produto);

-- Production lots: one labelled box each. producao = 1 marks a production lot; a lot may be
-- tied to a plan item, to an export order directly, to a shipping-order lot and to a
-- pallet. This is the largest table of the database: every look-up goes through an index.
CREATE TABLE velta_pcp.lote_entrada (
  id_lote_entrada     bigint NOT NULL,
  numero_caixa        varchar(30),
  producao            velta.flag NOT NULL DEFAULT 1,
  sequencial_produto  bigint,
  id_linha_producao   bigint,
  id_tabela_pcp       bigint,
  id_item_tabela_pcp  bigint,
  id_ordem_venda      bigint,
  id_item_pedido_lote bigint,
  id_pallet           bigint,
  expedido            velta.flag NOT NULL DEFAULT 0,
  cancelado           velta.flag DEFAULT 0,
  liberado            velta.flag DEFAULT 0,
  data_producao       timestamp(0) without time zone,
  data_etiqueta       timestamp(0) without time zone,
  usuario_criacao     varchar(63),
  quantidade          integer,
  peso                numeric(12,3),
  tara_total          numeric(12,3),
  codigo_almoxarifado bigint,
  CONSTRAINT pk_lote_entrada PRIMARY KEY (id_lote_entrada)
);
CREATE INDEX ix_lote_entrada_item_tabela_pcp ON velta_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX ix_lote_entrada_ordem_venda ON velta_pcp.lote_entrada (id_ordem_venda, sequencial_produto);
CREATE INDEX ix_lote_entrada_tabela_pcp ON velta_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
CREATE INDEX ix_lote_entrada_item_pedido_lote ON velta_pcp.lote_entrada (id_item_pedido_lote);
CREATE INDEX ix_lote_entrada_numero_caixa ON velta_pcp.lote_entrada (numero_caixa);
CREATE INDEX ix_lote_entrada_pallet ON velta_pcp.lote_entrada (id_pallet);
