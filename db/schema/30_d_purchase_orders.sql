-- Tables the module writes for direct purchase orders: the orders, their items, the
-- financial distribution of each item and the payment installments; with their key
-- sequences. Also the suite tables that hang from a purchase order: the purchase requests
-- behind an item and the receiving occurrences with their divergence items and log.

CREATE SEQUENCE velta_mat.sq_numero_ordem_compra;
CREATE SEQUENCE velta_mat.sq_item_compra;
CREATE SEQUENCE velta_mat.sq_item_compra_custo;
CREATE SEQUENCE velta_mat.sq_pagamento_ordem;

-- Direct purchase orders, keyed by year and number within the year; sequencial_ordem_compra
-- is the internal number (also the key the approval workflow records). tipo_frete 'C' issuer,
-- 'F' addressee, 'R' collect; tipo_desconto/tipo_acrescimo 'P' percentage, 'V' value;
-- aprovado 'S' once approved; origem 'C' purchase list, 'O' export order (id_ordem_venda).
-- ano_processo_compra/numero_processo_compra name the purchase process the order came from.
CREATE TABLE velta_mat.ordem_compra (
  ano_ordem_compra             integer NOT NULL,
  numero_ordem_compra          bigint NOT NULL,
  sequencial_ordem_compra      bigint NOT NULL DEFAULT nextval('velta_mat.sq_numero_ordem_compra'),
  numero_ordem                 varchar(20),
  data_criacao                 timestamp(0) without time zone,
  usuario_criacao              varchar(63),
  data_emissao                 timestamp(0) without time zone,
  data_faturamento             timestamp(0) without time zone,
  previsao_entrega             timestamp(0) without time zone,
  prazo_entrega                integer,
  codigo_empresa               bigint NOT NULL,
  codigo_fornecedor            bigint,
  id_categoria_compra_direta   bigint,
  codigo_indice                bigint,
  sequencial_local_entrega     bigint,
  sequencial_transportadora    bigint,
  tipo_frete                   varchar(1) DEFAULT 'C',
  frete                        numeric(15,2) DEFAULT 0,
  desconto                     numeric(15,4) DEFAULT 0,
  tipo_desconto                varchar(1) DEFAULT 'P',
  acrescimos                   numeric(15,4) DEFAULT 0,
  tipo_acrescimo               varchar(1) DEFAULT 'P',
  desconto2                    numeric(9,4) DEFAULT 0,
  ipi                          numeric(15,2) DEFAULT 0,
  valor_total                  numeric(15,2) DEFAULT 0,
  id_condicao_pagamento_compra bigint,
  observacao                   text,
  direta                       velta.flag NOT NULL DEFAULT 1,
  workflow                     velta.flag NOT NULL DEFAULT 0,
  enviada                      velta.flag NOT NULL DEFAULT 0,
  data_envio                   timestamp(0) without time zone,
  aprovado                     varchar(1),
  data_aprovado                timestamp(0) without time zone,
  redespacho                   velta.flag NOT NULL DEFAULT 0,
  origem                       varchar(1),
  id_ordem_venda               bigint,
  valor_descontos              numeric(15,2),
  valor_acrescimos             numeric(15,2),
  ano_processo_compra          integer,
  numero_processo_compra       bigint,
  CONSTRAINT pk_ordem_compra PRIMARY KEY (ano_ordem_compra, numero_ordem_compra),
  CONSTRAINT uq_ordem_compra_sequencial UNIQUE (sequencial_ordem_compra),
  CONSTRAINT fk_ordem_compra_id_categoria_compra_direta FOREIGN KEY (id_categoria_compra_direta)
    REFERENCES velta_mat.categoria_compra_direta (id_categoria_compra_direta),
  CONSTRAINT fk_ordem_compra_sequencial_local_entrega FOREIGN KEY (sequencial_local_entrega)
    REFERENCES velta_mat.local_entrega (sequencial_local_entrega),
  CONSTRAINT fk_ordem_compra_sequencial_transportadora FOREIGN KEY (sequencial_transportadora)
    REFERENCES velta_ven.transportadora (sequencial_transportadora),
  CONSTRAINT fk_ordem_compra_id_condicao_pagamento_compra FOREIGN KEY (id_condicao_pagamento_compra)
    REFERENCES velta_mat.condicao_pagamento_compra (id_condicao_pagamento_compra),
  CONSTRAINT fk_ordem_compra_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda),
  CONSTRAINT ck_ordem_compra_tipo_frete CHECK (tipo_frete IN ('C', 'F', 'R')),
  CONSTRAINT ck_ordem_compra_tipo_desconto CHECK (tipo_desconto IN ('P', 'V')),
  CONSTRAINT ck_ordem_compra_tipo_acrescimo CHECK (tipo_acrescimo IN ('P', 'V')),
  CONSTRAINT ck_ordem_compra_aprovado CHECK (aprovado = 'S'),
  CONSTRAINT ck_ordem_compra_origem CHECK (origem IN ('C', 'O'))
);
ALTER SEQUENCE velta_mat.sq_numero_ordem_compra OWNED BY velta_mat.ordem_compra.sequencial_ordem_compra;
CREATE INDEX ix_ordem_compra_empresa_emissao ON velta_mat.ordem_compra (codigo_empresa, data_emissao);
CREATE INDEX ix_ordem_compra_ordem_venda ON velta_mat.ordem_compra (id_ordem_venda);

