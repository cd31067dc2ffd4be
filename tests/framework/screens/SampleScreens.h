#pragma once
// Small screens derived from the base screens, over the test table velta.tela_teste, the
// way the module's screens derive from them.

#include "framework/screens/C_DetailGrid5.h"
#include "framework/screens/C_DetailGridXE.h"
#include "framework/screens/C_EntryGrid5.h"
#include "framework/screens/C_EntryGridXE.h"

#include "framework/grid/TDBGrid.h"

#include <QLineEdit>

#include <functional>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace velta::test {

// The statement and writer of the test table.
QStringList sampleStatement();
void setSampleWriter(data::UpdateSql &writer);
// A read-only grid filling the client area.
framework::grid::TDBGrid *addListGrid(QWidget *clientArea, data::DataSource *source);

// Plain edit boxes bound by hand: they show the record's values when the screen is shown
// and write their text into the record at the leave check.
struct SampleFields
{
    QLineEdit *edtNome = nullptr;
    QLineEdit *edtValor = nullptr;
    QPlainTextEdit *memObs = nullptr;
    QCheckBox *chkAtivo = nullptr;
    QComboBox *cmbTipo = nullptr;
    QTableView *grdItens = nullptr;
    QStandardItemModel *itens = nullptr;
    QPushButton *btnRecalcula = nullptr;

    void build(QWidget *clientArea);
    void load(data::Dataset *table);
    void bind(std::function<data::Dataset *()> table);
};

// A list over the test table with its grid.
template <class Base>
class SampleListOf : public Base
{
public:
    explicit SampleListOf(const QString &caption)
    {
        this->resize(640, 360);
        this->setWindowTitle(caption);
        this->MainTable.setSql(sampleStatement());
        setSampleWriter(this->UPD_MainTable);
        grdLista = addListGrid(this->ClientArea, this->DS_MainTable);
        this->Grid = grdLista;
    }
    framework::grid::TDBGrid *grdLista = nullptr;
};

// A record screen with the sample fields, showing the record's values when shown.
template <class Base>
class SampleRecordOf : public Base
{
public:
    explicit SampleRecordOf(const QString &caption)
    {
        this->resize(480, 380);
        this->setWindowTitle(caption);
        fields.build(this->ClientArea);
        fields.bind([this] { return this->MainTable; });
        this->FirstTabField = fields.edtNome;
    }
    SampleFields fields;

protected:
    void FormShow() override
    {
        fields.load(this->MainTable);
        Base::FormShow();
    }
};

struct SampleList : SampleListOf<framework::screens::TF_EntryGrid5>
{
    SampleList()
        : SampleListOf(QStringLiteral("Cadastro de Teste"))
    {
    }
};

struct SampleListXE : SampleListOf<framework::screens::TCF_EntryGridXE>
{
    SampleListXE()
        : SampleListOf(QStringLiteral("Cadastro de Teste XE"))
    {
    }
};

struct SampleRecord : SampleRecordOf<framework::screens::TF_DetailGrid5>
{
    SampleRecord()
        : SampleRecordOf(QStringLiteral("Detalhes do Teste"))
    {
    }
};

struct SampleRecordXE : SampleRecordOf<framework::screens::TCF_DetailGridXE>
{
    SampleRecordXE()
        : SampleRecordOf(QStringLiteral("Detalhes do Teste XE"))
    {
    }
};

} // namespace velta::test
