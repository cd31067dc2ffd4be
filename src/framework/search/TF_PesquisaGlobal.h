#pragma once
// The oldest form of the search dialog, kept for callers written against it. The caller
// writes into Query a statement with the parameter :WordSearch, sets ResultField and
// WordSearch (whether the search box is shown) and calls Open(). The search box fills
// :WordSearch by the mode buttons ("Conteúdo" %value%, "Iniciado por" value%, "Finalizado
// por" %value, the value trimmed and upper-cased) and the query runs again on show and on
// "&Pesquisar". On OK every column of the row is kept for GetResults().
//
// A title click orders by the column, ascending, or descending when the query is already
// in that ascending order (reversibleOrderStatement); a failed reopen shows "Erro no
// filtro!" and goes back to the previous statement.

#include "framework/search/C_PesquisaGlobal5.h"

class QRadioButton;

namespace velta::framework::search {
class TF_PesquisaGlobal : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    // 1-based position of the column Open returns.
    int ResultField = 1;
    // Shows the search box.
    bool WordSearch = true;

    QRadioButton *RadioConteudo = nullptr;
    QRadioButton *RadioIniciado = nullptr;
    QRadioButton *RadioFinalizado = nullptr;

    // Shows the rows of Query; the value of column ResultField of the row picked, or Null.
    QVariant Open();
    // Column `index` (1-based) of the row picked by the last Open; Null when there is none.
    QVariant GetResults(int index) const;

    static QString wordSearchParameter() { return QStringLiteral("WordSearch"); }

protected:
    void B_LocalizaClick() override;
    void DBGrid1TitleClick(const QString &fieldName) override;
    void FormShow() override;
    void retranslateUi() override;

private:
    QVariantList m_results;
};
} // namespace velta::framework::search

namespace velta::framework::search {

// The statement ordered by the column (already quoted): the text before the first "where"
// or "order by" (any case), " where " and the condition that stood between them when there
// was one, then " order by <column> ASC /* ORDER ASC */", or DESC when exactly that
// ascending order was there.
QString reversibleOrderStatement(const QString &statement, const QString &quotedColumn);

} // namespace velta::framework::search

namespace velta::framework::search {
extern SharedDialog<TF_PesquisaGlobal> F_PesquisaGlobal;
} // namespace velta::framework::search