-- Items of a purchase order; the screens identify an item by order and material, so a
-- material appears once per order. tipo_ipi 'P' percentage, 'V' value; tipo_aplicacao 'E'
-- stock, 'A' direct application (needs a financial distribution); aprovado 1/0, empty while
-- the order is not approved.
CREATE TABLE velta_mat.item_compra (
  id_item_compra        bigint NOT NULL DEFAULT nextval('velta_mat.sq_item_compra'),
  ano_ordem_compra      integer NOT NULL,
  numero_ordem_compra   bigint NOT NULL,
  codigo_material       bigint NOT NULL,
  quantidade            numeric(15,4) DEFAULT 0,
  codigo_unidade_medida varchar(6),
  valor_unitario        numeric(15,4) DEFAULT 0,
  tipo_ipi              varchar(1) DEFAULT 'P',
  percentual_ipi        numeric(9,2),
  valor_ipi             numeric(15,2),
  valor_icms_st         numeric(15,2),
  tipo_aplicacao        varchar(1) DEFAULT 'E',
  marca                 varchar(60),
  desconto_percentual   numeric(9,4) DEFAULT 0,
  desconto_valor        numeric(15,2) DEFAULT 0,
  desconto_promocional  numeric(15,2) DEFAULT 0,
  desconto_outros       numeric(15,2) DEFAULT 0,
  acrescimo_percentual  numeric(9,4) DEFAULT 0,
  acrescimo_valor       numeric(15,2) DEFAULT 0,
  quantidade_gerada     numeric(15,4),
  valor_total           numeric(15,2) DEFAULT 0,
  tipo_frete            varchar(1),
  aprovado              velta.flag,
  usuario               varchar(63),
  data_aprovado         timestamp(0) without time zone,
  CONSTRAINT pk_item_compra PRIMARY KEY (id_item_compra),
  CONSTRAINT uq_item_compra_material UNIQUE (ano_ordem_compra, numero_ordem_compra, codigo_material),
  CONSTRAINT fk_item_compra_ordem_compra FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES velta_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra)
    ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT fk_item_compra_codigo_material FOREIGN KEY (codigo_material)
    REFERENCES velta_mat.material (codigo_material),
  CONSTRAINT ck_item_compra_tipo_ipi CHECK (tipo_ipi IN ('P', 'V')),
  CONSTRAINT ck_item_compra_tipo_aplicacao CHECK (tipo_aplicacao IN ('E', 'A'))
);
ALTER SEQUENCE velta_mat.sq_item_compra OWNED BY velta_mat.item_compra.id_item_compra;

