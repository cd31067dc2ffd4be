-- Rights of the role velta_user, which the login users take with SET ROLE velta_user.
-- Runs last, so that it covers every schema object of the database.
--
-- velta_user may read and write every table and view, take every sequence and run every
-- routine (function or procedure), except:
--  * the base tables of the session-private tables: only their views are granted, so a
--    session reaches no other session's rows;
--  * the administration tables of rights and error texts: read only.

DO $$
DECLARE
  v_schema name;
BEGIN
  FOR v_schema IN
    SELECT n.nspname FROM pg_catalog.pg_namespace n
     WHERE n.nspname NOT LIKE 'pg\_%' AND n.nspname NOT IN ('information_schema', 'public')
  LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO velta_user', v_schema);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO velta_user', v_schema);
    EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO velta_user', v_schema);
    -- ROUTINES: functions and procedures alike (ALL FUNCTIONS leaves procedures out).
    EXECUTE format('GRANT EXECUTE ON ALL ROUTINES IN SCHEMA %I TO velta_user', v_schema);
  END LOOP;
END;
$$;

REVOKE ALL ON velta.velta_session_data,
              velta.clausula_in_data,
              velta_fis.inconsistencia_contabilizacao_data
  FROM velta_user;

REVOKE INSERT, UPDATE, DELETE ON velta.direito_programa,
                                 velta.usuario_empresa,
                                 velta.erro_mensagem
  FROM velta_user;

-- Nothing of the module creates objects: no login may create temporary tables or
-- functions (a function of the caller's, placed in a condition, is the usual probe for
-- rows a view filters out), nor large objects. A database's rights are not copied from its
-- template: a copy of this database repeats the REVOKE on itself.
DO $$
BEGIN
  EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
END;
$$;

REVOKE EXECUTE ON FUNCTION pg_catalog.lo_creat(integer),
                           pg_catalog.lo_create(oid),
                           pg_catalog.lo_from_bytea(oid, bytea)
  FROM PUBLIC;
