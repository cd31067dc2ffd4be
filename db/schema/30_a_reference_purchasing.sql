-- Suite reference tables behind the direct purchase orders: accounts, cost objects and
-- distribution tables, approval workflows, material families, groups and materials, supplier
-- homologation, purchasing parameters, categories, delivery places, payment terms, approval
-- limits, purchase conditions, receiving occurrences and divergences, e-mail auto texts and
-- the e-mail addresses of entities. The suite maintains them; the module reads them.

-- Accounts ("empenho"); codigo_empenho equals velta_fis.conta_contabil.conta under the
-- unified chart of accounts.
CREATE TABLE velta_ger.empenho (
  codigo_empenho          varchar(30) NOT NULL,
  descricao               varchar(150) NOT NULL,
  ativo                   velta.flag NOT NULL DEFAULT 1,
  tipo_empenho_financeiro velta.flag NOT NULL DEFAULT 0,
  codigo_grupo_empenho    bigint,
  CONSTRAINT pk_empenho PRIMARY KEY (codigo_empenho),
  CONSTRAINT fk_empenho_codigo_grupo_empenho FOREIGN KEY (codigo_grupo_empenho)
    REFERENCES velta_ger.grupo_empenho (codigo_grupo_empenho)
);

CREATE TABLE velta_ger.objeto_custo (
  codigo_objeto_custo bigint NOT NULL,
  descricao           varchar(150) NOT NULL,
  ativo               velta.flag NOT NULL DEFAULT 1,
  CONSTRAINT pk_objeto_custo PRIMARY KEY (codigo_objeto_custo)
);

-- Cost objects allowed for a ledger account.
CREATE TABLE velta_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil bigint NOT NULL,
  codigo_objeto_custo   bigint NOT NULL,
  CONSTRAINT pk_conta_contabil_objeto_custo PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo),
  CONSTRAINT fk_conta_contabil_objeto_custo_codigo_conta_contabil FOREIGN KEY (codigo_conta_contabil)
    REFERENCES velta_fis.conta_contabil (codigo_conta_contabil) ON DELETE CASCADE,
  CONSTRAINT fk_conta_contabil_objeto_custo_codigo_objeto_custo FOREIGN KEY (codigo_objeto_custo)
    REFERENCES velta_ger.objeto_custo (codigo_objeto_custo) ON DELETE CASCADE
);

-- Distribution tables: percentages of a value per account and cost object. The items of a
-- table feed the financial distribution of a purchase item.
CREATE TABLE velta_ger.tabela_rateio (
  id_tabela_rateio bigint NOT NULL,
  descricao        varchar(100) NOT NULL,
  CONSTRAINT pk_tabela_rateio PRIMARY KEY (id_tabela_rateio)
);

CREATE TABLE velta_ger.tabela_rateio_item (
  id_tabela_rateio_item bigint NOT NULL,
  id_tabela_rateio      bigint NOT NULL,
  codigo_empenho        varchar(30) NOT NULL,
  codigo_objeto_custo   bigint,
  percentual            numeric(9,4) NOT NULL,
  CONSTRAINT pk_tabela_rateio_item PRIMARY KEY (id_tabela_rateio_item),
  CONSTRAINT fk_tabela_rateio_item_id_tabela_rateio FOREIGN KEY (id_tabela_rateio)
    REFERENCES velta_ger.tabela_rateio (id_tabela_rateio) ON DELETE CASCADE,
  CONSTRAINT fk_tabela_rateio_item_codigo_empenho FOREIGN KEY (codigo_empenho)
    REFERENCES velta_ger.empenho (codigo_empenho),
  CONSTRAINT fk_tabela_rateio_item_codigo_objeto_custo FOREIGN KEY (codigo_objeto_custo)
    REFERENCES velta_ger.objeto_custo (codigo_objeto_custo),
  CONSTRAINT ck_tabela_rateio_item_percentual CHECK (percentual > 0 AND percentual <= 100)
);
CREATE INDEX ix_tabela_rateio_item_tabela ON velta_ger.tabela_rateio_item (id_tabela_rateio);

