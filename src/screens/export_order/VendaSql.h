#pragma once
// Statements of the "Venda" tab of the export order detail: the lists its search buttons
// open and the look-ups its fields run when the user leaves them.
//
// The order's country is the typed code (CODIGO_PAIS, velta_fis.pais.codigo_pais); the
// markets and ports that depend on it take it as the bound parameter :codigo_pais and
// reach the country's key through velta_fis.pais. Search lists return the code in their
// first column and are searched in the second.

namespace velta::screens::export_order::venda_sql {

// ---- search lists (F_PesquisaGlobal5)

// Importer, consignee and notify party: clients with an entity.
inline constexpr const char *PesquisaCliente = R"SQL(SELECT /*PRG# 7313*/ c.codigo_cliente AS "Código",
       c.razao_social AS "Razão Social"
  FROM velta_fin.cliente c
  JOIN velta_ven.v_entidade e ON e.id_entidade = c.id_entidade)SQL";

// Customs brokers: suppliers with an entity.
inline constexpr const char *PesquisaDespachante = R"SQL(SELECT /*PRG# 7313*/ f.codigo_fornecedor AS "Código",
       f.razao_social AS "Razão Social"
  FROM velta_mat.fornecedor f
  JOIN velta_ven.v_entidade e ON e.id_entidade = f.id_entidade)SQL";

// Sales agents with an entity, by name.
inline constexpr const char *PesquisaAgente = R"SQL(SELECT /*PRG# 7313*/ r.codigo_representante AS "Código",
       r.razao_social AS "Razão Social"
  FROM velta_fin.representante r
  JOIN velta_ven.v_entidade e ON e.id_entidade = r.id_entidade
 ORDER BY r.razao_social)SQL";

// Buyers: entities.
inline constexpr const char *PesquisaComprador = R"SQL(SELECT /*PRG# 7313*/ e.id_entidade AS "Código",
       e.nome AS "Nome"
  FROM velta_ven.v_entidade e)SQL";

inline constexpr const char *PesquisaPais = R"SQL(SELECT /*PRG# 7313*/ p.codigo_pais AS "Código",
       p.descricao AS "Nome"
  FROM velta_fis.pais p)SQL";

inline constexpr const char *PesquisaMoeda = R"SQL(SELECT /*PRG# 7313*/ i.codigo_indice AS "Código",
       i.descricao AS "Descrição"
  FROM velta_fin.indice i)SQL";

inline constexpr const char *PesquisaFormaPagamento = R"SQL(SELECT /*PRG# 7313*/ f.codigo_forma_pagamento AS "Código",
       f.descricao AS "Descrição"
  FROM velta_ven.forma_pagamento_exportacao f)SQL";

inline constexpr const char *PesquisaIncoterms = R"SQL(SELECT /*PRG# 7313*/ i.codigo_incoterms AS "Código",
       i.descricao AS "Descrição"
  FROM velta_ven.incoterms i)SQL";

inline constexpr const char *PesquisaBanco = R"SQL(SELECT /*PRG# 7313*/ b.codigo_banco AS "Código",
       b.nome AS "Nome"
  FROM velta_fin.banco b)SQL";

// Active destination markets (type "D"; an empty flag counts as active) of the country.
inline constexpr const char *PesquisaDestinoAbate = R"SQL(SELECT /*PRG# 7313*/ d.id_destino_abate AS "Código",
       d.descricao AS "Descrição",
       d.sigla AS "Sigla"
  FROM velta_pec.destino_abate d
  JOIN velta_pec.destino_abate_pais dp ON dp.id_destino_abate = d.id_destino_abate
  JOIN velta_fis.pais p ON p.id_pais = dp.id_pais
 WHERE p.codigo_pais = :codigo_pais
   AND d.tipo_destino = 'D'
   AND COALESCE(d.ativo, 1) = 1)SQL";

// Ports of the country.
inline constexpr const char *PesquisaPorto = R"SQL(SELECT /*PRG# 7313*/ po.sequencial_porto AS "Código",
       po.descricao AS "Porto"
  FROM velta_ven.porto po
  JOIN velta_fis.pais p ON p.id_pais = po.id_pais
 WHERE p.codigo_pais = :codigo_pais)SQL";

inline constexpr const char *PesquisaIdioma = R"SQL(SELECT /*PRG# 7313*/ i.id_idioma AS "Código",
       i.descricao AS "Descrição"
  FROM velta_pcp.idioma i)SQL";

// Bank texts. The key column is named ROWID so that the search dialog hides it and still
// returns it; the texts are shown cut to 250 characters.
inline constexpr const char *PesquisaObsBancoDoBanco = R"SQL(SELECT /*PRG# 7313*/ ob.id_ordem_venda_obs_banco AS "ROWID",
       b.nome AS "Banco",
       substr(ob.observacao, 1, 250) AS "Observação"
  FROM velta_ven.ordem_venda_obs_banco ob
  JOIN velta_fin.banco b ON b.codigo_banco = ob.codigo_banco
 WHERE ob.codigo_banco = :codigo_banco)SQL";

inline constexpr const char *PesquisaObsBancos = R"SQL(SELECT /*PRG# 7313*/ ob.id_ordem_venda_obs_banco AS "ROWID",
       b.nome AS "Banco",
       substr(ob.observacao, 1, 250) AS "Observação"
  FROM velta_ven.ordem_venda_obs_banco ob
  JOIN velta_fin.banco b ON b.codigo_banco = ob.codigo_banco)SQL";

