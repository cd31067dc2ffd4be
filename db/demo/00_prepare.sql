-- Demo data, step 0: the work schema shared by the demo scripts.
--
-- The demo scripts run one after the other in separate psql sessions with the variable
-- scale. They pass the volume and a few per-order decisions to each other through the
-- schema demo_work, which 90_finish.sql drops.
--
-- Every choice that ties rows of different tables together (which orders are produced,
-- shipped, closed; which lot goes into which container) comes from demo_work.rnd, a hash of
-- a key and a salt: the same key gives the same value in every run, whatever plan the
-- server picks for a statement. The seed below covers the few uses of random().
SELECT setseed(0.42) \g /dev/null

SET client_min_messages = warning;
DROP SCHEMA IF EXISTS demo_work CASCADE;
CREATE SCHEMA demo_work;

-- Volume: scale 1 gives about 100 orders; the number of orders grows linearly with it.
CREATE TABLE demo_work.escala AS
SELECT :scale::numeric AS escala,
       greatest(1, round(100 * :scale::numeric))::integer AS n_ordens;

-- A fraction in [0, 1) from a key and a salt, the same in every run.
CREATE FUNCTION demo_work.rnd(p_chave bigint, p_sal integer)
  RETURNS double precision
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT (hashint8extended(p_chave, p_sal) & 2147483647)::double precision / 2147483648.0 $$;

-- An integer between p_min and p_max (both included) from a key and a salt.
CREATE FUNCTION demo_work.rnd_int(p_chave bigint, p_sal integer, p_min integer, p_max integer)
  RETURNS integer
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT p_min + floor(demo_work.rnd(p_chave, p_sal) * (p_max - p_min + 1))::integer $$;

-- The day the demo data is "today": orders are spread over the two years before it. Fixed,
-- so that two builds give the same rows.
CREATE FUNCTION demo_work.hoje()
  RETURNS timestamp(0) without time zone
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT timestamp '2026-12-01 00:00:00' $$;
