/*
 * Supplies the SQL, the edit controls and the list grid that the sample screens are put together
 * from. Values make a round trip: the query fills a dataset, the loading step copies its current
 * row into the controls, and commit callbacks write changed text back into the dataset while it is
 * editing. The controls must be built before they are loaded or bound, because both steps use the
 * widget pointers directly.
 */
#include "SampleScreens.h"

#include "framework/core/LeaveChecks.h"
#include "framework/grid/TDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::test {

// The order by id gives rows fixed positions, which the tests rely on: they move to row 0 and then
// check the stored record with id 1.
QStringList sampleStatement()
{
    return {QStringLiteral("SELECT id, nome, valor, obs"), QStringLiteral("  FROM velta.tela_teste"),
            QStringLiteral(" ORDER BY id")};
}

// The update finds its row by :OLD_ID and has no id in its SET list, so saving a modified record
// leaves its key as it was.
void setSampleWriter(data::UpdateSql &writer)
{
    writer.insertSql = {QStringLiteral("INSERT INTO velta.tela_teste (id, nome, valor, obs)"),
                        QStringLiteral("VALUES (:ID, :NOME, :VALOR, :OBS)")};
    writer.modifySql = {QStringLiteral("UPDATE velta.tela_teste SET nome = :NOME, valor = :VALOR, obs = :OBS"),
                        QStringLiteral(" WHERE id = :OLD_ID")};
    writer.deleteSql = {QStringLiteral("DELETE FROM velta.tela_teste WHERE id = :OLD_ID")};
}

// Every widget is a child of clientArea and is deleted with it. The area must not have a layout
// yet, since Qt allows one per widget.
void SampleFields::build(QWidget *clientArea)
{
    auto *form = new QFormLayout(clientArea);
    edtNome = new QLineEdit(clientArea);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtValor = new QLineEdit(clientArea);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    memObs = new QPlainTextEdit(clientArea);
    memObs->setObjectName(QStringLiteral("memObs"));
    memObs->setMaximumHeight(60);
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), clientArea);
    cmbTipo = new QComboBox(clientArea);
    cmbTipo->addItems({QStringLiteral("Interno"), QStringLiteral("Externo")});
    // Parented here because setModel() does not take ownership. With three columns the last index
    // is 2, where the Enter test starts before wrapping to 0.
    itens = new QStandardItemModel(2, 3, clientArea);
    itens->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Quantidade"), QStringLiteral("Valor")});
    grdItens = new QTableView(clientArea);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setModel(itens);
    grdItens->setMaximumHeight(90);
    btnRecalcula = new QPushButton(QStringLiteral("Recalcula"), clientArea);
    form->addRow(QStringLiteral("Nome"), edtNome);
    form->addRow(QStringLiteral("Valor"), edtValor);
    form->addRow(QStringLiteral("Observação"), memObs);
    form->addRow(QString(), chkAtivo);
    form->addRow(QStringLiteral("Tipo"), cmbTipo);
    form->addRow(QStringLiteral("Itens"), grdItens);
    form->addRow(QString(), btnRecalcula);
}

// With a null or inactive table the controls keep their previous contents; they are not cleared.
void SampleFields::load(data::Dataset *table)
{
    if (!table || !table->isActive())
        return;
    edtNome->setText(table->field(QStringLiteral("nome")).asString());
    edtValor->setText(table->field(QStringLiteral("valor")).asString());
    memObs->setPlainText(table->field(QStringLiteral("obs")).asString());
}

// Takes a function instead of a pointer so that each commit asks for the dataset current at that
// moment, which may be null. The callbacks capture this, so the object must stay in place for as
// long as they can run.
void SampleFields::bind(std::function<data::Dataset *()> table)
{
    auto commitTo = [table](QWidget *editor, QString field, std::function<QString()> text) {
        LeaveChecks::setCommit(editor, [table, field, text] {
            data::Dataset *dataset = table();
            // Unchanged text is not written: "Alfa" over a stored "Alfa" skips setValue(), while
            // "Zeta" goes through.
            if (dataset && dataset->isEditing() && dataset->field(field).asString() != text())
                dataset->field(field).setValue(text());
        });
    };
    commitTo(edtNome, QStringLiteral("nome"), [this] { return edtNome->text(); });
    commitTo(edtValor, QStringLiteral("valor"), [this] { return edtValor->text(); });
    commitTo(memObs, QStringLiteral("obs"), [this] { return memObs->toPlainText(); });
}

// The returned grid belongs to clientArea, so callers must not delete it separately or use it
// after the area is gone.
framework::grid::TDBGrid *addListGrid(QWidget *clientArea, data::DataSource *source)
{
    auto *grid = new framework::grid::TDBGrid(source, clientArea);
    grid->setObjectName(QStringLiteral("grdLista"));
    grid->setReadOnly(true);
    auto *layout = new QVBoxLayout(clientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid);
    return grid;
}

} // namespace velta::test
