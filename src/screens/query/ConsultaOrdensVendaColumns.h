/*
 * Constant tables that the query screen turns into grid columns: setGridColumns walks an array in
 * order and columnOf converts each entry by its kind. An entry's place in the array is therefore
 * its place in the grid. The field names correspond to the result columns of the statements in
 * ConsultaOrdensVendaSql.h, so a renamed alias there has to be renamed here too.
 */
#pragma once
// The columns of the sales order query screen's three grids: field, caption (a source text
// of the screen's translation context, which the grid translates), width and kind. Every
// column is read-only but the mark; quantities are shown with three decimals and have a
// footer sum.

#include <QtGlobal>

namespace velta::screens::query::columns {

struct ColumnDef
{
    // Text and Quantity become read-only columns, Quantity also getting a number format and a
    // footer sum; Mark becomes a check box storing "1" or "0".
    enum Kind { Text, Quantity, Mark };
    const char *field;
    const char *caption;
    int width;
    // Last and defaulted, so that text entries can leave it out.
    Kind kind = Text;
};

// Must equal the literal repeated in each QT_TRANSLATE_NOOP below. The translation tools read only
// literals, while columnOf passes this constant for the look-up at run time; if the two differ,
// captions stay untranslated.
inline constexpr const char Context[] = "velta::screens::query::TF_ConsultaOrdensVenda";

inline constexpr ColumnDef Ordens[] = {
    {"REF_FRIGORIFICO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Ordem Venda"), 110},
    {"REF_CLIENTE", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Ref. Cliente"), 130},
    {"DESCRICAO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Descrição"), 300},
    {"PAIS_DESCRICAO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "País Destino"), 150},
    {"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Cliente"), 280},
    {"IMPRIMIR", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Imprimir"), 70, ColumnDef::Mark},
};
// The fields are named again in buildLayout's bands, and the quantities in Quantidades. The two "A
// ..." figures are differences and can be negative: 1000 sold and 1200 produced give A_PRODUZIR
// -200.
inline constexpr ColumnDef Produtos[] = {
    {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Código"), 90},
    {"DESCRICAO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Descrição"), 340},
    {"PROGRAMADO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Kg Vendido"), 110, ColumnDef::Quantity},
    {"PRODUZIDO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Kg Produzido"), 110, ColumnDef::Quantity},
    {"A_PRODUZIR", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "A Produzir"), 110, ColumnDef::Quantity},
    {"EXPEDIDO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Kg Expedido"), 110, ColumnDef::Quantity},
    {"A_EXPEDIR", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "A Expedir"), 110, ColumnDef::Quantity},
};
// The dates arrive as DD/MM/YYYY text from to_char, hence plain text columns.
inline constexpr ColumnDef Producao[] = {
    {"ID_TABELA_PCP", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "O.P."), 70},
    {"DESCRICAO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Descrição"), 340},
    {"DATA_PRODUCAO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Data Produção"), 100},
    {"DATA_ETIQUETA", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Data Etiqueta"), 100},
    {"PRODUZIDO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Kg Produzido"), 110, ColumnDef::Quantity},
    {"DESCRICAO_SITUACAO", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Situação"), 100},
};

} // namespace velta::screens::query::columns
