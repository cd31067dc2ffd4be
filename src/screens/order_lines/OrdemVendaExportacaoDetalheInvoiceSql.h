#pragma once
// The statements of the invoice dialog: its searches and the names its look-ups show. The
// transport mode of the carrier and port searches is a bound value.

namespace velta::screens::order_lines::sql {

inline constexpr const char *PesquisaCompanhia = R"SQL(SELECT /*PRG# 7313*/ ct.id_companhia_transporte AS "Código",
       ct.descricao AS "Companhia de Transporte"
  FROM velta_ven.companhia_transporte ct
 WHERE ct.tipo = :modo_transporte::text)SQL";

inline constexpr const char *Companhia = R"SQL(SELECT /*PRG# 7313*/ ct.descricao
  FROM velta_ven.companhia_transporte ct
 WHERE ct.id_companhia_transporte = :codigo::bigint
   AND ct.tipo = :modo_transporte::text)SQL";

inline constexpr const char *PesquisaPortoModo = R"SQL(SELECT /*PRG# 7313*/ po.sequencial_porto AS "Código",
       po.descricao AS "Porto"
  FROM velta_ven.porto po
 WHERE po.modo_transporte = :modo_transporte::text)SQL";

inline constexpr const char *PortoModo = R"SQL(SELECT /*PRG# 7313*/ po.descricao
  FROM velta_ven.porto po
 WHERE po.sequencial_porto = :codigo::bigint
   AND po.modo_transporte = :modo_transporte::text)SQL";

// Customs brokers: suppliers with an entity.
inline constexpr const char *PesquisaDespachante = R"SQL(SELECT /*PRG# 7313*/ f.codigo_fornecedor AS "Código",
       f.razao_social AS "Razão Social"
  FROM velta_mat.fornecedor f
  JOIN velta_ven.v_entidade e ON e.id_entidade = f.id_entidade)SQL";

inline constexpr const char *Despachante = R"SQL(SELECT /*PRG# 7313*/ f.razao_social, f.id_entidade
  FROM velta_mat.fornecedor f
 WHERE f.codigo_fornecedor = :codigo::bigint)SQL";

// The companies the user may work with, by name.
inline constexpr const char *PesquisaEmpresa = R"SQL(SELECT /*PRG# 7313*/ e.codigo_empresa AS "Código",
       e.razao_social AS "Empresa"
  FROM velta_fis.empresa e
 WHERE velta.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY e.razao_social)SQL";

inline constexpr const char *Empresa = R"SQL(SELECT /*PRG# 7313*/ e.razao_social
  FROM velta_fis.empresa e
 WHERE e.codigo_empresa = :codigo::bigint
   AND velta.permissao_empresa(e.codigo_empresa) = 1)SQL";

// Sales agents with an entity, by name.
inline constexpr const char *PesquisaAgente = R"SQL(SELECT /*PRG# 7313*/ r.codigo_representante AS "Código",
       r.razao_social AS "Razão Social"
  FROM velta_fin.representante r
  JOIN velta_ven.v_entidade e ON e.id_entidade = r.id_entidade
 ORDER BY r.razao_social)SQL";

inline constexpr const char *Agente = R"SQL(SELECT /*PRG# 7313*/ r.razao_social, r.id_entidade
  FROM velta_fin.representante r
 WHERE r.codigo_representante = :codigo::bigint)SQL";

// The kinds of export declaration.
inline constexpr const char *Q_TipoDeclaracao = R"SQL(SELECT /*PRG# 7313*/ t.codigo, t.descricao
  FROM (VALUES (0, 'Declaração de Exportação'),
               (1, 'Declaração Simplificada de Exportação'),
               (2, 'Declaração Única de Exportação')) AS t(codigo, descricao)
 ORDER BY t.codigo)SQL";

} // namespace velta::screens::order_lines::sql