-- Financial distribution of an item over accounts and cost objects.
CREATE TABLE velta_mat.item_compra_custo (
  id_item_compra_custo bigint NOT NULL DEFAULT nextval('velta_mat.sq_item_compra_custo'),
  id_item_compra       bigint NOT NULL,
  codigo_empenho       varchar(30),
  codigo_objeto_custo  bigint,
  valor                numeric(15,2) DEFAULT 0,
  CONSTRAINT pk_item_compra_custo PRIMARY KEY (id_item_compra_custo),
  CONSTRAINT fk_item_compra_custo_id_item_compra FOREIGN KEY (id_item_compra)
    REFERENCES velta_mat.item_compra (id_item_compra) ON DELETE CASCADE,
  CONSTRAINT fk_item_compra_custo_codigo_empenho FOREIGN KEY (codigo_empenho)
    REFERENCES velta_ger.empenho (codigo_empenho),
  CONSTRAINT fk_item_compra_custo_codigo_objeto_custo FOREIGN KEY (codigo_objeto_custo)
    REFERENCES velta_ger.objeto_custo (codigo_objeto_custo)
);
ALTER SEQUENCE velta_mat.sq_item_compra_custo OWNED BY velta_mat.item_compra_custo.id_item_compra_custo;
CREATE INDEX ix_item_compra_custo_item ON velta_mat.item_compra_custo (id_item_compra);

-- Payment installments of a purchase order, generated from its payment term.
CREATE TABLE velta_mat.pagamento_ordem (
  id_pagamento_ordem     bigint NOT NULL DEFAULT nextval('velta_mat.sq_pagamento_ordem'),
  ano_ordem_compra       integer NOT NULL,
  numero_ordem_compra    bigint NOT NULL,
  codigo_forma_pagamento bigint,
  data                   timestamp(0) without time zone,
  percentual_pagamento   numeric(9,4),
  data_vencimento        timestamp(0) without time zone,
  valor_parcela          numeric(15,2) DEFAULT 0,
  CONSTRAINT pk_pagamento_ordem PRIMARY KEY (id_pagamento_ordem),
  CONSTRAINT fk_pagamento_ordem_ordem_compra FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES velta_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra)
    ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT fk_pagamento_ordem_codigo_forma_pagamento FOREIGN KEY (codigo_forma_pagamento)
    REFERENCES velta_mat.forma_pagamento (codigo_forma_pagamento)
);
ALTER SEQUENCE velta_mat.sq_pagamento_ordem OWNED BY velta_mat.pagamento_ordem.id_pagamento_ordem;
CREATE INDEX ix_pagamento_ordem_ordem ON velta_mat.pagamento_ordem (ano_ordem_compra, numero_ordem_compra);

-- Purchase requests behind an item (suite). solicitacao_estoque 1 = stock request, whose
-- account is the one of the material's group under the unified chart of accounts.
CREATE TABLE velta_mat.solicitacao_compra (
  id_solicitacao_compra bigint NOT NULL,
  ano_solicitacao       integer NOT NULL,
  numero_solicitacao    bigint NOT NULL,
  codigo_empresa        bigint NOT NULL,
  id_item_compra        bigint,
  quantidade            numeric(15,4),
  codigo_objeto_custo   bigint,
  codigo_empenho        varchar(30),
  observacao            text,
  codigo_solicitante    bigint,
  solicitacao_estoque   velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_solicitacao_compra PRIMARY KEY (id_solicitacao_compra),
  CONSTRAINT fk_solicitacao_compra_id_item_compra FOREIGN KEY (id_item_compra)
    REFERENCES velta_mat.item_compra (id_item_compra) ON DELETE SET NULL,
  CONSTRAINT fk_solicitacao_compra_codigo_objeto_custo FOREIGN KEY (codigo_objeto_custo)
    REFERENCES velta_ger.objeto_custo (codigo_objeto_custo),
  CONSTRAINT fk_solicitacao_compra_codigo_empenho FOREIGN KEY (codigo_empenho)
    REFERENCES velta_ger.empenho (codigo_empenho),
  CONSTRAINT fk_solicitacao_compra_codigo_solicitante FOREIGN KEY (codigo_solicitante)
    REFERENCES velta_rh.funcionario (codigo_funcionario)
);
CREATE INDEX ix_solicitacao_compra_item ON velta_mat.solicitacao_compra (id_item_compra);

