-- Tables the module writes for the lines of an export order: container side records
-- (certificates, shipping marks, indirect-export entry notes), container contents and their
-- shipping criteria, invoice history and bank sendings, discounts, counter-marks and planned
-- invoice expenses; with their key sequences.

CREATE SEQUENCE velta_ven.sq_container_certificado;
CREATE SEQUENCE velta_ven.sq_container_shiping;
CREATE SEQUENCE velta_ven.sq_container_export_indireta;
CREATE SEQUENCE velta_ven.sq_container_produto;
CREATE SEQUENCE velta_ven.sq_criterio_exp_container;
CREATE SEQUENCE velta_ven.sq_ordem_venda_historico;
CREATE SEQUENCE velta_ven.sq_invoice_envio_banco;
CREATE SEQUENCE velta_ven.sq_ordem_venda_desconto;
CREATE SEQUENCE velta_ven.sq_ordem_venda_contra_marca;
CREATE SEQUENCE velta_ven.sq_ov_contra_marca_item;
CREATE SEQUENCE velta_ven.sq_invoice_despesa_previsao;

-- Sanitary certificates of a container ('SA' is the only type).
CREATE TABLE velta_ven.container_certificado (
  id_container_certificado bigint NOT NULL DEFAULT nextval('velta_ven.sq_container_certificado'),
  id_container             bigint NOT NULL,
  tipo                     varchar(2) NOT NULL DEFAULT 'SA',
  numero                   varchar(30),
  CONSTRAINT pk_container_certificado PRIMARY KEY (id_container_certificado),
  CONSTRAINT fk_container_certificado_id_container FOREIGN KEY (id_container)
    REFERENCES velta_ven.container (id_container) ON DELETE CASCADE,
  CONSTRAINT ck_container_certificado_tipo CHECK (tipo IN ('SA'))
);
ALTER SEQUENCE velta_ven.sq_container_certificado OWNED BY velta_ven.container_certificado.id_container_certificado;
CREATE INDEX ix_container_certificado_container ON velta_ven.container_certificado (id_container);

-- Shipping marks of a container.
CREATE TABLE velta_ven.container_shiping (
  id_container_shiping bigint NOT NULL DEFAULT nextval('velta_ven.sq_container_shiping'),
  id_container         bigint NOT NULL,
  shiping_mark         varchar(500) NOT NULL,
  CONSTRAINT pk_container_shiping PRIMARY KEY (id_container_shiping),
  CONSTRAINT fk_container_shiping_id_container FOREIGN KEY (id_container)
    REFERENCES velta_ven.container (id_container) ON DELETE CASCADE
);
ALTER SEQUENCE velta_ven.sq_container_shiping OWNED BY velta_ven.container_shiping.id_container_shiping;
CREATE INDEX ix_container_shiping_container ON velta_ven.container_shiping (id_container);

-- Entry notes of the supplier of an indirect export, each linked once per container.
CREATE TABLE velta_ven.container_export_indireta (
  id_container_export_indireta bigint NOT NULL DEFAULT nextval('velta_ven.sq_container_export_indireta'),
  id_container                 bigint NOT NULL,
  sequencial_nota_entrada      bigint NOT NULL,
  CONSTRAINT pk_container_export_indireta PRIMARY KEY (id_container_export_indireta),
  CONSTRAINT fk_container_export_indireta_id_container FOREIGN KEY (id_container)
    REFERENCES velta_ven.container (id_container) ON DELETE CASCADE,
  CONSTRAINT fk_container_export_indireta_sequencial_nota_entrada FOREIGN KEY (sequencial_nota_entrada)
    REFERENCES velta_mat.nota_entrada (sequencial_nota_entrada),
  CONSTRAINT uq_container_export_indireta_nota UNIQUE (id_container, sequencial_nota_entrada)
);
ALTER SEQUENCE velta_ven.sq_container_export_indireta OWNED BY velta_ven.container_export_indireta.id_container_export_indireta;

