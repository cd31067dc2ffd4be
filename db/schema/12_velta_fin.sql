-- Schema velta_fin: clients, agents, banks, currencies, exchange contracts and their
-- movements, invoice receipts and payment orders.

CREATE TABLE velta_fin.cliente (
  codigo_cliente bigint NOT NULL,
  razao_social   varchar(150) NOT NULL,
  nome_fantasia  varchar(100),
  id_entidade    bigint,
  CONSTRAINT pk_cliente PRIMARY KEY (codigo_cliente)
);
CREATE INDEX ix_cliente_entidade ON velta_fin.cliente (id_entidade);

-- Block history of a client: the latest row (greatest data, then greatest id) holds the
-- client's state; tipo 'B' = blocked.
CREATE TABLE velta_fin.historico_bloqueio_cliente (
  id_historico_bloqueio bigint NOT NULL,
  codigo_cliente        bigint NOT NULL,
  data                  timestamp(0) without time zone NOT NULL,
  tipo                  varchar(1) NOT NULL,
  motivo                varchar(500),
  usuario               varchar(63),
  CONSTRAINT pk_historico_bloqueio_cliente PRIMARY KEY (id_historico_bloqueio)
);
CREATE INDEX ix_historico_bloqueio_cliente_cliente
  ON velta_fin.historico_bloqueio_cliente (codigo_cliente, data DESC, id_historico_bloqueio DESC);

CREATE TABLE velta_fin.representante (
  codigo_representante bigint NOT NULL,
  razao_social         varchar(150) NOT NULL,
  id_tipo_comissao     bigint,
  id_entidade          bigint,
  endereco             varchar(150),
  bairro               varchar(100),
  cidade               varchar(100),
  id_pais              bigint,
  fone                 varchar(30),
  CONSTRAINT pk_representante PRIMARY KEY (codigo_representante)
);
CREATE INDEX ix_representante_entidade ON velta_fin.representante (id_entidade);

CREATE TABLE velta_fin.banco (
  codigo_banco bigint NOT NULL,
  nome         varchar(100) NOT NULL,
  CONSTRAINT pk_banco PRIMARY KEY (codigo_banco)
);

-- Currencies and indices.
CREATE TABLE velta_fin.indice (
  codigo_indice bigint NOT NULL,
  descricao     varchar(100) NOT NULL,
  cifra         varchar(10),
  CONSTRAINT pk_indice PRIMARY KEY (codigo_indice)
);

-- Exchange contracts. operacao: 'P' Pronto, 'C' ACC, 'E' ACE.
CREATE TABLE velta_fin.contrato_cambio (
  id_contrato_cambio bigint NOT NULL,
  numero_contrato    varchar(30) NOT NULL,
  codigo_empresa     bigint NOT NULL,
  codigo_banco       bigint,
  operacao           varchar(1),
  moeda              bigint,
  data_contrato      timestamp(0) without time zone,
  valor_contrato     numeric(15,2),
  valor_cambio       numeric(18,4),
  CONSTRAINT pk_contrato_cambio PRIMARY KEY (id_contrato_cambio),
  CONSTRAINT ck_contrato_cambio_operacao CHECK (operacao IN ('P', 'C', 'E'))
);
CREATE INDEX ix_contrato_cambio_numero ON velta_fin.contrato_cambio (numero_contrato, codigo_empresa);
CREATE INDEX ix_contrato_cambio_empresa ON velta_fin.contrato_cambio (codigo_empresa);

-- Movements linking exchange contracts to invoices (advances and applications).
CREATE SEQUENCE velta_fin.sq_movimento_contrato_cambio;