-- Approval workflows per base table (2 = purchase orders), their approvers (operacao 'A'),
-- and the answers given (resposta 'A' approved, 'R' rejected) for a record of the base table.
CREATE TABLE velta_ger.workflow (
  id_workflow    bigint NOT NULL,
  id_tabela_base integer NOT NULL,
  descricao      varchar(100),
  CONSTRAINT pk_workflow PRIMARY KEY (id_workflow)
);
CREATE INDEX ix_workflow_tabela_base ON velta_ger.workflow (id_tabela_base);

CREATE TABLE velta_ger.workflow_item (
  id_workflow_item bigint NOT NULL,
  id_workflow      bigint NOT NULL,
  operacao         varchar(1) NOT NULL,
  ativo            velta.flag NOT NULL DEFAULT 1,
  username         varchar(63) NOT NULL,
  CONSTRAINT pk_workflow_item PRIMARY KEY (id_workflow_item),
  CONSTRAINT fk_workflow_item_id_workflow FOREIGN KEY (id_workflow)
    REFERENCES velta_ger.workflow (id_workflow) ON DELETE CASCADE
);
CREATE INDEX ix_workflow_item_workflow ON velta_ger.workflow_item (id_workflow);

CREATE TABLE velta_ger.historico_workflow (
  id_historico_workflow bigint NOT NULL,
  id_tabela_base        integer NOT NULL,
  chave                 bigint NOT NULL,
  resposta              varchar(1) NOT NULL,
  username              varchar(63) NOT NULL,
  data_resposta         timestamp(0) without time zone NOT NULL,
  observacao            text,
  CONSTRAINT pk_historico_workflow PRIMARY KEY (id_historico_workflow),
  CONSTRAINT ck_historico_workflow_resposta CHECK (resposta IN ('A', 'R'))
);
CREATE INDEX ix_historico_workflow_chave ON velta_ger.historico_workflow (id_tabela_base, chave);

-- Material families and groups; a group may carry its own account and may allow every
-- consumption account.
CREATE TABLE velta_mat.familia (
  codigo_familia bigint NOT NULL,
  descricao      varchar(100) NOT NULL,
  CONSTRAINT pk_familia PRIMARY KEY (codigo_familia)
);

CREATE TABLE velta_mat.grupo (
  codigo_familia               bigint NOT NULL,
  codigo_grupo                 bigint NOT NULL,
  descricao                    varchar(100) NOT NULL,
  codigo_empenho               varchar(30),
  permite_todas_contas_consumo velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_grupo PRIMARY KEY (codigo_familia, codigo_grupo),
  CONSTRAINT fk_grupo_codigo_familia FOREIGN KEY (codigo_familia)
    REFERENCES velta_mat.familia (codigo_familia),
  CONSTRAINT fk_grupo_codigo_empenho FOREIGN KEY (codigo_empenho)
    REFERENCES velta_ger.empenho (codigo_empenho)
);

-- Users who may buy a family and group directly.
CREATE TABLE velta_mat.grupo_usuario (
  codigo_familia        bigint NOT NULL,
  codigo_grupo          bigint NOT NULL,
  usuario               varchar(63) NOT NULL,
  permite_compra_direta velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_grupo_usuario PRIMARY KEY (codigo_familia, codigo_grupo, usuario),
  CONSTRAINT fk_grupo_usuario_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES velta_mat.grupo (codigo_familia, codigo_grupo) ON DELETE CASCADE
);

-- Accounts linked to a family and group.
CREATE TABLE velta_mat.grupo_objeto_empenho (
  codigo_familia bigint NOT NULL,
  codigo_grupo   bigint NOT NULL,
  codigo_empenho varchar(30) NOT NULL,
  CONSTRAINT pk_grupo_objeto_empenho PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho),
  CONSTRAINT fk_grupo_objeto_empenho_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES velta_mat.grupo (codigo_familia, codigo_grupo) ON DELETE CASCADE,
  CONSTRAINT fk_grupo_objeto_empenho_codigo_empenho FOREIGN KEY (codigo_empenho)
    REFERENCES velta_ger.empenho (codigo_empenho)
);

-- Traceability types of the food-safety standard.
CREATE TABLE velta_mat.brc_tipo_material (
  id_tipo_material_brc bigint NOT NULL,
  descricao            varchar(100) NOT NULL,
  CONSTRAINT pk_brc_tipo_material PRIMARY KEY (id_tipo_material_brc)
);

