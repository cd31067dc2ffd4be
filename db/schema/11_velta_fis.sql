-- Schema velta_fis: companies and their branches, countries, and the session-private list
-- of accounting inconsistencies.

CREATE TABLE velta_fis.empresa (
  codigo_empresa                bigint NOT NULL,
  razao_social                  varchar(150) NOT NULL,
  nome_fantasia                 varchar(100),
  uf                            varchar(2),
  logotipo                      bytea,
  sif                           varchar(20),
  cgc                           varchar(20),
  inscricao_estadual            varchar(30),
  endereco                      varchar(150),
  numero                        varchar(20),
  bairro                        varchar(100),
  cep                           varchar(10),
  cidade                        varchar(100),
  id_pais                       bigint,
  fone                          varchar(30),
  fax                           varchar(30),
  smtp                          varchar(150),
  porta                         integer,
  pop3                          integer,
  possui_conexao_segura_ssl     velta.flag NOT NULL DEFAULT 0,
  utiliza_autenticacao_servidor velta.flag NOT NULL DEFAULT 0,
  e_mail_comprador              varchar(150),
  codigo_indice                 bigint,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);

-- Branch to head office: a branch has one head office.
CREATE TABLE velta_fis.filial (
  codigo_empresa_filial bigint NOT NULL,
  codigo_empresa        bigint NOT NULL,
  CONSTRAINT pk_filial PRIMARY KEY (codigo_empresa_filial),
  CONSTRAINT ck_filial_empresa CHECK (codigo_empresa <> codigo_empresa_filial)
);
CREATE INDEX ix_filial_empresa ON velta_fis.filial (codigo_empresa);

CREATE TABLE velta_fis.pais (
  id_pais     bigint NOT NULL,
  codigo_pais bigint,
  descricao   varchar(100) NOT NULL,
  CONSTRAINT pk_pais PRIMARY KEY (id_pais),
  CONSTRAINT uq_pais_codigo_pais UNIQUE (codigo_pais)
);

------------------------------------------------------------------------------------------
-- Inconsistencies of a failed online accounting (private to the session, like the key
-- lists). The accounting leaves them pending (gravada = 0) with
-- pkg_inconsistencia_contabil.registra_inconsistencia; grava_inconsistencia records them
-- (gravada = 1), which makes them visible through velta_fis.inconsistencia_contabilizacao;
-- zera_inconsistencia drops the pending ones.
------------------------------------------------------------------------------------------

CREATE TABLE velta_fis.inconsistencia_contabilizacao_data (
  chave_sessao   varchar(40) NOT NULL DEFAULT velta.chave_sessao(),
  gravada        velta.flag NOT NULL DEFAULT 1,
  codigo_empresa bigint,
  data           timestamp(0) without time zone,
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro text
);
CREATE INDEX ix_inconsistencia_contabilizacao_data_sessao
  ON velta_fis.inconsistencia_contabilizacao_data (chave_sessao, gravada);

CREATE TRIGGER tg_inconsistencia_contabilizacao_data_limpeza
  BEFORE INSERT ON velta_fis.inconsistencia_contabilizacao_data
  FOR EACH STATEMENT EXECUTE FUNCTION velta.tg_limpa_sessoes_encerradas();

CREATE VIEW velta_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM velta_fis.inconsistencia_contabilizacao_data
   WHERE chave_sessao = (SELECT velta.chave_sessao())
     AND gravada = 1;

COMMENT ON VIEW velta_fis.inconsistencia_contabilizacao IS
  'Recorded accounting inconsistencies of the calling session.';
