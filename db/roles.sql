-- Cluster-wide roles of the suite. Idempotent.
-- velta_user holds every right of the module on the suite's schemas. Login roles are its
-- members without inheriting: a session gets the rights only after SET ROLE velta_user,
-- as the suite's session set-up does.
DO $$
DECLARE
  v_login name;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velta_user') THEN
    CREATE ROLE velta_user NOLOGIN;
  END IF;
  FOREACH v_login IN ARRAY ARRAY['velta_app', 'velta_app2']::name[] LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = v_login) THEN
      EXECUTE format('CREATE ROLE %I LOGIN NOINHERIT', v_login);
    END IF;
    IF NOT EXISTS (SELECT 1
                     FROM pg_auth_members m
                     JOIN pg_roles r ON r.oid = m.roleid AND r.rolname = 'velta_user'
                     JOIN pg_roles u ON u.oid = m.member AND u.rolname = v_login) THEN
      EXECUTE format('GRANT velta_user TO %I', v_login);
    END IF;
  END LOOP;
END
$$;
