-- Schema velta_mat: suppliers and customs brokers.

-- forma_envio_cotacao: 'F' printed, 'W' web, other e-mail.
CREATE TABLE velta_mat.fornecedor (
  codigo_fornecedor   bigint NOT NULL,
  razao_social        varchar(150) NOT NULL,
  nome_fantasia       varchar(100),
  id_entidade         bigint,
  cgc                 varchar(20),
  inscricao_estadual  varchar(30),
  endereco            varchar(150),
  cep                 varchar(10),
  cidade              varchar(100),
  uf                  varchar(2),
  fone                varchar(30),
  fax                 varchar(30),
  e_mail              varchar(150),
  nome_vendedor       varchar(100),
  forma_envio_cotacao varchar(1),
  CONSTRAINT pk_fornecedor PRIMARY KEY (codigo_fornecedor)
);
CREATE INDEX ix_fornecedor_entidade ON velta_mat.fornecedor (id_entidade);
