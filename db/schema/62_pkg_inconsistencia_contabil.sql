-- Inconsistencies of the online accounting, private to the session.
--
-- The accounting leaves each inconsistency it finds pending with registra_inconsistencia
-- before it raises its "CTB_ONLINE" error. The error handling then records the pending
-- ones (grava_inconsistencia), which makes them visible in
-- velta_fis.inconsistencia_contabilizacao, shows them, and resets the pending ones
-- (zera_inconsistencia) before deleting what it showed.
--
-- PostgreSQL undoes the writes of a failed transaction, pending rows included: the
-- accounting registers them in a transaction that commits (for example the check that
-- runs before the posting one).

CREATE FUNCTION pkg_inconsistencia_contabil.registra_inconsistencia(
    p_codigo_empresa numeric,
    p_data           timestamp without time zone,
    p_chave          text,
    p_especie        text,
    p_documento      text,
    p_descricao_erro text)
  RETURNS void
  LANGUAGE sql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  INSERT INTO velta_fis.inconsistencia_contabilizacao_data
         (gravada, codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (0, round(p_codigo_empresa)::bigint, p_data, p_chave, p_especie, p_documento, p_descricao_erro);
$$;

COMMENT ON FUNCTION pkg_inconsistencia_contabil.registra_inconsistencia(numeric, timestamp, text, text, text, text) IS
  'Leaves one inconsistency of the accounting pending in the session.';

CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia()
  RETURNS void
  LANGUAGE sql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  UPDATE velta_fis.inconsistencia_contabilizacao_data
     SET gravada = 1
   WHERE chave_sessao = velta.chave_sessao()
     AND gravada = 0;
$$;

COMMENT ON FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() IS
  'Records the pending inconsistencies of the session in velta_fis.inconsistencia_contabilizacao.';

CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia()
  RETURNS void
  LANGUAGE sql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  DELETE FROM velta_fis.inconsistencia_contabilizacao_data
   WHERE chave_sessao = velta.chave_sessao()
     AND gravada = 0;
$$;

COMMENT ON FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() IS
  'Drops the inconsistencies of the session that are still pending.';