-- Materials. situacao 'D' = listed; forma_compra 'DI'/'AM' may be applied directly;
-- id_tipo_material_brc 0 or empty = not traceable. Family and group are not enforced: the
-- screens list only materials whose family and group exist and agree.
CREATE TABLE velta_mat.material (
  codigo_material       bigint NOT NULL,
  nome                  varchar(200) NOT NULL,
  codigo_unidade_medida varchar(6),
  situacao              varchar(1),
  codigo_familia        bigint,
  codigo_grupo          bigint,
  forma_compra          varchar(2),
  id_tipo_material_brc  bigint,
  CONSTRAINT pk_material PRIMARY KEY (codigo_material)
);
CREATE INDEX ix_material_grupo ON velta_mat.material (codigo_familia, codigo_grupo);

-- Stock rooms; boxes without a production line take the company of their stock room.
CREATE TABLE velta_mat.almoxarifado (
  codigo_almoxarifado bigint NOT NULL,
  codigo_empresa      bigint NOT NULL,
  descricao           varchar(100),
  CONSTRAINT pk_almoxarifado PRIMARY KEY (codigo_almoxarifado)
);

-- Blocking history of a material (tipo 'D' unblocking, situacao_aprovacao 'A' approved).
CREATE TABLE velta_mat.historico_bloqueio_material (
  id_historico_bloqueio_material bigint NOT NULL,
  codigo_material                bigint NOT NULL,
  data                           timestamp(0) without time zone NOT NULL,
  tipo                           varchar(1) NOT NULL,
  situacao_aprovacao             varchar(1),
  usuario_aprovacao              varchar(63),
  CONSTRAINT pk_historico_bloqueio_material PRIMARY KEY (id_historico_bloqueio_material),
  CONSTRAINT fk_historico_bloqueio_material_codigo_material FOREIGN KEY (codigo_material)
    REFERENCES velta_mat.material (codigo_material) ON DELETE CASCADE
);
CREATE INDEX ix_historico_bloqueio_material_material ON velta_mat.historico_bloqueio_material (codigo_material, data);

-- Supplier homologations (situacao 'A' approved, 'R' rejected, 'C' cancelled; an approved
-- homologation is in force until data_final) and the material types each one covers.
-- velta_mat.v_brc_homolog_forncedor shows them with their situation text.
CREATE TABLE velta_mat.brc_homolog_fornecedor (
  id_homolog_fornecedor bigint NOT NULL,
  codigo_fornecedor     bigint NOT NULL,
  situacao              varchar(1) NOT NULL,
  data_inicial          timestamp(0) without time zone,
  data_final            timestamp(0) without time zone,
  CONSTRAINT pk_brc_homolog_fornecedor PRIMARY KEY (id_homolog_fornecedor),
  CONSTRAINT ck_brc_homolog_fornecedor_situacao CHECK (situacao IN ('A', 'R', 'C'))
);
CREATE INDEX ix_brc_homolog_fornecedor_fornecedor ON velta_mat.brc_homolog_fornecedor (codigo_fornecedor, data_final);

CREATE TABLE velta_mat.brc_homolog_fornec_material (
  id_homolog_fornecedor bigint NOT NULL,
  id_tipo_material_brc  bigint NOT NULL,
  CONSTRAINT pk_brc_homolog_fornec_material PRIMARY KEY (id_homolog_fornecedor, id_tipo_material_brc),
  CONSTRAINT fk_brc_homolog_fornec_material_id_homolog_fornecedor FOREIGN KEY (id_homolog_fornecedor)
    REFERENCES velta_mat.brc_homolog_fornecedor (id_homolog_fornecedor) ON DELETE CASCADE,
  CONSTRAINT fk_brc_homolog_fornec_material_id_tipo_material_brc FOREIGN KEY (id_tipo_material_brc)
    REFERENCES velta_mat.brc_tipo_material (id_tipo_material_brc)
);

