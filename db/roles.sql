-- Cluster-wide roles of the suite. Idempotent.
-- velta_user holds every right of the module on the suite's schemas. Login roles are its
-- members without inheriting: a session gets the rights only after SET ROLE velta_user,
-- as the suite's session set-up does.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velta_user') THEN
    CREATE ROLE velta_user NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velta_app') THEN
    CREATE ROLE velta_app LOGIN NOINHERIT;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velta_app2') THEN
    CREATE ROLE velta_app2 LOGIN NOINHERIT;
  END IF;
END
$$;
GRANT velta_user TO velta_app;
GRANT velta_user TO velta_app2;