-- Contents of a container: one line per supplying company and product. Rows written by older
-- programs may lack id_container_produto; the container dialog gives them a key from
-- velta_ven.sq_container_produto (and the same key to their criteria), so the key is unique
-- but nullable instead of a primary key.
CREATE TABLE velta_ven.container_produto (
  id_container_produto           bigint DEFAULT nextval('velta_ven.sq_container_produto'),
  id_container                   bigint NOT NULL,
  codigo_empresa                 bigint NOT NULL,
  sequencia_embarque             integer,
  sequencial_produto             bigint NOT NULL,
  tipo_unidade                   varchar(1) DEFAULT 'P',
  quantidade                     numeric(15,3) DEFAULT 0,
  valor                          numeric(18,5) DEFAULT 0,
  valor_unitario_fob             numeric(18,5),
  valor_frete                    numeric(18,5),
  valor_desconto_transferencia   numeric(18,5) DEFAULT 0,
  quantidade_expedido            numeric(15,3),
  peso_expedido                  numeric(15,3),
  peso_bruto_expedido            numeric(15,3),
  permite_carregar_producao_dia  velta.flag DEFAULT 0,
  desativar_contrato             velta.flag DEFAULT 0,
  desativar_tolerancia_expedicao velta.flag DEFAULT 0,
  descricao_cliente              varchar(500),
  numero_re                      varchar(30),
  drawback                       varchar(50),
  local_expedicao                varchar(1) DEFAULT 'L',
  sequencial_item_pedido         bigint,
  sequencial_pedido              bigint,
  CONSTRAINT uq_container_produto_id UNIQUE (id_container_produto),
  CONSTRAINT fk_container_produto_id_container FOREIGN KEY (id_container)
    REFERENCES velta_ven.container (id_container) ON DELETE CASCADE,
  CONSTRAINT fk_container_produto_sequencial_pedido FOREIGN KEY (sequencial_pedido)
    REFERENCES velta_ven.pedido (sequencial_pedido) ON DELETE SET NULL,
  CONSTRAINT ck_container_produto_tipo_unidade CHECK (tipo_unidade IN ('P', 'U')),
  CONSTRAINT ck_container_produto_local_expedicao CHECK (local_expedicao IN ('L', 'A'))
);
ALTER SEQUENCE velta_ven.sq_container_produto OWNED BY velta_ven.container_produto.id_container_produto;
CREATE INDEX ix_container_produto_container ON velta_ven.container_produto (id_container, codigo_empresa, sequencial_produto);
CREATE INDEX ix_container_produto_pedido ON velta_ven.container_produto (sequencial_pedido);
CREATE INDEX ix_container_produto_item_pedido ON velta_ven.container_produto (sequencial_item_pedido);

-- Shipping criteria (production date windows with quantities) of a content line.
CREATE TABLE velta_ven.criterio_expedicao_container (
  id_criterio_exp_container bigint NOT NULL DEFAULT nextval('velta_ven.sq_criterio_exp_container'),
  id_container_produto      bigint,
  id_container              bigint NOT NULL,
  codigo_empresa            bigint NOT NULL,
  sequencial_produto        bigint NOT NULL,
  data_inicial              timestamp(0) without time zone NOT NULL,
  data_final                timestamp(0) without time zone NOT NULL,
  quantidade                numeric(15,3) NOT NULL,
  usuario_criacao           varchar(63) DEFAULT session_user,
  CONSTRAINT pk_criterio_expedicao_container PRIMARY KEY (id_criterio_exp_container),
  CONSTRAINT fk_criterio_expedicao_container_id_container_produto FOREIGN KEY (id_container_produto)
    REFERENCES velta_ven.container_produto (id_container_produto),
  CONSTRAINT fk_criterio_expedicao_container_id_container FOREIGN KEY (id_container)
    REFERENCES velta_ven.container (id_container) ON DELETE CASCADE,
  CONSTRAINT ck_criterio_expedicao_container_datas CHECK (data_inicial <= data_final),
  CONSTRAINT ck_criterio_expedicao_container_quantidade CHECK (quantidade > 0)
);
ALTER SEQUENCE velta_ven.sq_criterio_exp_container OWNED BY velta_ven.criterio_expedicao_container.id_criterio_exp_container;
CREATE INDEX ix_criterio_expedicao_container_produto ON velta_ven.criterio_expedicao_container (id_container_produto);
CREATE INDEX ix_criterio_expedicao_container_container
    ON velta_ven.criterio_expedicao_container (id_container, codigo_empresa, sequencial_produto);