// The texts already used as the customer's bank on any order.
inline constexpr const char *PesquisaBancoExterior = R"SQL(SELECT /*PRG# 7313*/ DISTINCT substr(ov.banco_exterior, 1, 250) AS "Banco Exterior"
  FROM velta_ven.ordem_venda ov
 WHERE NULLIF(ov.banco_exterior, '') IS NOT NULL)SQL";

// ---- look-ups of the leave checks

inline constexpr const char *Cliente = R"SQL(SELECT /*PRG# 7313*/ c.razao_social, c.id_entidade
  FROM velta_fin.cliente c
 WHERE c.codigo_cliente = :codigo)SQL";

inline constexpr const char *Despachante = R"SQL(SELECT /*PRG# 7313*/ f.razao_social, f.id_entidade
  FROM velta_mat.fornecedor f
 WHERE f.codigo_fornecedor = :codigo)SQL";

inline constexpr const char *Agente = R"SQL(SELECT /*PRG# 7313*/ r.razao_social, r.id_entidade, r.id_tipo_comissao
  FROM velta_fin.representante r
 WHERE r.codigo_representante = :codigo)SQL";

inline constexpr const char *Comprador = R"SQL(SELECT /*PRG# 7313*/ e.razao_social, e.id_entidade
  FROM velta_ven.entidade e
 WHERE e.id_entidade = :codigo)SQL";

inline constexpr const char *Pais = R"SQL(SELECT /*PRG# 7313*/ p.descricao
  FROM velta_fis.pais p
 WHERE p.codigo_pais = :codigo_pais)SQL";

// The country's active markets, the first one first.
inline constexpr const char *MercadosDoPais = R"SQL(SELECT /*PRG# 7313*/ d.id_destino_abate, d.descricao
  FROM velta_pec.destino_abate_pais dp
  JOIN velta_pec.destino_abate d ON d.id_destino_abate = dp.id_destino_abate
  JOIN velta_fis.pais p ON p.id_pais = dp.id_pais
 WHERE p.codigo_pais = :codigo_pais
   AND d.ativo = 1
 ORDER BY d.id_destino_abate)SQL";

// A market valid for the country: active, of type "D", linked to it.
inline constexpr const char *MercadoDoPais = R"SQL(SELECT /*PRG# 7313*/ d.descricao, d.exige_controle_contra_marca,
       d.volume_maximo_contra_marca, d.peso_maximo_contra_marca
  FROM velta_pec.destino_abate d
  JOIN velta_pec.destino_abate_pais dp ON dp.id_destino_abate = d.id_destino_abate
  JOIN velta_fis.pais p ON p.id_pais = dp.id_pais
 WHERE d.id_destino_abate = :id_destino_abate
   AND p.codigo_pais = :codigo_pais
   AND d.tipo_destino = 'D'
   AND COALESCE(d.ativo, 1) = 1)SQL";

inline constexpr const char *Moeda = R"SQL(SELECT /*PRG# 7313*/ i.descricao, i.cifra
  FROM velta_fin.indice i
 WHERE i.codigo_indice = :codigo)SQL";

inline constexpr const char *FormaPagamento = R"SQL(SELECT /*PRG# 7313*/ f.descricao, f.percentual_adiantamento
  FROM velta_ven.forma_pagamento_exportacao f
 WHERE f.codigo_forma_pagamento = :codigo)SQL";

inline constexpr const char *Incoterms = R"SQL(SELECT /*PRG# 7313*/ i.descricao
  FROM velta_ven.incoterms i
 WHERE i.codigo_incoterms = :codigo)SQL";

inline constexpr const char *Banco = R"SQL(SELECT /*PRG# 7313*/ b.nome
  FROM velta_fin.banco b
 WHERE b.codigo_banco = :codigo)SQL";

// The port, when it belongs to the country.
inline constexpr const char *PortoDoPais = R"SQL(SELECT /*PRG# 7313*/ po.descricao
  FROM velta_ven.porto po
  JOIN velta_fis.pais p ON p.id_pais = po.id_pais
 WHERE po.sequencial_porto = :porto
   AND p.codigo_pais = :codigo_pais)SQL";

inline constexpr const char *Idioma = R"SQL(SELECT /*PRG# 7313*/ i.descricao
  FROM velta_pcp.idioma i
 WHERE i.id_idioma = :codigo)SQL";

inline constexpr const char *ObsBanco = R"SQL(SELECT /*PRG# 7313*/ ob.observacao
  FROM velta_ven.ordem_venda_obs_banco ob
 WHERE ob.id_ordem_venda_obs_banco = :id)SQL";

// Whether a container of the order's invoices is released for shipment and invoiced ("F").
inline constexpr const char *ContainerLiberado = R"SQL(SELECT /*PRG# 7313*/ 1
  FROM velta_ven.container c
  JOIN velta_ven.invoice i ON i.id_invoice = c.id_invoice
 WHERE i.id_ordem_venda = :id_ordem_venda
   AND c.data_liberacao_expedicao IS NOT NULL
   AND c.situacao = 'F'
 LIMIT 1)SQL";

// A company parameter, when the detail's parameter query is not open.
inline constexpr const char *ObrigaComprador = R"SQL(SELECT /*PRG# 7313*/ COALESCE(pe.obriga_comprador_ordem_venda, 0)
  FROM velta_ven.parametro_exportacao pe
 WHERE pe.codigo_empresa = :codigo_empresa)SQL";

// Export types of the logistics integration ("Tipo Exportação").
inline constexpr const char *Q_TipoExportacao = R"SQL(SELECT /*PRG# 7313*/ t.cod_tp_exportacao, t.desc_tp_exportacao
  FROM velta_ven.v_tipo_exportacao_osgt t
 ORDER BY t.cod_tp_exportacao)SQL";

} // namespace velta::screens::export_order::venda_sql