-- Purchasing parameters per company. id_auto_texto_ordem_compra 0 or empty = not
-- configured; tamanho_maximo_anexo in megabytes; metodo_calc_prazo_entrega_oc 'A' from
-- approval, 'V' from today, 'E' from issue; imprime_prazo_pgto_oc 'D' prints due dates.
CREATE TABLE velta_mat.parametro_materiais (
  id_parametro_materiais       bigint NOT NULL,
  codigo_empresa               bigint NOT NULL,
  permite_varios_vencedores    velta.flag NOT NULL DEFAULT 0,
  utiliza_processo_web         velta.flag NOT NULL DEFAULT 0,
  url_processo_web             varchar(255),
  url_criptografia_cotacao     varchar(255),
  utiliza_normativa_brc        velta.flag NOT NULL DEFAULT 0,
  id_auto_texto_ordem_compra   bigint,
  tamanho_maximo_anexo         numeric(10,2),
  link_cotacao_web             varchar(255),
  metodo_calc_prazo_entrega_oc varchar(1) DEFAULT 'E',
  imprime_prazo_pgto_oc        varchar(1),
  formato_condicao_pagamento   velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_parametro_materiais PRIMARY KEY (id_parametro_materiais),
  CONSTRAINT uq_parametro_materiais_empresa UNIQUE (codigo_empresa)
);

CREATE TABLE velta_mat.nota_entrada_parametros (
  codigo_empresa              bigint NOT NULL,
  utiliza_console_divergencia velta.flag,
  CONSTRAINT pk_nota_entrada_parametros PRIMARY KEY (codigo_empresa)
);

-- Categories of direct purchases. aplicacao starting with 'A' or 'D' = direct application,
-- 'E' = stock.
CREATE TABLE velta_mat.categoria_compra_direta (
  id_categoria_compra_direta bigint NOT NULL,
  codigo                     bigint,
  descricao                  varchar(100) NOT NULL,
  solicita_justificativa     velta.flag NOT NULL DEFAULT 0,
  aplicacao                  varchar(20),
  CONSTRAINT pk_categoria_compra_direta PRIMARY KEY (id_categoria_compra_direta)
);

-- Delivery places; one is the default.
CREATE TABLE velta_mat.local_entrega (
  sequencial_local_entrega bigint NOT NULL,
  descricao_local          varchar(100) NOT NULL,
  local_default            velta.flag NOT NULL DEFAULT 0,
  cep                      varchar(10),
  endereco                 varchar(150),
  bairro                   varchar(60),
  cidade                   varchar(60),
  uf                       varchar(2),
  CONSTRAINT pk_local_entrega PRIMARY KEY (sequencial_local_entrega)
);

-- Payment forms (days after delivery) and payment terms made of parts, read in key order.
CREATE TABLE velta_mat.forma_pagamento (
  codigo_forma_pagamento bigint NOT NULL,
  descricao              varchar(60),
  dias                   integer,
  CONSTRAINT pk_forma_pagamento PRIMARY KEY (codigo_forma_pagamento)
);

CREATE TABLE velta_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra bigint NOT NULL,
  descricao                    varchar(100) NOT NULL,
  desconto                     numeric(9,4) NOT NULL DEFAULT 0,
  codigo_fornecedor            bigint,
  CONSTRAINT pk_condicao_pagamento_compra PRIMARY KEY (id_condicao_pagamento_compra)
);

CREATE TABLE velta_mat.condicao_pagamento_compra_item (
  id_condicao_pagamento_compra_item bigint NOT NULL,
  id_condicao_pagamento_compra      bigint NOT NULL,
  codigo_forma_pagamento            bigint NOT NULL,
  data                              timestamp(0) without time zone,
  percentual_pagamento              numeric(9,4) NOT NULL,
  CONSTRAINT pk_condicao_pagamento_compra_item PRIMARY KEY (id_condicao_pagamento_compra_item),
  CONSTRAINT fk_condicao_pagamento_compra_item_id_condicao_pagamento_compra FOREIGN KEY (id_condicao_pagamento_compra)
    REFERENCES velta_mat.condicao_pagamento_compra (id_condicao_pagamento_compra) ON DELETE CASCADE,
  CONSTRAINT fk_condicao_pagamento_compra_item_codigo_forma_pagamento FOREIGN KEY (codigo_forma_pagamento)
    REFERENCES velta_mat.forma_pagamento (codigo_forma_pagamento)
);
CREATE INDEX ix_condicao_pagamento_compra_item_condicao
    ON velta_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra);

