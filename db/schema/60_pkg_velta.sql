-- Session state of the suite: current company, current program and its access flags, the
-- companies a user may work for, and the session's date format.
--
-- Session state lives in custom settings (velta.empresa, velta.programa) set for the rest
-- of the session, so it belongs to the connection. A setting made inside a transaction
-- that is rolled back reverts with it.

------------------------------------------------------------------------------------------
-- Current company
------------------------------------------------------------------------------------------

CREATE FUNCTION pkg_velta.set_empresa(p_empresa numeric)
  RETURNS void
  LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('velta.empresa', coalesce(round(p_empresa)::bigint::text, ''), false);
END;
$$;

COMMENT ON FUNCTION pkg_velta.set_empresa(numeric) IS
  'Sets the current company of the session (null clears it).';

CREATE FUNCTION pkg_velta.get_empresa()
  RETURNS bigint
  LANGUAGE sql STABLE PARALLEL SAFE
  RETURN NULLIF(current_setting('velta.empresa', true), '')::bigint;

COMMENT ON FUNCTION pkg_velta.get_empresa() IS
  'Current company of the session; null until set_empresa is called.';

------------------------------------------------------------------------------------------
-- Current program and its access flags
------------------------------------------------------------------------------------------

CREATE FUNCTION pkg_velta.set_programa(p_programa integer)
  RETURNS void
  LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('velta.programa', coalesce(p_programa::text, ''), false);
END;
$$;

COMMENT ON FUNCTION pkg_velta.set_programa(integer) IS
  'Sets the program (screen number) the session works in; the access flags refer to it.';

CREATE FUNCTION pkg_velta.get_programa()
  RETURNS integer
  LANGUAGE sql STABLE PARALLEL SAFE
  RETURN NULLIF(current_setting('velta.programa', true), '')::integer;

-- The rights row of the session's login user for the current program, if any.
CREATE FUNCTION pkg_velta.direito_programa_atual()
  RETURNS velta.direito_programa
  LANGUAGE sql STABLE
AS $$
  SELECT d.*
    FROM velta.direito_programa d
   WHERE d.usuario = session_user
     AND d.programa = pkg_velta.get_programa();
$$;

-- 1 when the current program forbids the action to the login user; 0 when it allows it;
-- null when the user has no rights row for the program (callers read null as 0).
CREATE FUNCTION pkg_velta.get_no_insert()
  RETURNS smallint
  LANGUAGE sql STABLE
  RETURN (pkg_velta.direito_programa_atual()).no_insert;

CREATE FUNCTION pkg_velta.get_no_update()
  RETURNS smallint
  LANGUAGE sql STABLE
  RETURN (pkg_velta.direito_programa_atual()).no_update;

CREATE FUNCTION pkg_velta.get_no_delete()
  RETURNS smallint
  LANGUAGE sql STABLE
  RETURN (pkg_velta.direito_programa_atual()).no_delete;

------------------------------------------------------------------------------------------
-- Companies the login user may work for: those of its rows in velta.usuario_empresa, or
-- every company when it has a row for company 0.
------------------------------------------------------------------------------------------

CREATE FUNCTION velta.permissao_empresa(p_codigo_empresa numeric)
  RETURNS integer
  LANGUAGE sql STABLE
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM velta.usuario_empresa u
                            WHERE u.usuario = session_user
                              AND u.codigo_empresa IN (round(p_codigo_empresa)::bigint, 0))
              THEN 1 ELSE 0 END;
$$;

COMMENT ON FUNCTION velta.permissao_empresa(numeric) IS
  '1 when the login user may work for the company, else 0.';

------------------------------------------------------------------------------------------
-- Session formats: dates are written and read day first, in ISO form on output.
------------------------------------------------------------------------------------------

CREATE FUNCTION velta.set_nls_parameters()
  RETURNS void
  LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
END;
$$;

COMMENT ON FUNCTION velta.set_nls_parameters() IS
  'Applies the session formats the suite expects (DateStyle ISO, DMY).';
