-- Schema velta: session-private tables, key lists, installation values, notifications,
-- access rights and the texts of database errors.

------------------------------------------------------------------------------------------
-- Session identity
--
-- A session-private table is a base table with a chave_sessao column whose default is the
-- key of the inserting session, seen through an auto-updatable view of the table's usual
-- name that keeps only the rows of the calling session. The key joins the backend's pid
-- and start time, so a pid reused by a later backend does not inherit old rows.
------------------------------------------------------------------------------------------

CREATE FUNCTION velta.formata_chave_sessao(p_pid integer, p_inicio timestamptz)
  RETURNS varchar
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  RETURN p_pid::text || '.' || (extract(epoch FROM p_inicio) * 1000000)::bigint::text;

COMMENT ON FUNCTION velta.formata_chave_sessao(integer, timestamptz) IS
  'Session key of a backend: pid, a dot, and the backend start in microseconds since 1970.';

-- The key is computed once per session and cached in the setting velta.chave_sessao. A
-- cached value is trusted only when it carries this backend's pid, so setting the value
-- by hand cannot reach the rows of another live session. Runs with the owner's rights:
-- after SET ROLE, pg_stat_activity hides the start time even of the caller's own backend.
CREATE FUNCTION velta.chave_sessao()
  RETURNS varchar
  LANGUAGE plpgsql STABLE PARALLEL UNSAFE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_chave varchar := current_setting('velta.chave_sessao', true);
BEGIN
  IF v_chave IS NULL OR split_part(v_chave, '.', 1) <> pg_backend_pid()::text THEN
    SELECT velta.formata_chave_sessao(a.pid, a.backend_start)
      INTO v_chave
      FROM pg_catalog.pg_stat_activity a
     WHERE a.pid = pg_backend_pid();
    PERFORM set_config('velta.chave_sessao', v_chave, false);
  END IF;
  RETURN v_chave;
END;
$$;

COMMENT ON FUNCTION velta.chave_sessao() IS
  'Key of the calling session; default and filter of the session-private tables.';

------------------------------------------------------------------------------------------
-- Connection hand-over from the host: parameters left as "*BDE*" rows, read and deleted
-- by the module in the same session.
------------------------------------------------------------------------------------------

CREATE TABLE velta.velta_session_data (
  chave_sessao varchar(40) NOT NULL DEFAULT velta.chave_sessao(),
  name         varchar(200),
  c_value      varchar(4000),
  n_value      numeric
);
CREATE INDEX ix_velta_session_data_sessao ON velta.velta_session_data (chave_sessao);

CREATE VIEW velta.velta_session WITH (security_barrier) AS
  SELECT name, c_value, n_value
    FROM velta.velta_session_data
   WHERE chave_sessao = (SELECT velta.chave_sessao());

COMMENT ON VIEW velta.velta_session IS
  'Connection parameters of the calling session (private: other sessions never see them).';

------------------------------------------------------------------------------------------
-- Key lists: sets of keys handed from a screen to a report query or a stored routine.
------------------------------------------------------------------------------------------

CREATE TABLE velta.clausula_in_data (
  chave_sessao varchar(40) NOT NULL DEFAULT velta.chave_sessao(),
  chave        integer NOT NULL,
  numero       numeric,
  data         timestamp(0) without time zone,
  caracter     varchar(4000)
);
CREATE INDEX ix_clausula_in_data_sessao_chave ON velta.clausula_in_data (chave_sessao, chave);

CREATE VIEW velta.clausula_in WITH (security_barrier) AS
  SELECT chave, numero, data, caracter
    FROM velta.clausula_in_data
   WHERE chave_sessao = (SELECT velta.chave_sessao());

COMMENT ON VIEW velta.clausula_in IS
  'Key lists of the calling session: list number in chave, the value in numero, data or caracter.';

