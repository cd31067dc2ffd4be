-- Suite reference tables behind the export documents, the technical sheet and the label
-- transfers: document models with their queries, parameters, folders and user groups;
-- product GTINs, nutrition tables, fiscal data and its change log; product standards,
-- sheet pictures, sheet components and revisions; pallets, barcode layouts, label and
-- production parameters and the barcode reader of each workstation.

-- Document models: folders belong to a document group; a user sees the models of the
-- groups that list the user.
CREATE TABLE velta.grupo_documento_pasta (
  id_grupo_documento_pasta bigint NOT NULL,
  descricao                varchar(100) NOT NULL,
  id_grupo_documento       bigint NOT NULL,
  CONSTRAINT pk_grupo_documento_pasta PRIMARY KEY (id_grupo_documento_pasta)
);

CREATE TABLE velta.grupo_documento_usuario (
  id_grupo_documento bigint NOT NULL,
  usuario            varchar(63) NOT NULL,
  CONSTRAINT pk_grupo_documento_usuario PRIMARY KEY (id_grupo_documento, usuario)
);

-- tipo 'R' report template (stored as text in modelo), 'D' word-processor document.
-- Report templates are looked up by descricao.
CREATE TABLE velta.modelo_documento (
  id_modelo_documento      bigint NOT NULL,
  id_grupo_documento_pasta bigint NOT NULL,
  descricao                varchar(200) NOT NULL,
  tipo                     varchar(1) NOT NULL,
  nome_arquivo             varchar(255),
  modelo                   bytea,
  CONSTRAINT pk_modelo_documento PRIMARY KEY (id_modelo_documento),
  CONSTRAINT fk_modelo_documento_id_grupo_documento_pasta FOREIGN KEY (id_grupo_documento_pasta)
    REFERENCES velta.grupo_documento_pasta (id_grupo_documento_pasta),
  CONSTRAINT uq_modelo_documento_descricao UNIQUE (descricao),
  CONSTRAINT ck_modelo_documento_tipo CHECK (tipo IN ('R', 'D'))
);

-- Queries of a model; a query's master is another query of the same model. pesquisa 0 =
-- data query.
CREATE TABLE velta.modelo_documento_query (
  id_modelo_documento_query bigint NOT NULL,
  id_modelo_documento       bigint NOT NULL,
  nome                      varchar(50) NOT NULL,
  comando_sql               text NOT NULL,
  id_query_master           bigint,
  pesquisa                  smallint NOT NULL DEFAULT 0,
  CONSTRAINT pk_modelo_documento_query PRIMARY KEY (id_modelo_documento_query),
  CONSTRAINT uq_modelo_documento_query_modelo UNIQUE (id_modelo_documento, id_modelo_documento_query),
  CONSTRAINT uq_modelo_documento_query_nome UNIQUE (id_modelo_documento, nome),
  CONSTRAINT fk_modelo_documento_query_id_modelo_documento FOREIGN KEY (id_modelo_documento)
    REFERENCES velta.modelo_documento (id_modelo_documento) ON DELETE CASCADE,
  CONSTRAINT fk_modelo_documento_query_id_query_master FOREIGN KEY (id_modelo_documento, id_query_master)
    REFERENCES velta.modelo_documento_query (id_modelo_documento, id_modelo_documento_query)
);

-- Parameters of a model's queries; parametro_interno 0 = use valor_default.
CREATE TABLE velta.modelo_documento_parametro (
  id_modelo_documento bigint NOT NULL,
  nome                varchar(50) NOT NULL,
  tipo                varchar(10) NOT NULL,
  parametro_interno   velta.flag NOT NULL DEFAULT 0,
  valor_default       varchar(4000),
  CONSTRAINT pk_modelo_documento_parametro PRIMARY KEY (id_modelo_documento, nome),
  CONSTRAINT fk_modelo_documento_parametro_id_modelo_documento FOREIGN KEY (id_modelo_documento)
    REFERENCES velta.modelo_documento (id_modelo_documento) ON DELETE CASCADE,
  CONSTRAINT ck_modelo_documento_parametro_tipo CHECK (tipo IN ('Caracter', 'Numérico', 'Data'))
);

-- GTIN codes of a product per company; padrao '13' or '14'.
CREATE TABLE velta_ven.produto_ean (
  id_produto_ean     bigint NOT NULL,
  codigo_empresa     bigint NOT NULL,
  sequencial_produto bigint NOT NULL,
  codigo_ean         varchar(14) NOT NULL,
  padrao             varchar(2) NOT NULL,
  CONSTRAINT pk_produto_ean PRIMARY KEY (id_produto_ean),
  CONSTRAINT ck_produto_ean_padrao CHECK (padrao IN ('13', '14'))
);
CREATE INDEX ix_produto_ean_produto ON velta_ven.produto_ean (sequencial_produto, codigo_empresa);

CREATE TABLE velta_ven.tabela_nutricional (
  id_tabela_nutricional bigint NOT NULL,
  sequencial_produto    bigint NOT NULL,
  descricao             varchar(100) NOT NULL,
  quantidade            varchar(30),
  percentual_diario     varchar(30),
  CONSTRAINT pk_tabela_nutricional PRIMARY KEY (id_tabela_nutricional)
);
CREATE INDEX ix_tabela_nutricional_produto ON velta_ven.tabela_nutricional (sequencial_produto);

