#include "RelatorioOrdensVenda.h"

#include "ReportBuilder.h"

#include <QCoreApplication>

namespace velta::screens::query {

namespace {
QString tr(const char *text) { return QCoreApplication::translate("RelatorioOrdensVenda", text); }
constexpr const char *Weight = "#,0.000;-#,0.000";
constexpr const char *Whole = "#,0;-#,0";
} // namespace

report::ReportLayout ppReport2Layout(const QByteArray &logo)
{
    using namespace report::build;
    report::ReportLayout r;
    r.name = QStringLiteral("ppReport2");
    r.title = tr("Relatório de Ordens de Venda");

    r.pageHeader = band(24, {
        label(tr("Relatório de Ordens de Venda"), {0, 2, 150, 7}).bold().size(13),
        label(tr("Empresa:"), {0, 12, 18, 5}).bold(),
        field(QStringLiteral("RAZAO_EMPRESA"), {18, 12, 130, 5}),
        picture(QStringLiteral("logo"), {150, 0, 40, 18}, logo),
        hline(21, 0, 190, 0.4),
    });

    r.body.cursor = QString::fromLatin1(RelatorioCursor);

    auto order = group(QStringLiteral("ID_ORDEM_VENDA"),
        band(36, {
            label(tr("Ordem Venda:"), {0, 1, 24, 5}).bold(),
            field(QStringLiteral("REFERENCIA"), {24, 1, 40, 5}),
            label(tr("Ref. Cliente:"), {70, 1, 24, 5}).bold(),
            field(QStringLiteral("REF_CLIENTE"), {94, 1, 96, 5}),
            label(tr("Descrição:"), {0, 7, 24, 5}).bold(),
            field(QStringLiteral("DESCRICAO"), {24, 7, 166, 5}),
            label(tr("País Destino:"), {0, 13, 24, 5}).bold(),
            field(QStringLiteral("PAIS_DESCRICAO"), {24, 13, 60, 5}),
            label(tr("Cliente:"), {90, 13, 16, 5}).bold(),
            field(QStringLiteral("RAZAO_SOCIAL"), {106, 13, 84, 5}),
            label(tr("Produto"), {0, 24, 22, 5}).bold(),
            label(tr("Descrição"), {22, 24, 90, 5}).bold(),
            label(tr("Kg Vendido"), {112, 24, 26, 5}).bold().right(),
            label(tr("Kg Produzido"), {138, 24, 26, 5}).bold().right(),
            label(tr("A Produzir"), {164, 24, 26, 5}).bold().right(),
            hline(30, 0, 190),
        }),
        band(9, {
            hline(1, 112, 190),
            label(tr("Total"), {0, 2, 14, 5}).bold(),
            field(QStringLiteral("REFERENCIA"), {14, 2, 60, 5}).bold(),
            sum(QStringLiteral("PROGRAMADO"), {112, 2, 26, 5}, QString::fromLatin1(Weight), QStringLiteral("ID_ORDEM_VENDA")).bold().right(),
            sum(QStringLiteral("PRODUZIDO"), {138, 2, 26, 5}, QString::fromLatin1(Weight), QStringLiteral("ID_ORDEM_VENDA")).bold().right(),
            sum(QStringLiteral("A_PRODUZIR"), {164, 2, 26, 5}, QString::fromLatin1(Weight), QStringLiteral("ID_ORDEM_VENDA")).bold().right(),
        }));
    order.onNewPage();

    auto product = group(QStringLiteral("CODIGO_PRODUTO"),
        band(6, {
            field(QStringLiteral("CODIGO_PRODUTO"), {0, 0.5, 22, 5}).bold(),
            field(QStringLiteral("DESCRICAO_PRODUTO"), {22, 0.5, 90, 5}).bold(),
            field(QStringLiteral("PROGRAMADO"), {112, 0.5, 26, 5}, QString::fromLatin1(Weight)).bold().right(),
            field(QStringLiteral("PRODUZIDO"), {138, 0.5, 26, 5}, QString::fromLatin1(Weight)).bold().right(),
            field(QStringLiteral("A_PRODUZIR"), {164, 0.5, 26, 5}, QString::fromLatin1(Weight)).bold().right(),
        }));
    product.keptTogether();
    r.body.groups = {order, product};

    // The production orders of the row's order and product.
    report::SubReport sub = subReport(QString::fromLatin1(SubOrdensProducao), QString::fromLatin1(RelOrdemProducaoCursor), 0, 8);
    sub.section.title = band(11, {
        label(tr("Ordens Produção"), {0, 0.5, 60, 4.5}).italic(),
        label(tr("Produzido"), {110, 0.5, 50, 4.5}).center(),
        label(tr("O.P."), {0, 5.5, 14, 4.5}).bold(),
        label(tr("Descrição"), {14, 5.5, 56, 4.5}).bold(),
        label(tr("Data Produção"), {70, 5.5, 20, 4.5}).bold(),
        label(tr("Data Etiqueta"), {90, 5.5, 20, 4.5}).bold(),
        label(tr("Cx"), {110, 5.5, 14, 4.5}).bold().right(),
        label(tr("Pç"), {124, 5.5, 14, 4.5}).bold().right(),
        label(tr("Kg"), {138, 5.5, 22, 4.5}).bold().right(),
        label(tr("Situação"), {162, 5.5, 20, 4.5}).bold(),
    });
    auto op = group(QStringLiteral("ID_TABELA_PCP"));
    op.keptTogether();
    sub.section.groups = {op};
    sub.section.detail = band(4.5, {
        field(QStringLiteral("ID_TABELA_PCP"), {0, 0, 14, 4.5}),
        field(QStringLiteral("DESCRICAO"), {14, 0, 56, 4.5}),
        field(QStringLiteral("DATA_PRODUCAO"), {70, 0, 20, 4.5}),
        field(QStringLiteral("DATA_ETIQUETA"), {90, 0, 20, 4.5}),
        field(QStringLiteral("QUANTIDADE_PRODUZIDA_U"), {110, 0, 14, 4.5}, QString::fromLatin1(Whole)).right(),
        field(QStringLiteral("QUANTIDADE_PRODUZIDA_PC"), {124, 0, 14, 4.5}, QString::fromLatin1(Whole)).right(),
        field(QStringLiteral("PRODUZIDO"), {138, 0, 22, 4.5}, QString::fromLatin1(Weight)).right(),
        field(QStringLiteral("DESCRICAO_SITUACAO"), {162, 0, 20, 4.5}),
    });
    r.body.detail = band(0).with(sub);
    return r;
}

} // namespace velta::screens::query