------------------------------------------------------------------------------------------
-- Clean-up of the rows that sessions which have ended left in the private tables. Runs at
-- the first insert of each session into any private table; reads pg_stat_activity with
-- the owner's rights, since other users' backends are hidden from the caller.
------------------------------------------------------------------------------------------

CREATE FUNCTION velta.limpa_sessoes_encerradas()
  RETURNS void
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_tabela regclass;
BEGIN
  -- One cleaner at a time; the others skip it rather than wait.
  IF NOT pg_try_advisory_xact_lock(hashtext('velta.limpa_sessoes_encerradas')) THEN
    RETURN;
  END IF;
  FOREACH v_tabela IN ARRAY ARRAY['velta.velta_session_data',
                                  'velta.clausula_in_data',
                                  'velta_fis.inconsistencia_contabilizacao_data']::regclass[] LOOP
    -- The DELETE takes its snapshot before it reads the activity, so a session whose rows
    -- the DELETE can see is still listed when it is alive.
    PERFORM pg_stat_clear_snapshot();
    EXECUTE format('DELETE FROM %s d WHERE NOT EXISTS ('
                   'SELECT 1 FROM pg_stat_activity a '
                   'WHERE velta.formata_chave_sessao(a.pid, a.backend_start) = d.chave_sessao)',
                   v_tabela);
  END LOOP;
  PERFORM set_config('velta.sessoes_limpas', velta.chave_sessao(), false);
END;
$$;

COMMENT ON FUNCTION velta.limpa_sessoes_encerradas() IS
  'Deletes the private rows of sessions that no longer exist.';

CREATE FUNCTION velta.tg_limpa_sessoes_encerradas()
  RETURNS trigger
  LANGUAGE plpgsql
AS $$
BEGIN
  IF current_setting('velta.sessoes_limpas', true) IS DISTINCT FROM velta.chave_sessao() THEN
    PERFORM velta.limpa_sessoes_encerradas();
  END IF;
  RETURN NULL;
END;
$$;

CREATE TRIGGER tg_velta_session_data_limpeza
  BEFORE INSERT ON velta.velta_session_data
  FOR EACH STATEMENT EXECUTE FUNCTION velta.tg_limpa_sessoes_encerradas();
CREATE TRIGGER tg_clausula_in_data_limpeza
  BEFORE INSERT ON velta.clausula_in_data
  FOR EACH STATEMENT EXECUTE FUNCTION velta.tg_limpa_sessoes_encerradas();

------------------------------------------------------------------------------------------
-- Installation values: exactly one row.
------------------------------------------------------------------------------------------

CREATE TABLE velta.config_velta (
  id_config_velta              smallint NOT NULL DEFAULT 1,
  moeda_nacional               bigint,
  ativa_cad_produto_suprimento velta.flag NOT NULL DEFAULT 0,
  calculo_faturamento          varchar(30),
  layout_ordem_venda           varchar(1),
  plano_contas_unificado       velta.flag NOT NULL DEFAULT 0,
  codigo_pais_empresa          bigint,
  mascara_cnpj                 varchar(30),
  CONSTRAINT pk_config_velta PRIMARY KEY (id_config_velta),
  CONSTRAINT ck_config_velta_linha_unica CHECK (id_config_velta = 1)
);

------------------------------------------------------------------------------------------
-- Notifications: e-mails queued for the outside sending process.
------------------------------------------------------------------------------------------

CREATE TABLE velta.processo_notificacao (
  id_processo_notificacao bigint NOT NULL,
  descricao               varchar(150),
  remetente_default       varchar(250),
  CONSTRAINT pk_processo_notificacao PRIMARY KEY (id_processo_notificacao)
);

CREATE SEQUENCE velta.sq_notificacao;
CREATE SEQUENCE velta.sq_notificacao_anexo;

