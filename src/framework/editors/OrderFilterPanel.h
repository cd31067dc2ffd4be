#pragma once
// The filter of the order screens: the company (a look-up on the screen's company list),
// the situation and the category, each behind its label. The items keep their values; only
// their captions follow the language:
//
//   situation  Abertas "A", Fechadas "F", Ambas "AB"  (three columns)
//   category   Com Contrato "C", Sem Contrato "S"      (two columns)
//
// The first situation and category are chosen. The groups are borderless; the panel is
// named "filterPanel". The screen keeps its own pointers to the controls and names them:
//
//   m_filter = new OrderFilterPanel(&DS_Empresa, OrderFilterPanel::Wrapping, ClientArea);
//   gpSituacao = m_filter->situacao();
//   gpSituacao->setObjectName(QStringLiteral("gpSituacao"));
//
// Wrapping: each label with its control is one part, 16 px apart; the parts that do not fit
// the width move to the next line, and the groups take no margins of their own.
// OneRow: everything on one line at its preferred width, 16 px between the parts, the free
// room at the right.

#include <QWidget>

class QLabel;

namespace velta::data {
class DataSource;
} // namespace velta::data

namespace velta::framework::editors {

class TDBLookupComboBox;
class TRadioGroup;

class OrderFilterPanel : public QWidget
{
    Q_OBJECT
public:
    enum Arrangement { Wrapping, OneRow };

    // companies: CODIGO_EMPRESA is the key, RAZAO_SOCIAL what the combo shows.
    OrderFilterPanel(data::DataSource *companies, Arrangement arrangement, QWidget *parent = nullptr);

    TDBLookupComboBox *company() const { return m_company; }
    TRadioGroup *situacao() const { return m_situacao; }
    TRadioGroup *categoria() const { return m_categoria; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void arrangeWrapping();
    void arrangeOneRow();
    void retranslateUi();

    QLabel *m_empresaLabel;
    QLabel *m_situacaoLabel;
    QLabel *m_categoriaLabel;
    TDBLookupComboBox *m_company;
    TRadioGroup *m_situacao;
    TRadioGroup *m_categoria;
};

} // namespace velta::framework::editors
