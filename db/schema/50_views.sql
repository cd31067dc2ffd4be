-- Views of the sales schema read by the party searches and the logistics integration.

-- Entities as the party searches list them: key, name (also as nome) and active flag.
CREATE VIEW velta_ven.v_entidade AS
  SELECT e.id_entidade,
         e.razao_social,
         e.razao_social AS nome,
         e.nome_fantasia,
         e.cnpj_cpf,
         e.ativa
    FROM velta_ven.entidade e;

-- Export types of the outside logistics system.
CREATE VIEW velta_ven.v_tipo_exportacao_osgt AS
  SELECT t.cod_tp_exportacao,
         t.desc_tp_exportacao
    FROM velta_ven.tipo_exportacao_osgt t;
