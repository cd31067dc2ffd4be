#pragma once
// A form of the search dialog configured through a record instead of arguments, that can
// return several rows: with utilizaMultiplasSelecao the grid gets a check-box column SEL
// and Open returns the result column of every row marked there; otherwise the row picked.
// When the statement has an active-flag column (nomeCampoAtivo, or a column ATIVO) two
// check boxes show or hide the active and the inactive rows.

#include "framework/search/C_PesquisaGlobal5.h"

#include <QVariantList>

class QCheckBox;

namespace velta::framework::search {
struct TParametrosPesquisa
{
    QString Sql;
    int ResultField = 1;
    int DefaultField = 1;
    int DefaultOperator = 3;
    pgStyle Style = pgWordSearch;
    QString nomeCampoAtivo;
    bool utilizaMultiplasSelecao = false;
    // Values bound to the statement's ":name" placeholders.
    velta::data::Params Parametros;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QCheckBox *CheckAtivos = nullptr;
    QCheckBox *CheckInativos = nullptr;

    // The result values of the rows chosen; empty on Cancel.
    QVariantList Open();

    static QString selectionField() { return QStringLiteral("SEL"); }
    // Whether a value of the active-flag column means active (1, "S", "T", true...).
    static bool isActiveValue(const QVariant &value);

protected:
    QStringList wrappedStatement(const QString &SQL) const override;
    bool isListedColumn(const QString &name) const override;
    void QueryAfterOpen() override;
    void retranslateUi() override;

private:
    bool multipleSelection() const { return parametrosPesquisa.utilizaMultiplasSelecao; }
    void applyActiveRows();

    int m_activeField = -1;
    velta::data::UpdateSql m_localRows;
};

extern SharedDialog<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
} // namespace velta::framework::search
