/*
 * Builds the statements that write an export order and opens the datasets of company parameters.
 * One column list feeds both the insert and the update, and both open functions share
 * openForCompany, differing only in their statement.
 */
#include "screens/export_order/OrdemVendaExportacaoSql.h"

#include "data/Dataset.h"

#include <QStringList>

namespace velta::screens::export_order {

namespace {

// The statement is set only when the dataset holds another one. The dataset is closed before the
// new code is bound, so reopening reads that company's row.
void openForCompany(data::Dataset &dataset, const char *statement, const QVariant &company)
{
    const QString text = QString::fromUtf8(statement);
    if (dataset.sql().join(u'\n') != text)
        dataset.setSql(text);
    dataset.close();
    dataset.setParam(QStringLiteral("codigo_empresa"), company);
    dataset.open();
}

} // namespace

data::UpdateSql mainTableWriter()
{
    QStringList columns;
    QStringList values;
    QStringList assignments;
    // ID_ORDEM_VENDA gives the column id_ordem_venda, the value :ID_ORDEM_VENDA and the assignment
    // id_ordem_venda = :ID_ORDEM_VENDA.
    for (const char *column : sql::UPD_MainTable_Columns) {
        const QString name = QString::fromLatin1(column);
        columns << name.toLower();
        values << QLatin1Char(':') + name;
        assignments << QStringLiteral("   %1 = :%2").arg(name.toLower(), name);
    }
    data::UpdateSql writer;
    writer.insertSql = QStringList{QStringLiteral("INSERT /*PROG# 7314*/ INTO velta_ven.ordem_venda"),
                                   QStringLiteral("  (%1)").arg(columns.join(QStringLiteral(", "))),
                                   QStringLiteral("VALUES"),
                                   QStringLiteral("  (%1)").arg(values.join(QStringLiteral(", ")))};
    // The last assignment gets no comma because WHERE follows it: of three, the first two get one.
    for (qsizetype i = 0; i + 1 < assignments.size(); ++i)
        assignments[i] += QLatin1Char(',');
    writer.modifySql = QStringList{QStringLiteral("UPDATE /*PROG# 7314*/ velta_ven.ordem_venda SET")}
                       + assignments + QStringList{QStringLiteral(" WHERE id_ordem_venda = :OLD_ID_ORDEM_VENDA")};
    writer.deleteSql = QString::fromUtf8(sql::UPD_MainTable_Delete).split(u'\n');
    return writer;
}

void openParametroExportacao(data::Dataset &dataset, const QVariant &companyCode)
{
    openForCompany(dataset, sql::Q_ParametroExportacao, companyCode);
}

void openParametroMatriz(data::Dataset &dataset, const QVariant &headOfficeCode)
{
    openForCompany(dataset, sql::Q_ParametroMatriz, headOfficeCode);
}

} // namespace velta::screens::export_order