-- Approval limits: general per company, special per company, family and group; each with
-- the database users who may approve up to the limit.
CREATE TABLE velta_mat.alcada (
  sequencial_alcada            bigint NOT NULL,
  codigo_empresa               bigint NOT NULL,
  valor_limite                 numeric(15,2) NOT NULL,
  numero_assinatura_eletronica integer,
  imprime                      velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_alcada PRIMARY KEY (sequencial_alcada)
);
CREATE INDEX ix_alcada_empresa ON velta_mat.alcada (codigo_empresa);

CREATE TABLE velta_mat.usuario_alcada (
  sequencial_alcada bigint NOT NULL,
  codigo_usuario    varchar(63) NOT NULL,
  prioridade        integer,
  CONSTRAINT pk_usuario_alcada PRIMARY KEY (sequencial_alcada, codigo_usuario),
  CONSTRAINT fk_usuario_alcada_sequencial_alcada FOREIGN KEY (sequencial_alcada)
    REFERENCES velta_mat.alcada (sequencial_alcada) ON DELETE CASCADE
);

CREATE TABLE velta_mat.alcada_especial (
  sequencial_alcada_especial   bigint NOT NULL,
  codigo_empresa               bigint NOT NULL,
  codigo_familia               bigint NOT NULL,
  codigo_grupo                 bigint NOT NULL,
  valor_limite                 numeric(15,2) NOT NULL,
  numero_assinatura_eletronica integer,
  imprime_condicoes            velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_alcada_especial PRIMARY KEY (sequencial_alcada_especial)
);
CREATE INDEX ix_alcada_especial_grupo ON velta_mat.alcada_especial (codigo_empresa, codigo_familia, codigo_grupo);

CREATE TABLE velta_mat.usuario_alcada_especial (
  sequencial_alcada_especial bigint NOT NULL,
  codigo_usuario             varchar(63) NOT NULL,
  prioridade                 integer,
  CONSTRAINT pk_usuario_alcada_especial PRIMARY KEY (sequencial_alcada_especial, codigo_usuario),
  CONSTRAINT fk_usuario_alcada_especial_sequencial_alcada_especial FOREIGN KEY (sequencial_alcada_especial)
    REFERENCES velta_mat.alcada_especial (sequencial_alcada_especial) ON DELETE CASCADE
);

-- Purchase conditions printed on the purchase order: 'G' general, 'E' special.
CREATE TABLE velta_mat.condicoes_compra (
  codigo_empresa bigint NOT NULL,
  codigo         bigint NOT NULL,
  descricao      varchar(4000) NOT NULL,
  tipo           varchar(1) NOT NULL DEFAULT 'G',
  CONSTRAINT pk_condicoes_compra PRIMARY KEY (codigo_empresa, codigo),
  CONSTRAINT ck_condicoes_compra_tipo CHECK (tipo IN ('G', 'E'))
);

-- Receiving: kinds of divergence and the occurrences that resolve them.
CREATE TABLE velta_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia bigint NOT NULL,
  descricao                   varchar(200) NOT NULL,
  CONSTRAINT pk_nota_entrada_divergencia PRIMARY KEY (id_nota_entrada_divergencia)
);

CREATE TABLE velta_mat.ocorrencias_compras (
  id_ocorrencia_compra    bigint NOT NULL,
  descricao               varchar(200) NOT NULL,
  necessita_justificativa velta.flag NOT NULL DEFAULT 0,
  necessita_aprovacao     velta.flag NOT NULL DEFAULT 0,
  operacao                varchar(30),
  CONSTRAINT pk_ocorrencias_compras PRIMARY KEY (id_ocorrencia_compra)
);

-- E-mail subject and body with tags, per notification process.
CREATE TABLE velta.auto_texto (
  id_auto_texto           bigint NOT NULL,
  id_processo_notificacao bigint NOT NULL,
  assunto                 varchar(200),
  mensagem                text,
  CONSTRAINT pk_auto_texto PRIMARY KEY (id_auto_texto)
);

-- E-mail addresses of an entity; tipo_mail 'CP' = purchasing contact.
CREATE TABLE velta_ven.entidade_email (
  id_entidade_email bigint NOT NULL,
  id_entidade       bigint NOT NULL,
  email             varchar(150) NOT NULL,
  tipo_mail         varchar(2),
  CONSTRAINT pk_entidade_email PRIMARY KEY (id_entidade_email)
);
CREATE INDEX ix_entidade_email_entidade ON velta_ven.entidade_email (id_entidade, tipo_mail);