CREATE TABLE velta_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio bigint NOT NULL
    DEFAULT nextval('velta_fin.sq_movimento_contrato_cambio'),
  id_contrato_cambio           bigint NOT NULL,
  id_invoice                   bigint NOT NULL,
  codigo_empresa               bigint,
  data_criacao                 timestamp(0) without time zone NOT NULL
    DEFAULT date_trunc('second', statement_timestamp()::timestamp),
  usuario_criacao              varchar(63) NOT NULL DEFAULT session_user,
  data_movimento               timestamp(0) without time zone,
  valor                        numeric(15,2) NOT NULL,
  adiantamento                 velta.flag NOT NULL DEFAULT 0,
  observacao                   varchar(1000),
  data_liquidacao              timestamp(0) without time zone,
  taxa_conversao               numeric(18,4),
  sequencial_nota_saida        bigint,
  CONSTRAINT pk_movimento_contrato_cambio PRIMARY KEY (id_movimento_contrato_cambio),
  CONSTRAINT ck_movimento_contrato_cambio_valor CHECK (valor > 0)
);
ALTER SEQUENCE velta_fin.sq_movimento_contrato_cambio
  OWNED BY velta_fin.movimento_contrato_cambio.id_movimento_contrato_cambio;
CREATE INDEX ix_movimento_contrato_cambio_invoice ON velta_fin.movimento_contrato_cambio (id_invoice);
CREATE INDEX ix_movimento_contrato_cambio_contrato ON velta_fin.movimento_contrato_cambio (id_contrato_cambio);

-- Receipts of invoice payments: valor in the invoice's currency, converted at
-- valor_taxa_cambio unless the national-currency amount was recorded.
CREATE TABLE velta_fin.recebimento_fatura (
  sequencial_recebimento_fatura bigint NOT NULL,
  id_movimento_contrato_cambio  bigint,
  id_invoice                    bigint,
  data_recebimento              timestamp(0) without time zone,
  valor                         numeric(15,2),
  valor_taxa_cambio             numeric(18,4),
  valor_moeda_nacional          numeric(15,2),
  CONSTRAINT pk_recebimento_fatura PRIMARY KEY (sequencial_recebimento_fatura)
);
CREATE INDEX ix_recebimento_fatura_movimento ON velta_fin.recebimento_fatura (id_movimento_contrato_cambio);

-- Payment orders: money received, its items per order and invoice ('A' advance, other
-- balance), and the exchange contracts each item is linked to.
CREATE TABLE velta_fin.ordem_pagamento (
  id_ordem_pagamento     bigint NOT NULL,
  codigo_empresa         bigint,
  numero_ordem_pagamento bigint,
  data                   timestamp(0) without time zone,
  codigo_banco           bigint,
  codigo_indice          bigint,
  valor                  numeric(15,2),
  CONSTRAINT pk_ordem_pagamento PRIMARY KEY (id_ordem_pagamento)
);

CREATE TABLE velta_fin.ordem_pagamento_item (
  id_ordem_pagamento_item bigint NOT NULL,
  id_ordem_pagamento      bigint NOT NULL,
  id_ordem_venda          bigint,
  id_invoice              bigint,
  valor_vinculado         numeric(15,2),
  tipo                    varchar(1),
  CONSTRAINT pk_ordem_pagamento_item PRIMARY KEY (id_ordem_pagamento_item)
);
CREATE INDEX ix_ordem_pagamento_item_ordem_pagamento ON velta_fin.ordem_pagamento_item (id_ordem_pagamento);
CREATE INDEX ix_ordem_pagamento_item_ordem_venda ON velta_fin.ordem_pagamento_item (id_ordem_venda);
CREATE INDEX ix_ordem_pagamento_item_invoice ON velta_fin.ordem_pagamento_item (id_invoice);

CREATE TABLE velta_fin.ordem_pagamento_contrato (
  id_ordem_pagamento_contrato bigint NOT NULL,
  id_ordem_pagamento_item     bigint NOT NULL,
  id_contrato_cambio          bigint NOT NULL,
  valor_vinculado             numeric(15,2),
  CONSTRAINT pk_ordem_pagamento_contrato PRIMARY KEY (id_ordem_pagamento_contrato)
);
CREATE INDEX ix_ordem_pagamento_contrato_item ON velta_fin.ordem_pagamento_contrato (id_ordem_pagamento_item);