-- Receiving occurrences of a purchase order (suite): situacao 'P' pending, 'A' awaiting
-- approval, 'R' resolved. Their items name a divergence ('NO' note x order, 'NF' note x
-- goods) with its own situation ('P', 'N' awaiting approval, 'A' approved, 'R' rejected);
-- the log keeps what happened to them.
CREATE TABLE velta_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia bigint NOT NULL,
  ano_ordem_compra           integer NOT NULL,
  numero_ordem_compra        bigint NOT NULL,
  sequencial_nota_entrada    bigint,
  situacao                   varchar(1),
  data_criacao               timestamp(0) without time zone,
  usuario_criacao            varchar(63),
  CONSTRAINT pk_nota_entrada_ocorrencia PRIMARY KEY (id_nota_entrada_ocorrencia),
  CONSTRAINT fk_nota_entrada_ocorrencia_ordem_compra FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES velta_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) ON UPDATE CASCADE,
  CONSTRAINT fk_nota_entrada_ocorrencia_sequencial_nota_entrada FOREIGN KEY (sequencial_nota_entrada)
    REFERENCES velta_mat.nota_entrada (sequencial_nota_entrada)
);
CREATE INDEX ix_nota_entrada_ocorrencia_ordem ON velta_mat.nota_entrada_ocorrencia (ano_ordem_compra, numero_ordem_compra);

CREATE TABLE velta_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item  bigint NOT NULL,
  id_nota_entrada_ocorrencia  bigint NOT NULL,
  id_nota_entrada_divergencia bigint NOT NULL,
  id_ocorrencia_compra        bigint,
  tipo_divergencia            varchar(2) NOT NULL,
  situacao                    varchar(1) NOT NULL DEFAULT 'P',
  codigo_material             bigint,
  justificativa               text,
  data_criacao                timestamp(0) without time zone,
  usuario_criacao             varchar(63),
  data_aprovacao              timestamp(0) without time zone,
  usuario_aprovacao           varchar(63),
  CONSTRAINT pk_nota_entrada_ocorr_item PRIMARY KEY (id_nota_entrada_ocorr_item),
  CONSTRAINT fk_nota_entrada_ocorr_item_id_nota_entrada_ocorrencia FOREIGN KEY (id_nota_entrada_ocorrencia)
    REFERENCES velta_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia) ON DELETE CASCADE,
  CONSTRAINT fk_nota_entrada_ocorr_item_id_nota_entrada_divergencia FOREIGN KEY (id_nota_entrada_divergencia)
    REFERENCES velta_mat.nota_entrada_divergencia (id_nota_entrada_divergencia),
  CONSTRAINT fk_nota_entrada_ocorr_item_id_ocorrencia_compra FOREIGN KEY (id_ocorrencia_compra)
    REFERENCES velta_mat.ocorrencias_compras (id_ocorrencia_compra),
  CONSTRAINT ck_nota_entrada_ocorr_item_tipo_divergencia CHECK (tipo_divergencia IN ('NO', 'NF')),
  CONSTRAINT ck_nota_entrada_ocorr_item_situacao CHECK (situacao IN ('P', 'N', 'A', 'R'))
);
CREATE INDEX ix_nota_entrada_ocorr_item_ocorrencia ON velta_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorrencia);

CREATE TABLE velta_mat.nota_entrada_ocorr_log (
  id_nota_entrada_ocorr_log  bigint NOT NULL,
  id_nota_entrada_ocorrencia bigint NOT NULL,
  data                       timestamp(0) without time zone NOT NULL,
  usuario                    varchar(63),
  nome_terminal              varchar(63),
  descricao                  text,
  tipo_divergencia           varchar(2),
  operacao                   varchar(30),
  CONSTRAINT pk_nota_entrada_ocorr_log PRIMARY KEY (id_nota_entrada_ocorr_log),
  CONSTRAINT fk_nota_entrada_ocorr_log_id_nota_entrada_ocorrencia FOREIGN KEY (id_nota_entrada_ocorrencia)
    REFERENCES velta_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia) ON DELETE CASCADE
);
CREATE INDEX ix_nota_entrada_ocorr_log_ocorrencia ON velta_mat.nota_entrada_ocorr_log (id_nota_entrada_ocorrencia, data);
