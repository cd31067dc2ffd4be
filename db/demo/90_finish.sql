-- Demo data, last step: move every key sequence past the keys the demo scripts wrote (they
-- number their rows themselves), so that rows the program inserts later do not collide, and
-- drop the work schema.
SELECT setseed(0.42) \g /dev/null

-- A sequence serves the columns it is owned by or that take it as their default.
DO $$
DECLARE
  v_sequencia regclass;
  v_maximos   text;
  v_maximo    bigint;
BEGIN
  FOR v_sequencia, v_maximos IN
    SELECT s.oid::regclass,
           string_agg(DISTINCT format('(SELECT max(%I) FROM %s)', a.attname, c.oid::regclass), ', ')
      FROM pg_catalog.pg_class s
      JOIN pg_catalog.pg_depend d
        ON (d.classid = 'pg_catalog.pg_class'::regclass AND d.objid = s.oid
            AND d.refclassid = 'pg_catalog.pg_class'::regclass AND d.refobjsubid > 0)
        OR (d.classid = 'pg_catalog.pg_attrdef'::regclass AND d.refobjid = s.oid)
      LEFT JOIN pg_catalog.pg_attrdef ad
        ON d.classid = 'pg_catalog.pg_attrdef'::regclass AND ad.oid = d.objid
      JOIN pg_catalog.pg_class c ON c.oid = coalesce(ad.adrelid, d.refobjid)
      JOIN pg_catalog.pg_attribute a
        ON a.attrelid = c.oid AND a.attnum = coalesce(ad.adnum, d.refobjsubid)
     WHERE s.relkind = 'S' AND c.relkind = 'r'
     GROUP BY s.oid
  LOOP
    EXECUTE 'SELECT greatest(0, ' || v_maximos || ')' INTO v_maximo;
    PERFORM setval(v_sequencia, v_maximo + 1, false);
  END LOOP;
END;
$$;

SET client_min_messages = warning;
DROP SCHEMA demo_work CASCADE;
