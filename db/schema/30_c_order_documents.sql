-- Tables the module writes for the documents of an export order: the document models the
-- order needs, the dispatch log per invoice, the catalogue of standard requirement texts,
-- product pictures and other files attached to the order; with their key sequences.

CREATE SEQUENCE velta_ven.sq_ordem_venda_documento;
CREATE SEQUENCE velta_ven.sq_log_impressao_doc_invoice;
CREATE SEQUENCE velta_ven.sq_ordem_venda_anexo;
CREATE SEQUENCE velta_ven.sq_ordem_venda_documento_anexo;
-- The requirement catalogue shares the key sequence of the product permissions.
CREATE SEQUENCE IF NOT EXISTS velta_ven.sq_permissao_produto;

-- Document models an order needs.
CREATE TABLE velta_ven.ordem_venda_documento (
  id_ordem_venda_documento bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda_documento'),
  id_ordem_venda           bigint NOT NULL,
  id_modelo_documento      bigint NOT NULL,
  CONSTRAINT pk_ordem_venda_documento PRIMARY KEY (id_ordem_venda_documento),
  CONSTRAINT fk_ordem_venda_documento_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda) ON DELETE CASCADE,
  CONSTRAINT fk_ordem_venda_documento_id_modelo_documento FOREIGN KEY (id_modelo_documento)
    REFERENCES velta.modelo_documento (id_modelo_documento)
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_documento OWNED BY velta_ven.ordem_venda_documento.id_ordem_venda_documento;
CREATE INDEX ix_ordem_venda_documento_ordem ON velta_ven.ordem_venda_documento (id_ordem_venda);

-- Dispatch log: one row marks every document of the invoice as produced; forma_envio 'I'
-- printed, 'E' e-mail.
CREATE TABLE velta_ven.log_impressao_doc_invoice (
  id_log_impressao_doc_invoice bigint NOT NULL DEFAULT nextval('velta_ven.sq_log_impressao_doc_invoice'),
  id_invoice                   bigint NOT NULL,
  usuario                      varchar(63) NOT NULL,
  data_impressao               timestamp(0) without time zone NOT NULL,
  forma_envio                  varchar(1) NOT NULL,
  CONSTRAINT pk_log_impressao_doc_invoice PRIMARY KEY (id_log_impressao_doc_invoice),
  CONSTRAINT fk_log_impressao_doc_invoice_id_invoice FOREIGN KEY (id_invoice)
    REFERENCES velta_ven.invoice (id_invoice) ON DELETE CASCADE,
  CONSTRAINT ck_log_impressao_doc_invoice_forma_envio CHECK (forma_envio IN ('I', 'E'))
);
ALTER SEQUENCE velta_ven.sq_log_impressao_doc_invoice OWNED BY velta_ven.log_impressao_doc_invoice.id_log_impressao_doc_invoice;
CREATE INDEX ix_log_impressao_doc_invoice_invoice ON velta_ven.log_impressao_doc_invoice (id_invoice);

-- Standard requirement texts; a chosen text replaces the order's requirement remark, which
-- holds up to 500 characters.
CREATE TABLE velta_ven.ordem_venda_exigencia (
  id_ordem_venda_exigencia bigint NOT NULL DEFAULT nextval('velta_ven.sq_permissao_produto'),
  observacao               varchar(500),
  CONSTRAINT pk_ordem_venda_exigencia PRIMARY KEY (id_ordem_venda_exigencia)
);

-- Product pictures (bitmap or JPEG) attached to an order; the bytes are written after the row.
CREATE TABLE velta_ven.ordem_venda_anexo (
  id_ordem_venda_anexo bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda_anexo'),
  id_ordem_venda       bigint NOT NULL,
  descricao            varchar(200),
  nome_arquivo         varchar(255),
  arquivo              bytea,
  CONSTRAINT pk_ordem_venda_anexo PRIMARY KEY (id_ordem_venda_anexo),
  CONSTRAINT fk_ordem_venda_anexo_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda) ON DELETE CASCADE
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_anexo OWNED BY velta_ven.ordem_venda_anexo.id_ordem_venda_anexo;
CREATE INDEX ix_ordem_venda_anexo_ordem ON velta_ven.ordem_venda_anexo (id_ordem_venda);

-- Files of any kind attached to an order; anexo stays empty when the upload failed.
CREATE TABLE velta_ven.ordem_venda_documento_anexo (
  id_ordem_venda_documento_anexo bigint NOT NULL DEFAULT nextval('velta_ven.sq_ordem_venda_documento_anexo'),
  id_ordem_venda                 bigint NOT NULL,
  nome_arquivo                   varchar(255) NOT NULL,
  observacao                     text,
  anexo                          bytea,
  CONSTRAINT pk_ordem_venda_documento_anexo PRIMARY KEY (id_ordem_venda_documento_anexo),
  CONSTRAINT fk_ordem_venda_documento_anexo_id_ordem_venda FOREIGN KEY (id_ordem_venda)
    REFERENCES velta_ven.ordem_venda (id_ordem_venda) ON DELETE CASCADE
);
ALTER SEQUENCE velta_ven.sq_ordem_venda_documento_anexo OWNED BY velta_ven.ordem_venda_documento_anexo.id_ordem_venda_documento_anexo;
CREATE INDEX ix_ordem_venda_documento_anexo_ordem ON velta_ven.ordem_venda_documento_anexo (id_ordem_venda);