-- Fiscal data of a product as the fiscal screens show it (code " - " description texts);
-- velta_ven.v_produto reads it.
CREATE TABLE velta_ven.produto_fiscal (
  sequencial_produto            bigint NOT NULL,
  classificacao_fiscal          varchar(200),
  ncm                           varchar(10),
  grupo_icms                    varchar(200),
  destaca_ipi_base_calculo_icms velta.flag NOT NULL DEFAULT 0,
  substituicao_pis_cofins       velta.flag NOT NULL DEFAULT 0,
  desconta_diferenca_icms       velta.flag NOT NULL DEFAULT 0,
  substituicao_retencao         velta.flag NOT NULL DEFAULT 0,
  papel_imune                   velta.flag NOT NULL DEFAULT 0,
  comestivel                    velta.flag NOT NULL DEFAULT 0,
  utiliza_pagamento_icms        velta.flag NOT NULL DEFAULT 0,
  principal                     velta.flag NOT NULL DEFAULT 0,
  numero_recopi                 varchar(30),
  descricao_faturamento         varchar(200),
  descricao_ministerio          varchar(500),
  tipo_frete                    varchar(1),
  nbm                           varchar(20),
  codigo_inac                   varchar(20),
  ham                           varchar(20),
  credito_presumido             numeric(15,2),
  tipo_efd                      varchar(200),
  genero_efd                    varchar(200),
  classificacao_efd             varchar(200),
  codigo_ex_ipi                 varchar(10),
  codigo_lst                    varchar(10),
  aliquota_icms_interno         numeric(7,4),
  codigo_produto_anp            varchar(20),
  descricao_produto_anp         varchar(200),
  anp_percentual_mixgn          numeric(7,4),
  CONSTRAINT pk_produto_fiscal PRIMARY KEY (sequencial_produto),
  CONSTRAINT ck_produto_fiscal_tipo_frete CHECK (tipo_frete IN ('C', 'S', 'F'))
);

-- Pending and approved changes of a product's fiscal data (situacao_aprovacao empty or 'A'
-- approved, 'P' pending).
CREATE TABLE velta_ven.log_produto_fiscal (
  id_log_produto_fiscal bigint NOT NULL,
  sequencial_produto    bigint NOT NULL,
  situacao_aprovacao    varchar(1),
  data_alteracao        timestamp(0) without time zone NOT NULL,
  usuario_alteracao     varchar(63),
  descritivo            text,
  CONSTRAINT pk_log_produto_fiscal PRIMARY KEY (id_log_produto_fiscal)
);
CREATE INDEX ix_log_produto_fiscal_produto ON velta_ven.log_produto_fiscal (sequencial_produto, data_alteracao);

-- Quality ('Q') and microbiological ('M') standards of a product.
CREATE TABLE velta_pcp.padrao_produto (
  id_padrao_produto  bigint NOT NULL,
  sequencial_produto bigint NOT NULL,
  tipo_padrao        varchar(1) NOT NULL,
  descricao          varchar(200) NOT NULL,
  referencia         varchar(200),
  CONSTRAINT pk_padrao_produto PRIMARY KEY (id_padrao_produto),
  CONSTRAINT ck_padrao_produto_tipo_padrao CHECK (tipo_padrao IN ('Q', 'M'))
);
CREATE INDEX ix_padrao_produto_produto ON velta_pcp.padrao_produto (sequencial_produto, tipo_padrao);

-- Pictures of the technical sheet: 'PR' product, 'EP' primary, 'ES' secondary packaging.
CREATE TABLE velta_pcp.imagens_ficha_tecnica (
  id_imagens_ficha_tecnica bigint NOT NULL,
  sequencial_produto       bigint NOT NULL,
  tipo_imagem              varchar(2) NOT NULL,
  arquivo                  bytea,
  descricao                varchar(200),
  nome_arquivo             varchar(255),
  CONSTRAINT pk_imagens_ficha_tecnica PRIMARY KEY (id_imagens_ficha_tecnica),
  CONSTRAINT ck_imagens_ficha_tecnica_tipo_imagem CHECK (tipo_imagem IN ('PR', 'EP', 'ES'))
);
CREATE INDEX ix_imagens_ficha_tecnica_produto ON velta_pcp.imagens_ficha_tecnica (sequencial_produto, tipo_imagem);

