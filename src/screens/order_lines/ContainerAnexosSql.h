/*
 * Holds the SQL text that ContainerAnexos gives to its three datasets, plus one bulk delete and
 * one search that it runs by itself. Each dataset has a query by container and three statements
 * that write a single row. In those writers the upper-case parameters carry the names of the
 * query's columns, and the OLD_ ones the key of the row to be changed, so renaming a column means
 * changing query, writers and the field names in the code together.
 */
#pragma once
// The statements of a container's side records: sanitary certificates, shipping marks and
// the entry notes of an indirect export, each with its writer; the supplier's entry notes a
// container may link.

namespace velta::screens::order_lines::sql {

// The CASE has no ELSE: type 'SA' reads as 'Sanitário' and any other type gives a null
// description.
inline constexpr const char *Q_Certificado = R"SQL(SELECT /*PRG# 7313*/ cc.id_container_certificado, cc.id_container,
       cc.tipo, cc.numero, CASE cc.tipo WHEN 'SA' THEN 'Sanitário' END AS descricao_tipo
  FROM velta_ven.container_certificado cc
 WHERE cc.id_container = :id_container::bigint
 ORDER BY cc.id_container_certificado)SQL";
// The description is left out since it is computed by the query and has no column here.
inline constexpr const char *Upd_CertificadoInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.container_certificado
  (id_container_certificado, id_container, tipo, numero)
VALUES (:ID_CONTAINER_CERTIFICADO, :ID_CONTAINER, :TIPO, :NUMERO))SQL";
// The container id is not in the SET list, so an edit cannot move a certificate to another
// container.
inline constexpr const char *Upd_CertificadoModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.container_certificado
   SET tipo = :TIPO, numero = :NUMERO
 WHERE id_container_certificado = :OLD_ID_CONTAINER_CERTIFICADO)SQL";
inline constexpr const char *Upd_CertificadoDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.container_certificado
 WHERE id_container_certificado = :OLD_ID_CONTAINER_CERTIFICADO)SQL";

inline constexpr const char *Q_Shiping = R"SQL(SELECT /*PRG# 7313*/ cs.id_container_shiping, cs.id_container, cs.shiping_mark
  FROM velta_ven.container_shiping cs
 WHERE cs.id_container = :id_container::bigint
 ORDER BY cs.id_container_shiping)SQL";
// The key comes from the application, which draws it from a sequence in novoShiping before the row
// is posted.
inline constexpr const char *Upd_ShipingInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.container_shiping
  (id_container_shiping, id_container, shiping_mark)
VALUES (:ID_CONTAINER_SHIPING, :ID_CONTAINER, :SHIPING_MARK))SQL";
// The row is found by its key alone; the earlier mark is not compared.
inline constexpr const char *Upd_ShipingModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.container_shiping
   SET shiping_mark = :SHIPING_MARK
 WHERE id_container_shiping = :OLD_ID_CONTAINER_SHIPING)SQL";
inline constexpr const char *Upd_ShipingDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.container_shiping
 WHERE id_container_shiping = :OLD_ID_CONTAINER_SHIPING)SQL";

// The join is an inner one, so a link whose note is not in nota_entrada is not listed. The note's
// columns are there for display; the writers below touch only the link table.
inline constexpr const char *Q_ExportIndireta = R"SQL(SELECT /*PRG# 7313*/ ei.id_container_export_indireta, ei.id_container,
       ei.sequencial_nota_entrada, ne.especie, ne.serie, ne.nota_entrada, ne.data_entrada
  FROM velta_ven.container_export_indireta ei
  JOIN velta_mat.nota_entrada ne ON ne.sequencial_nota_entrada = ei.sequencial_nota_entrada
 WHERE ei.id_container = :id_container::bigint
 ORDER BY ei.id_container_export_indireta)SQL";
// Only the two ids and the link's own key are stored; everything else about the note is read
// through the join.
inline constexpr const char *Upd_ExportIndiretaInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.container_export_indireta
  (id_container_export_indireta, id_container, sequencial_nota_entrada)
VALUES (:ID_CONTAINER_EXPORT_INDIRETA, :ID_CONTAINER, :SEQUENCIAL_NOTA_ENTRADA))SQL";
inline constexpr const char *Upd_ExportIndiretaModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.container_export_indireta
   SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
 WHERE id_container_export_indireta = :OLD_ID_CONTAINER_EXPORT_INDIRETA)SQL";
// Removes one link by its own key, leaving the entry note itself untouched; the next statement
// clears by container instead.
inline constexpr const char *Upd_ExportIndiretaDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.container_export_indireta
 WHERE id_container_export_indireta = :OLD_ID_CONTAINER_EXPORT_INDIRETA)SQL";
// Every entry note of the container at once (the indirect export unticked).
inline constexpr const char *Del_ExportIndiretaContainer = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.container_export_indireta
 WHERE id_container = :id_container::bigint)SQL";

// The supplier's authorised electronic entry notes (model 55, situation 'F') not yet linked
// to the container, newest first; the key in column 5.
inline constexpr const char *S_NotaEntrada = R"SQL(SELECT /*PRG# 7313*/ ne.especie AS "Espécie", ne.serie AS "Série",
       ne.nota_entrada AS "Documento", ne.data_entrada AS "Data Entrada", ne.sequencial_nota_entrada AS "Chave"
  FROM velta_mat.nota_entrada ne
  JOIN velta_fis.modelo_documento_efd md ON md.codigo = ne.codigo_modelo_documento
 WHERE ne.codigo_fornecedor = :codigo_fornecedor::bigint
   AND md.codigo = '55'
   AND ne.situacao = 'F'
   AND NOT EXISTS (SELECT 1 FROM velta_ven.container_export_indireta ei
                    WHERE ei.id_container = :id_container::bigint
                      AND ei.sequencial_nota_entrada = ne.sequencial_nota_entrada)
 ORDER BY ne.data_entrada DESC)SQL";

} // namespace velta::screens::order_lines::sql
