/*
 * Builds a company combo and two radio groups, places them with their labels in one of two
 * layouts, and sets the texts last. The radio items are created with their values but without
 * captions; retranslateUi() fills the captions in by position, at construction and again on a
 * change of language. The order of the values in the constructor and of the captions there must
 * therefore agree.
 */
#include "framework/editors/OrderFilterPanel.h"

#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/editors/WrapLayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace velta::framework::editors {

namespace {
constexpr int PartSpacing = 16;
constexpr int CompanyMinimumWidth = 320;

TRadioGroup *borderlessGroup(const QStringList &values, int columns, QWidget *parent)
{
    auto *group = new TRadioGroup(QString(), parent);
    for (const QString &value : values)
        group->addItem(QString(), value);
    group->setColumns(columns);
    group->setBorderless(true);
    // The screen thus starts with "A" and "C" chosen, the first value of each group.
    group->setItemIndex(0);
    return group;
}
} // namespace

OrderFilterPanel::OrderFilterPanel(data::DataSource *companies, Arrangement arrangement, QWidget *parent)
    : QWidget(parent)
    , m_empresaLabel(new QLabel(this))
    , m_situacaoLabel(new QLabel(this))
    , m_categoriaLabel(new QLabel(this))
    , m_company(new TDBLookupComboBox(companies, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), this))
    , m_situacao(borderlessGroup({QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("AB")}, 3, this))
    , m_categoria(borderlessGroup({QStringLiteral("C"), QStringLiteral("S")}, 2, this))
{
    setObjectName(QStringLiteral("filterPanel"));
    m_company->setMinimumWidth(CompanyMinimumWidth);
    m_empresaLabel->setBuddy(m_company);
    if (arrangement == Wrapping)
        arrangeWrapping();
    else
        arrangeOneRow();
    // Must follow the creation of the controls. It gives the labels and radio buttons their first
    // texts; they are empty up to here.
    retranslateUi();
}

void OrderFilterPanel::arrangeWrapping()
{
    // The borderless groups need no room for a frame or title.
    m_situacao->layout()->setContentsMargins(0, 0, 0, 0);
    m_categoria->layout()->setContentsMargins(0, 0, 0, 0);
    auto *parts = new WrapLayout(this, PartSpacing);
    const std::pair<QLabel *, QWidget *> pairs[] = {
        {m_empresaLabel, m_company}, {m_situacaoLabel, m_situacao}, {m_categoriaLabel, m_categoria}};
    for (const auto &[label, control] : pairs) {
        // Label and control share one widget, so the wrapping layout moves them as a unit and a
        // label is not left at the end of a line without its control. Adding them to the row makes
        // them children of this part instead of the panel; the member pointers stay valid.
        auto *part = new QWidget(this);
        auto *row = new QHBoxLayout(part);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(label);
        row->addWidget(control);
        parts->addWidget(part);
    }
}

void OrderFilterPanel::arrangeOneRow()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_empresaLabel);
    row->addWidget(m_company);
    row->addSpacing(PartSpacing);
    row->addWidget(m_situacaoLabel);
    row->addWidget(m_situacao);
    row->addSpacing(PartSpacing);
    row->addWidget(m_categoriaLabel);
    row->addWidget(m_categoria);
    // Takes up the free width, which the layout would otherwise spread over the labels and
    // controls.
    row->addStretch(1);
}

void OrderFilterPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void OrderFilterPanel::retranslateUi()
{
    m_empresaLabel->setText(tr("Empresa"));
    m_situacaoLabel->setText(tr("Situação"));
    m_categoriaLabel->setText(tr("Categoria"));
    // Matched by index with the values "A", "F" and "AB". at() needs an index inside the list, so
    // a further value in the constructor needs a further caption here.
    const QStringList situacoes{tr("Abertas"), tr("Fechadas"), tr("Ambas")};
    for (int i = 0; i < m_situacao->count(); ++i)
        m_situacao->button(i)->setText(situacoes.at(i));
    // In the order of the values "C" and "S".
    const QStringList categorias{tr("Com Contrato"), tr("Sem Contrato")};
    for (int i = 0; i < m_categoria->count(); ++i)
        m_categoria->button(i)->setText(categorias.at(i));
}

} // namespace velta::framework::editors
