/*
 * Runs the search described by parametrosPesquisa and returns a list of values, from the current
 * row or from the marked ones. For several rows the wrapped statement gains a selection column,
 * which QueryAfterOpen shows as a check box and Open reads back after the dialog is accepted.
 * QueryAfterOpen also locates the active-flag column, and applyActiveRows hides rows in the grid
 * without running the query again. Hidden rows stay in Query, so Open has to leave them out
 * itself.
 */
#include "framework/search/TF_PesquisaGlobal5Report.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::framework::search {
using velta::framework::grid::GridColumn;

SharedDialog<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    CheckAtivos = new QCheckBox(Panel1);
    CheckAtivos->setObjectName(QStringLiteral("CheckAtivos"));
    CheckAtivos->setChecked(true);
    CheckInativos = new QCheckBox(Panel1);
    CheckInativos->setObjectName(QStringLiteral("CheckInativos"));
    CheckInativos->setChecked(true);
    m_barLayout->addWidget(CheckAtivos);
    m_barLayout->addWidget(CheckInativos);
    // Connected after both boxes are checked, so that construction does not trigger
    // applyActiveRows.
    velta::framework::core::connectGuarded(CheckAtivos, &QCheckBox::toggled, this, [this] { applyActiveRows(); });
    velta::framework::core::connectGuarded(CheckInativos, &QCheckBox::toggled, this, [this] { applyActiveRows(); });

    // Marks in SEL stay on the client.
    const QStringList local{QStringLiteral("/* marks of the selection column stay on the client */")};
    m_localRows = {local, local, local};
    TF_PesquisaGlobal5Report::retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaGlobal5::retranslateUi();
    CheckAtivos->setText(tr("Ativos"));
    CheckInativos->setText(tr("Inativos"));
}

bool TF_PesquisaGlobal5Report::isActiveValue(const QVariant &value)
{
    static const QStringList activeTexts{QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("SIM"),
                                         QStringLiteral("T"), QStringLiteral("TRUE")};
    // The text is trimmed and upper-cased first, so " sim " counts as active; a text outside the
    // list, such as "N", counts as inactive.
    return activeTexts.contains(velta::data::valueToText(value).trimmed().toUpper());
}

QStringList TF_PesquisaGlobal5Report::wrappedStatement(const QString &SQL) const
{
    QStringList lines = TF_PesquisaGlobal5::wrappedStatement(SQL);
    // Replaces the opening line of the wrapper. For a statement returning a and b, SEL becomes the
    // third column and ResultField 2 still means b. The constant 0 makes every row start unmarked.
    if (multipleSelection()) // at the end, so that the caller's column positions hold
        lines[0] = QStringLiteral("SELECT pesquisa.*, 0 AS %1 FROM (").arg(velta::data::quoteIdentifier(selectionField()));
    return lines;
}

bool TF_PesquisaGlobal5Report::isListedColumn(const QString &name) const
{
    // Only with multiple selection is SEL the dialog's own column; otherwise a caller's column of
    // that name is left to the base's rule.
    return TF_PesquisaGlobal5::isListedColumn(name) && !(multipleSelection() && name == selectionField());
}

QVariantList TF_PesquisaGlobal5Report::Open()
{
    const TParametrosPesquisa &p = parametrosPesquisa;
    const bool multiple = multipleSelection();
    Query.close();
    // Set in both directions on each call, because the same dialog may have served the other mode
    // before.
    Query.setReadOnly(!multiple);
    Query.setCachedUpdates(multiple);
    Query.setUpdateObject(multiple ? &m_localRows : nullptr);
    DBGrid1->setReadOnly(!multiple);
    // Picking a single hit by itself would bypass the marks, so it is off for multiple selection.
    m_variant.pickSingleHit = !multiple;

    // Closes Query on every way out, including an exception; the values returned have been copied
    // by then.
    struct CloseQuery
    {
        velta::data::Dataset &query;
        ~CloseQuery() { query.close(); }
    } closeQuery{Query};
    QVariantList chosen;
    if (!execute(p.Sql, p.DefaultField, p.DefaultOperator, p.Style, QString(), p.Parametros) || !Query.isActive())
        return chosen;
    const int result = p.ResultField - 1;
    if (!multiple) {
        if (Query.recNo() >= 0)
            chosen.append(Query.field(result).value());
        return chosen;
    }
    // A mark may still be in an open edit; posting it first lets the loop below count it.
    if (Query.isEditing())
        Query.post();
    const int selection = Query.field(selectionField()).index();
    // A row marked and then hidden by clearing "Inativos" is not returned, although its mark is
    // still 1.
    for (int row = 0; row < Query.recordCount(); ++row)
        if (Query.value(row, selection).toInt() == 1 && !DBGrid1->isRowHidden(row))
            chosen.append(Query.value(row, result));
    return chosen;
}

void TF_PesquisaGlobal5Report::QueryAfterOpen()
{
    TF_PesquisaGlobal5::QueryAfterOpen();
    velta::framework::grid::GridModel *model = DBGrid1->gridModel();
    model->clearColumns();
    if (multipleSelection()) {
        // Added first so that the box leads the grid, although SEL is last in the query. The other
        // columns are read-only, leaving the mark as the only editable cell.
        model->addColumn(GridColumn(selectionField()).setCheckBox());
        for (const QString &name : m_columns.names())
            if (name != selectionField())
                model->addColumn(GridColumn(name).setReadOnly());
    }

    // Reset on each opening, since the position found for an earlier statement may not fit this
    // one. If several names match ignoring case, the last one wins.
    m_activeField = -1;
    const QString activeName =
        parametrosPesquisa.nomeCampoAtivo.isEmpty() ? QStringLiteral("ATIVO") : parametrosPesquisa.nomeCampoAtivo;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name.compare(activeName, Qt::CaseInsensitive) == 0)
            m_activeField = i;
    CheckAtivos->setVisible(m_activeField >= 0);
    CheckInativos->setVisible(m_activeField >= 0);
    applyActiveRows();
}

void TF_PesquisaGlobal5Report::applyActiveRows()
{
    if (!Query.isActive())
        return;
    for (int row = 0; row < Query.recordCount(); ++row) {
        bool shown = true;
        // Without a flag column all rows are shown; with one, clearing both boxes hides them all.
        if (m_activeField >= 0)
            shown = isActiveValue(Query.value(row, m_activeField)) ? CheckAtivos->isChecked()
                                                                   : CheckInativos->isChecked();
        DBGrid1->setRowHidden(row, !shown);
    }
}
} // namespace velta::framework::search