CREATE TABLE velta.notificacao (
  id_notificacao          bigint NOT NULL DEFAULT nextval('velta.sq_notificacao'),
  id_processo_notificacao bigint,
  data_criacao            timestamp(0) without time zone,
  usuario_criacao         varchar(63),
  tipo                    varchar(1),
  remetente               varchar(250),
  destinatario            varchar(4000),
  assunto                 varchar(500),
  mensagem                text,
  enviado                 velta.flag NOT NULL DEFAULT 0,
  tabela                  varchar(100),
  chave                   varchar(100),
  codigo_empresa          bigint,
  CONSTRAINT pk_notificacao PRIMARY KEY (id_notificacao),
  CONSTRAINT ck_notificacao_tipo CHECK (tipo IN ('E'))
);
ALTER SEQUENCE velta.sq_notificacao OWNED BY velta.notificacao.id_notificacao;
CREATE INDEX ix_notificacao_enviado ON velta.notificacao (enviado) WHERE enviado = 0;

CREATE TABLE velta.notificacao_anexo (
  id_notificacao_anexo bigint NOT NULL DEFAULT nextval('velta.sq_notificacao_anexo'),
  id_notificacao       bigint NOT NULL,
  anexo                bytea,
  nome_arquivo         varchar(255),
  CONSTRAINT pk_notificacao_anexo PRIMARY KEY (id_notificacao_anexo)
);
ALTER SEQUENCE velta.sq_notificacao_anexo OWNED BY velta.notificacao_anexo.id_notificacao_anexo;
CREATE INDEX ix_notificacao_anexo_notificacao ON velta.notificacao_anexo (id_notificacao);

------------------------------------------------------------------------------------------
-- Access rights.
------------------------------------------------------------------------------------------

-- What a database user may not do on a program (screen): 1 forbids, 0 or no row allows.
CREATE TABLE velta.direito_programa (
  usuario   varchar(63) NOT NULL,
  programa  integer NOT NULL,
  no_insert velta.flag NOT NULL DEFAULT 0,
  no_update velta.flag NOT NULL DEFAULT 0,
  no_delete velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_direito_programa PRIMARY KEY (usuario, programa)
);

-- Companies a database user may work for; codigo_empresa 0 grants every company.
CREATE TABLE velta.usuario_empresa (
  usuario        varchar(63) NOT NULL,
  codigo_empresa bigint NOT NULL,
  CONSTRAINT pk_usuario_empresa PRIMARY KEY (usuario, codigo_empresa)
);

------------------------------------------------------------------------------------------
-- User texts of database errors, looked up by pkg_erro.mensagem_erro.
--
-- A row maps either a constraint name or an SQLSTATE (five characters, or the two of a
-- class); texto_contem further restricts a row to messages that contain that text. The
-- text may hold the tags <TABELA>, <COLUNA>, <CONSTRAINT>, <MENSAGEM> and <DETALHE>,
-- replaced by what the technical message says.
------------------------------------------------------------------------------------------

CREATE SEQUENCE velta.sq_erro_mensagem;

CREATE TABLE velta.erro_mensagem (
  id_erro_mensagem bigint NOT NULL DEFAULT nextval('velta.sq_erro_mensagem'),
  nome_constraint  varchar(63),
  sqlstate         varchar(5),
  texto_contem     varchar(200),
  mensagem         varchar(2000) NOT NULL,
  CONSTRAINT pk_erro_mensagem PRIMARY KEY (id_erro_mensagem),
  CONSTRAINT ck_erro_mensagem_chave CHECK ((nome_constraint IS NULL) <> (sqlstate IS NULL)),
  CONSTRAINT ck_erro_mensagem_sqlstate CHECK (length(sqlstate) IN (2, 5))
);
ALTER SEQUENCE velta.sq_erro_mensagem OWNED BY velta.erro_mensagem.id_erro_mensagem;
CREATE UNIQUE INDEX uq_erro_mensagem_constraint ON velta.erro_mensagem (lower(nome_constraint))
  WHERE nome_constraint IS NOT NULL;
CREATE INDEX ix_erro_mensagem_sqlstate ON velta.erro_mensagem (sqlstate) WHERE sqlstate IS NOT NULL;
