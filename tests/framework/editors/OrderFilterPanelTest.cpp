// The order screens' filter panel: its choices and their values, its texts in every
// language, and its two arrangements.

#include "GridTestSupport.h"

#include "framework/editors/OrderFilterPanel.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TRadioGroup.h"
#include "translations/Language.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

using namespace velta::framework::editors;

using namespace velta::data;

namespace {

class OrderFilterPanelTest : public velta::test::GridDbTest
{
public:
    void SetUp() override
    {
        GridDbTest::SetUp();
        sql("CREATE TABLE empresa (codigo_empresa numeric(4) PRIMARY KEY, razao_social text)");
        sql("INSERT INTO empresa VALUES (1, '(01) Frigorífico Teste S.A.'), (2, '(02) Filial Sul Ltda.')");
        companies.setSql(QStringLiteral("SELECT codigo_empresa, razao_social FROM empresa ORDER BY 1"));
        companies.open();
    }

    void TearDown() override
    {
        velta::selectLanguage(1);
        GridDbTest::TearDown();
    }

    // The texts of the labels, then of the situation and the category buttons.
    static QStringList texts(const OrderFilterPanel &panel)
    {
        QStringList out;
        for (const QLabel *label : panel.findChildren<QLabel *>())
            out << label->text();
        for (const TRadioGroup *group : {panel.situacao(), panel.categoria()})
            for (int i = 0; i < group->count(); ++i)
                out << group->button(i)->text();
        return out;
    }

    Dataset companies{&conn};
    DataSource companiesSource{&companies};
};

// Catches a panel whose items carry other values than the statements of both screens
// expect, or that starts with no item chosen (the first listing then finds nothing).
TEST_F(OrderFilterPanelTest, ChoicesCarryTheValuesTheScreensQueryBy)
{
    for (const auto arrangement : {OrderFilterPanel::Wrapping, OrderFilterPanel::OneRow}) {
        OrderFilterPanel panel(&companiesSource, arrangement);
        EXPECT_EQ(panel.objectName(), QStringLiteral("filterPanel"));
        const struct { TRadioGroup *group; QStringList values; } groups[] = {
            {panel.situacao(), {"A", "F", "AB"}}, {panel.categoria(), {"C", "S"}}};
        for (const auto &[group, values] : groups) {
            QStringList shown;
            for (int i = 0; i < group->count(); ++i)
                shown << group->itemValue(i);
            EXPECT_EQ(shown, values) << arrangement;
            EXPECT_EQ(group->itemIndex(), 0) << arrangement;
            EXPECT_EQ(group->value(), values.first()) << arrangement;
        }
        EXPECT_EQ(panel.company()->count(), 2) << arrangement;
        panel.company()->setKeyValue(2.0);
        EXPECT_EQ(panel.company()->currentText(), QStringLiteral("(02) Filial Sul Ltda.")) << arrangement;
    }
}

// Catches labels and buttons that stay in the language the panel was built in when the
// user switches: the screens no longer set these texts themselves.
TEST_F(OrderFilterPanelTest, TextsFollowTheLanguage)
{
    QWidget window;
    auto *panel = new OrderFilterPanel(&companiesSource, OrderFilterPanel::OneRow, &window);
    const struct { int language; QStringList texts; } cases[] = {
        {3, {"Company", "Status", "Category", "Open", "Closed", "Both", "With Contract", "Without Contract"}},
        {2, {"Empresa", "Situación", "Categoría", "Abiertas", "Cerradas", "Ambas", "Con Contrato", "Sin Contrato"}},
        {1, {"Empresa", "Situação", "Categoria", "Abertas", "Fechadas", "Ambas", "Com Contrato", "Sem Contrato"}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(velta::selectLanguage(c.language));
        QApplication::processEvents(); // the windows hear of the change through posted events
        EXPECT_EQ(texts(*panel), c.texts) << "language " << c.language;
    }
    // Built while a language is chosen, the panel speaks it at once.
    ASSERT_TRUE(velta::selectLanguage(3));
    OrderFilterPanel late(&companiesSource, OrderFilterPanel::Wrapping);
    EXPECT_EQ(texts(late).first(), QStringLiteral("Company"));
}

// Catches the arrangements mixed up: the wrapping panel moves the parts that do not fit
// onto a second line (and keeps them on one when they fit); the one-row panel keeps every
// part on its line, at its full width, from the left edge, however narrow.
TEST_F(OrderFilterPanelTest, ArrangementsPlaceThePartsAsAsked)
{
    const struct { OrderFilterPanel::Arrangement arrangement; int width; bool oneLine; } cases[] = {
        {OrderFilterPanel::Wrapping, 1400, true},
        {OrderFilterPanel::Wrapping, 500, false},
        {OrderFilterPanel::OneRow, 1400, true},
        {OrderFilterPanel::OneRow, 500, true},
    };
    for (const auto &c : cases) {
        OrderFilterPanel panel(&companiesSource, c.arrangement);
        panel.resize(c.width, panel.heightForWidth(c.width) > 0 ? panel.heightForWidth(c.width) : panel.sizeHint().height());
        panel.show();
        QApplication::processEvents();
        QList<QRect> areas;
        for (QWidget *w : std::initializer_list<QWidget *>{panel.company(), panel.situacao(), panel.categoria()}) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << c.arrangement << " at " << c.width;
            areas << QRect(w->mapTo(&panel, QPoint(0, 0)), w->size());
        }
        // On one line every part shares some height with the company's (the one row centres
        // parts of different heights).
        const auto besideCompany = [&areas](const QRect &r) {
            return r.top() <= areas[0].bottom() && r.bottom() >= areas[0].top();
        };
        const bool oneLine = besideCompany(areas[1]) && besideCompany(areas[2]);
        EXPECT_EQ(oneLine, c.oneLine) << c.arrangement << " at " << c.width;
        EXPECT_EQ(panel.findChild<QLabel *>()->mapTo(&panel, QPoint(0, 0)).x(), 0) << c.arrangement;
    }
}

} // namespace
