/*
 * Runs the caller's own statement with a LIKE pattern taken from the search box, then lets any
 * column of the picked row be read after the dialog has closed. Open prepares the bar and shows
 * the dialog, FormShow and the search button both go through B_LocalizaClick, and the accepted row
 * is copied into m_results for GetResults. A title click rewrites the text held in Query, so later
 * searches keep the chosen order and only change the parameter.
 */
#include "framework/search/TF_PesquisaGlobal.h"

#include "framework/core/DialogService.h"
#include "framework/core/WaitCursor.h"
#include "framework/grid/TDBGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::framework::search {
SharedDialog<TF_PesquisaGlobal> F_PesquisaGlobal;
} // namespace velta::framework::search

namespace velta::framework::search {

QString reversibleOrderStatement(const QString &statement, const QString &quotedColumn)
{
    // Both keywords are found at their first occurrence, in any case, and the text is cut at the
    // earlier one. With "select a from t where x = 1 order by a" the condition kept is "x = 1" and
    // the old order is dropped.
    const qsizetype where = statement.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype order = statement.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    qsizetype cut = statement.size();
    if (where >= 0)
        cut = where;
    if (order >= 0 && order < cut)
        cut = order;
    QString result = statement.left(cut);
    if (where >= 0) {
        const qsizetype from = where + 5;
        const qsizetype to = order > where ? order : statement.size();
        const QString condition = statement.mid(from, to - from).trimmed();
        if (!condition.isEmpty())
            result += QStringLiteral(" where ") + condition;
    }
    const QString ascending = quotedColumn + QStringLiteral(" ASC /* ORDER ASC */");
    // The comment inside the order text is the memory between clicks: finding the exact ascending
    // text gives DESC, and since the DESC text does not contain it, the next click gives ASC
    // again. Another column starts at ASC.
    if (statement.contains(ascending))
        result += QStringLiteral(" order by ") + quotedColumn + QStringLiteral(" DESC /* ORDER DESC */");
    else
        result += QStringLiteral(" order by ") + ascending;
    return result;
}

} // namespace velta::framework::search

namespace velta::framework::search {
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : TF_PesquisaGlobal5(olderVariant(standardVariant().operators), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    // No column or operator to choose: the statement says where the value goes.
    ComboBox1->hide();
    ComboBox2->hide();
    RadioMaiuscula->hide();
    RadioMinuscula->hide();
    RadioIdentico->hide();
    // Qt makes radio buttons of one parent exclusive, so checking one of these clears the others.
    RadioConteudo = new QRadioButton(Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    m_barLayout->addWidget(RadioConteudo);
    m_barLayout->addWidget(RadioIniciado);
    m_barLayout->addWidget(RadioFinalizado);
    // Virtual calls made by the base constructor cannot reach this override, so the captions are
    // set here, once the three buttons exist.
    TF_PesquisaGlobal::retranslateUi();
}

void TF_PesquisaGlobal::retranslateUi()
{
    TF_PesquisaGlobal5::retranslateUi();
    RadioConteudo->setText(tr("Conteúdo"));
    RadioConteudo->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioIniciado->setText(tr("Iniciado por"));
    RadioFinalizado->setText(tr("Finalizado por"));
}

QVariant TF_PesquisaGlobal::Open()
{
    attachConnection();
    // Cleared first, because the dialog object is reused and a cancelled Open must not return the
    // previous row.
    m_results.clear();
    setSearchBarShown(WordSearch);
    Tag = WordSearch ? 1 : 0;
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
    const bool accepted = exec() == QDialog::Accepted;
    // The values are copied before Query closes; without a current row the list stays empty and
    // Open returns a null value.
    if (accepted && Query.isActive() && Query.recNo() >= 0)
        for (int i = 0; i < Query.fieldCount(); ++i)
            m_results.append(Query.field(i).value());
    Query.close();
    return GetResults(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // Index 1 reads position 0; 0 or an index past the last column gives a null value.
    return index >= 1 && index <= m_results.size() ? m_results.at(index - 1) : QVariant();
}

void TF_PesquisaGlobal::B_LocalizaClick()
{
    const velta::framework::core::WaitCursor wait;
    // Typing " ana " gives "%ANA%", "ANA%" or "%ANA" by the mode. Only the value is upper-cased
    // here, so a case-sensitive statement has to upper-case its column itself.
    const QString value = Word_Search->text().trimmed().toUpper();
    QString pattern = u'%' + value + u'%';
    if (RadioIniciado->isChecked())
        pattern = value + u'%';
    else if (RadioFinalizado->isChecked())
        pattern = u'%' + value;
    Query.close();
    Query.setParam(wordSearchParameter(), pattern);
    Query.open();
}

void TF_PesquisaGlobal::FormShow()
{
    TF_PesquisaGlobal5::FormShow();
    B_LocalizaClick();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const QString &fieldName)
{
    const velta::framework::core::WaitCursor wait;
    // Kept so that the catch block can restore it. An unknown column name throws before the try,
    // while Query still has its old statement.
    const QStringList previous = Query.sql();
    const QString ordered = velta::framework::search::reversibleOrderStatement(
        previous.join(u'\n'), velta::framework::search::quotedColumn(m_columns.find(fieldName)));
    try {
        Query.setSql(ordered); // parameter values stay with the query
        Query.open();
    } catch (const std::exception &) {
        velta::framework::core::Dialogs::error(tr("Erro no filtro!"));
        Query.setSql(previous);
        Query.open();
    }
}
} // namespace velta::framework::search