-- Components of a technical sheet: a material or a child sheet (walked as a tree).
-- especie 'E' = packaging, tipo_embalagem 'P' primary / 'S' secondary.
CREATE TABLE velta_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item       bigint NOT NULL,
  id_ficha_tecnica            bigint NOT NULL,
  id_ficha_tecnica_componente bigint,
  codigo_material             bigint,
  especie                     varchar(1),
  tipo_embalagem              varchar(1),
  quantidade                  numeric(15,4),
  CONSTRAINT pk_ficha_tecnica_item PRIMARY KEY (id_ficha_tecnica_item),
  CONSTRAINT fk_ficha_tecnica_item_id_ficha_tecnica FOREIGN KEY (id_ficha_tecnica)
    REFERENCES velta_pcp.ficha_tecnica (id_ficha_tecnica) ON DELETE CASCADE,
  CONSTRAINT fk_ficha_tecnica_item_id_ficha_tecnica_componente FOREIGN KEY (id_ficha_tecnica_componente)
    REFERENCES velta_pcp.ficha_tecnica (id_ficha_tecnica),
  CONSTRAINT fk_ficha_tecnica_item_codigo_material FOREIGN KEY (codigo_material)
    REFERENCES velta_mat.material (codigo_material)
);
CREATE INDEX ix_ficha_tecnica_item_ficha ON velta_pcp.ficha_tecnica_item (id_ficha_tecnica);

-- Revisions of a product's technical sheet; several texts may share a revision number.
CREATE TABLE velta_pcp.revisao_ficha_tecnica (
  id_revisao_ficha_tecnica bigint NOT NULL,
  sequencial_produto       bigint NOT NULL,
  numero_revisao           integer,
  descricao                varchar(4000),
  data_revisao             timestamp(0) without time zone,
  CONSTRAINT pk_revisao_ficha_tecnica PRIMARY KEY (id_revisao_ficha_tecnica)
);
CREATE INDEX ix_revisao_ficha_tecnica_produto ON velta_pcp.revisao_ficha_tecnica (sequencial_produto, numero_revisao);

-- Pallets. tipo 'N' = normal pallet; situacao 'E' = closed; a pallet with a warehouse
-- address is stored away.
CREATE TABLE velta_pcp.pallet (
  id_pallet                bigint NOT NULL,
  tipo                     varchar(1) NOT NULL DEFAULT 'N',
  sequencial_produto       bigint,
  codigo_cliente           bigint,
  id_ordem_venda           bigint,
  situacao                 varchar(1),
  id_camara                bigint,
  id_endereco_almoxarifado bigint,
  CONSTRAINT pk_pallet PRIMARY KEY (id_pallet),
  CONSTRAINT fk_pallet_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda) ON DELETE SET NULL
);
CREATE INDEX ix_pallet_ordem_venda ON velta_pcp.pallet (id_ordem_venda);

-- Barcode layouts per total barcode length, and the fields of each layout (1-based position).
CREATE TABLE velta_pcp.parametro_codigo_barras (
  id_parametro_codigo_barras bigint NOT NULL,
  campo_chave                integer NOT NULL,
  descricao                  varchar(100),
  CONSTRAINT pk_parametro_codigo_barras PRIMARY KEY (id_parametro_codigo_barras)
);
CREATE INDEX ix_parametro_codigo_barras_campo_chave ON velta_pcp.parametro_codigo_barras (campo_chave);

CREATE TABLE velta_pcp.item_parametro_codigo_barras (
  id_item_parametro_codigo_barras bigint NOT NULL,
  id_parametro_codigo_barras      bigint NOT NULL,
  coluna_relacionada              varchar(30) NOT NULL,
  posicao                         integer NOT NULL,
  qtd_digitos                     integer NOT NULL,
  CONSTRAINT pk_item_parametro_codigo_barras PRIMARY KEY (id_item_parametro_codigo_barras),
  CONSTRAINT fk_item_parametro_codigo_barras_id_parametro_codigo_barras FOREIGN KEY (id_parametro_codigo_barras)
    REFERENCES velta_pcp.parametro_codigo_barras (id_parametro_codigo_barras) ON DELETE CASCADE,
  CONSTRAINT ck_item_parametro_codigo_barras_posicao CHECK (posicao >= 1 AND qtd_digitos >= 1)
);
CREATE INDEX ix_item_parametro_codigo_barras_layout
    ON velta_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada);

-- Label numbering per company: imprime_empresa 1 = box numbers carry the factory code.
CREATE TABLE velta_pcp.parametro_numero_etiqueta (
  codigo_empresa  bigint NOT NULL,
  imprime_empresa velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_parametro_numero_etiqueta PRIMARY KEY (codigo_empresa)
);

-- Barcode reader of a workstation (upper-case computer name) for a company.
CREATE TABLE velta_pcp.parametro_balanca (
  estacao               varchar(63) NOT NULL,
  codigo_empresa        bigint NOT NULL,
  porta_leitor          varchar(20),
  bits_segundos_leitor  integer,
  bits_dados_leitor     integer,
  bits_parada_leitor    numeric(2,1),
  paridade_leitor       varchar(10),
  controle_fluxo_leitor varchar(10),
  CONSTRAINT pk_parametro_balanca PRIMARY KEY (estacao, codigo_empresa)
);

-- Production parameters per company; mensagem_automatica 1 = messages close by themselves.
CREATE TABLE velta_pcp.parametros (
  codigo_empresa               bigint NOT NULL,
  mensagem_automatica          velta.flag NOT NULL DEFAULT 0,
  imp_etiqueta_montagem_pallet velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_parametros PRIMARY KEY (codigo_empresa)
);