-- History of an invoice. The invoice's id_situacao_invoice follows its latest history row
-- (greatest data, then greatest key); the trigger below keeps it so.
CREATE TABLE velta_ven.ordem_venda_historico (
  id_ordem_venda_historico bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda_historico'),
  id_invoice               bigint NOT NULL,
  descricao                text,
  data                     timestamp(0) without time zone,
  id_situacao_invoice      bigint NOT NULL,
  data_criacao             timestamp(0) without time zone DEFAULT date_trunc('second', statement_timestamp()::timestamp),
  usuario_criacao          varchar(63) DEFAULT session_user,
  data_alteracao           timestamp(0) without time zone,
  usuario_alteracao        varchar(63),
  CONSTRAINT pk_ordem_venda_historico PRIMARY KEY (id_ordem_venda_historico),
  CONSTRAINT fk_ordem_venda_historico_id_invoice FOREIGN KEY (id_invoice)
    REFERENCES velta_ven.invoice (id_invoice) ON DELETE CASCADE,
  CONSTRAINT fk_ordem_venda_historico_id_situacao_invoice FOREIGN KEY (id_situacao_invoice)
    REFERENCES velta_ven.situacao_invoice (id_situacao_invoice)
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_historico OWNED BY velta_ven.ordem_venda_historico.id_ordem_venda_historico;
CREATE INDEX ix_ordem_venda_historico_invoice ON velta_ven.ordem_venda_historico (id_invoice, data);

CREATE FUNCTION velta_ven.tg_ordem_venda_historico_situacao() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
DECLARE
    v_invoice bigint;
BEGIN
    FOREACH v_invoice IN ARRAY array_remove(ARRAY[
            CASE WHEN tg_op <> 'INSERT' THEN old.id_invoice END,
            CASE WHEN tg_op <> 'DELETE' THEN new.id_invoice END], NULL)
    LOOP
        -- Lock the invoice first: the UPDATE's own snapshot is then taken after any other
        -- session writing this invoice's history has committed, so its rows count too.
        PERFORM 1 FROM velta_ven.invoice WHERE id_invoice = v_invoice FOR UPDATE;
        UPDATE velta_ven.invoice i
           SET id_situacao_invoice = (
                   SELECT h.id_situacao_invoice
                     FROM velta_ven.ordem_venda_historico h
                    WHERE h.id_invoice = v_invoice
                    ORDER BY h.data DESC NULLS LAST, h.id_ordem_venda_historico DESC
                    LIMIT 1)
         WHERE i.id_invoice = v_invoice;
    END LOOP;
    RETURN NULL;
END;
$$;

CREATE TRIGGER tg_ordem_venda_historico_situacao
    AFTER INSERT OR UPDATE OR DELETE ON velta_ven.ordem_venda_historico
    FOR EACH ROW EXECUTE FUNCTION velta_ven.tg_ordem_venda_historico_situacao();

-- Documents of an invoice sent to the bank.
CREATE TABLE velta_ven.invoice_envio_banco (
  id_invoice_envio_banco bigint NOT NULL DEFAULT nextval('velta_ven.sq_invoice_envio_banco'),
  id_invoice             bigint NOT NULL,
  numero_courrier        varchar(50),
  detalhes               text,
  CONSTRAINT pk_invoice_envio_banco PRIMARY KEY (id_invoice_envio_banco),
  CONSTRAINT fk_invoice_envio_banco_id_invoice FOREIGN KEY (id_invoice)
    REFERENCES velta_ven.invoice (id_invoice) ON DELETE CASCADE
);
ALTER SEQUENCE velta_ven.sq_invoice_envio_banco OWNED BY velta_ven.invoice_envio_banco.id_invoice_envio_banco;
CREATE INDEX ix_invoice_envio_banco_invoice ON velta_ven.invoice_envio_banco (id_invoice);

-- Discounts of an order, each against one invoice and one receivable title of it. A discount
-- outlives its invoice or title (the reference becomes empty and the screens stop listing it).
CREATE TABLE velta_ven.ordem_venda_desconto (
  id_ordem_venda_desconto   bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda_desconto'),
  id_ordem_venda            bigint NOT NULL,
  id_invoice                bigint,
  sequencial_titulo_receber bigint,
  valor                     numeric(15,2) DEFAULT 0,
  data_taxa_cambio          timestamp(0) without time zone,
  valor_taxa_cambio         numeric(18,5) DEFAULT 0,
  motivo                    text,
  CONSTRAINT pk_ordem_venda_desconto PRIMARY KEY (id_ordem_venda_desconto),
  CONSTRAINT fk_ordem_venda_desconto_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda) ON DELETE CASCADE,
  CONSTRAINT fk_ordem_venda_desconto_id_invoice FOREIGN KEY (id_invoice)
    REFERENCES velta_ven.invoice (id_invoice) ON DELETE SET NULL,
  CONSTRAINT fk_ordem_venda_desconto_sequencial_titulo_receber FOREIGN KEY (sequencial_titulo_receber)
    REFERENCES velta_fin.titulo_receber (sequencial_titulo_receber) ON DELETE SET NULL
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_desconto OWNED BY velta_ven.ordem_venda_desconto.id_ordem_venda_desconto;
CREATE INDEX ix_ordem_venda_desconto_ordem ON velta_ven.ordem_venda_desconto (id_ordem_venda);
CREATE INDEX ix_ordem_venda_desconto_invoice ON velta_ven.ordem_venda_desconto (id_invoice);

-- Counter-marks of an order and the product lines under each one. Deleting a counter-mark
-- takes its lines with it.
CREATE TABLE velta_ven.ordem_venda_contra_marca (
  id_ordem_venda_contra_marca bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda_contra_marca'),
  id_ordem_venda              bigint NOT NULL,
  contra_marca                varchar(200),
  quantidade_maxima_volume    numeric(15,3),
  quantidade_maxima_peso      numeric(15,3),
  CONSTRAINT pk_ordem_venda_contra_marca PRIMARY KEY (id_ordem_venda_contra_marca),
  CONSTRAINT fk_ordem_venda_contra_marca_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda) ON DELETE CASCADE
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_contra_marca OWNED BY velta_ven.ordem_venda_contra_marca.id_ordem_venda_contra_marca;
CREATE INDEX ix_ordem_venda_contra_marca_ordem ON velta_ven.ordem_venda_contra_marca (id_ordem_venda);

CREATE TABLE velta_ven.ordem_venda_contra_marca_item (
  id_ov_contra_marca_item     bigint NOT NULL DEFAULT nextval('velta_ven.sq_ov_contra_marca_item'),
  id_ordem_venda_contra_marca bigint NOT NULL,
  id_ordem_venda_item         bigint NOT NULL,
  quantidade                  numeric(15,3) NOT NULL,
  CONSTRAINT pk_ordem_venda_contra_marca_item PRIMARY KEY (id_ov_contra_marca_item),
  CONSTRAINT fk_ordem_venda_contra_marca_item_id_ordem_venda_contra_marca FOREIGN KEY (id_ordem_venda_contra_marca)
    REFERENCES velta_ven.ordem_venda_contra_marca (id_ordem_venda_contra_marca) ON DELETE CASCADE,
  CONSTRAINT fk_ordem_venda_contra_marca_item_id_ordem_venda_item FOREIGN KEY (id_ordem_venda_item)
    REFERENCES velta_ven.ordem_venda_item (id_ordem_venda_item),
  CONSTRAINT ck_ordem_venda_contra_marca_item_quantidade CHECK (quantidade > 0)
);
ALTER SEQUENCE velta_ven.sq_ov_contra_marca_item OWNED BY velta_ven.ordem_venda_contra_marca_item.id_ov_contra_marca_item;
CREATE INDEX ix_ordem_venda_contra_marca_item_marca ON velta_ven.ordem_venda_contra_marca_item (id_ordem_venda_contra_marca);
CREATE INDEX ix_ordem_venda_contra_marca_item_item ON velta_ven.ordem_venda_contra_marca_item (id_ordem_venda_item);

-- Planned expenses of an invoice per ledger account.
CREATE TABLE velta_ven.invoice_despesa_previsao (
  id_invoice_despesa_previsao bigint NOT NULL DEFAULT nextval('velta_ven.sq_invoice_despesa_previsao'),
  id_invoice                  bigint NOT NULL,
  codigo_empresa              bigint NOT NULL,
  codigo_conta_contabil       bigint NOT NULL,
  data_previsao               timestamp(0) without time zone,
  valor                       numeric(15,2) DEFAULT 0,
  data_criacao                timestamp(0) without time zone DEFAULT date_trunc('second', statement_timestamp()::timestamp),
  usuario_criacao             varchar(63) DEFAULT session_user,
  CONSTRAINT pk_invoice_despesa_previsao PRIMARY KEY (id_invoice_despesa_previsao),
  CONSTRAINT fk_invoice_despesa_previsao_id_invoice FOREIGN KEY (id_invoice)
    REFERENCES velta_ven.invoice (id_invoice) ON DELETE CASCADE,
  CONSTRAINT fk_invoice_despesa_previsao_codigo_conta_contabil FOREIGN KEY (codigo_conta_contabil)
    REFERENCES velta_fis.conta_contabil (codigo_conta_contabil)
);
ALTER SEQUENCE velta_ven.sq_invoice_despesa_previsao OWNED BY velta_ven.invoice_despesa_previsao.id_invoice_despesa_previsao;
CREATE INDEX ix_invoice_despesa_previsao_invoice ON velta_ven.invoice_despesa_previsao (id_invoice, codigo_conta_contabil);
