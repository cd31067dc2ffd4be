#pragma once
// The container contents on conteudo_fixture.sql: order 100 and its containers as the
// container dialog holds them (a record screen over one container, the "Produtos" tab in its
// client area), the export parameters in a table the tests change, and what is stored read
// through a connection of its own.
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/screens/C_DetailGrid5.h"
#include "ScreenFixture.h"
#include "screens/order_lines/ConteudoContainer.h"
#include "screens/order_lines/ContainerProdutosTab.h"

#include <QHash>
#include <QVBoxLayout>

#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace velta::test {

inline const char *const ContainerSql = R"SQL(SELECT c.id_container, c.id_invoice, c.numero_container, c.tipo_estufagem,
       c.sequencial_nota_remessa, c.sequencial_pedido, c.usuario_liberacao_expedicao,
       (SELECT string_agg(ns.nota_saida::text, ', ') FROM velta_mat.nota_saida ns
         WHERE ns.sequencial_pedido = c.sequencial_pedido) AS numero_nota
  FROM velta_ven.container c
 WHERE c.id_container = :id_container::bigint)SQL";

// The container dialog as far as the tab needs it.
class ContainerDialog : public framework::screens::TF_DetailGrid5
{
public:
    explicit ContainerDialog(screens::order_lines::ConteudoContainer &conteudo)
    {
        tab = new screens::order_lines::ContainerProdutosTab(*this, conteudo, ClientArea);
        auto *layout = new QVBoxLayout(ClientArea);
        layout->addWidget(tab);
        resize(1100, 420);
    }
    ~ContainerDialog() override { delete tab; }

    screens::order_lines::ContainerProdutosTab *tab = nullptr;

protected:
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        tab->reabre();
    }
};

class ConteudoFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_CONTEUDO_FIXTURE);
        previousSink = framework::core::setErrorSink(
            [this](const framework::core::ErrorReport &report) { errors << report.message; });
        data::Connection &c = data::moduleConnection();
        Q_Ordem = std::make_unique<data::Dataset>(&c);
        Q_Ordem->setSql(QStringLiteral("SELECT id_ordem_venda, codigo_empresa FROM velta_ven.ordem_venda WHERE id_ordem_venda = 100"));
        Q_Ordem->open();
        Q_Container = std::make_unique<data::Dataset>(&c);
        Q_Container->setSql(QString::fromUtf8(ContainerSql));
        parametros = {{QStringLiteral("PERMITE_ALTERAR_VLR_CONTAINER"), 0},
                      {QStringLiteral("TIPO_TRANSFERENCIA"), QStringLiteral("I")},
                      {QStringLiteral("UTILIZA_VALOR_BASE_FOB"), 1},
                      {QStringLiteral("MASCARA_NUMERO_RE"), QStringLiteral("99/9999999-999 ")}};
        screens::order_lines::ConteudoContainer::Ordem ordem;
        ordem.record = Q_Ordem.get();
        ordem.parameter = [this](const QString &name) { return parametros.value(name); };
        ordem.container = Q_Container.get();
        ordem.totaisAlterados = [this] { ++totais; };
        conteudo = std::make_unique<screens::order_lines::ConteudoContainer>(&c, ordem);
    }
    void TearDown() override
    {
        if (lines().isActive() && lines().isEditing())
            lines().cancel();
        owner.reset();
        conteudo.reset();
        Q_Container.reset();
        Q_Ordem.reset();
        framework::core::setErrorSink(previousSink);
        ScreenFixture::TearDown();
    }

    // The container as the container dialog holds it, its lines open.
    void abre(int container)
    {
        Q_Container->close();
        Q_Container->setParam(QStringLiteral("id_container"), container);
        Q_Container->open();
        conteudo->open(container);
    }
    ContainerDialog &dialog()
    {
        if (!owner) {
            owner = std::make_unique<ContainerDialog>(*conteudo);
            owner->MainTable = Q_Container.get();
        }
        return *owner;
    }

    data::Dataset &lines() { return conteudo->Q_ContainerProduto; }
    QVariant row(const char *field) { return lines().field(QString::fromLatin1(field)).value(); }
    void set(const char *field, const QVariant &v) { lines().field(QString::fromLatin1(field)).setValue(v); }

    // Posts, the refusal's exception handled as the screens do (shown through the dialog
    // service, an Abort silent); true when the post went through.
    bool post()
    {
        bool ok = false;
        framework::core::guard(nullptr, [&] {
            lines().post();
            ok = true;
        });
        return ok;
    }

    // Stored text of a query's first value, through a connection of its own.
    std::string stored(const std::string &sql)
    {
        if (!observer)
            observer = db.connectSuperuser();
        return scalar(observer.get(), sql);
    }
    std::string storedLines(int container)
    {
        return stored("SELECT COALESCE(string_agg(concat_ws('|', COALESCE(id_container_produto::text, '-'), codigo_empresa,"
                      " sequencia_embarque, sequencial_produto, quantidade::float8, valor::float8), ';'"
                      " ORDER BY sequencial_produto, codigo_empresa), '') FROM velta_ven.container_produto WHERE id_container = "
                      + std::to_string(container));
    }

    std::unique_ptr<data::Dataset> Q_Ordem;
    std::unique_ptr<data::Dataset> Q_Container;
    QHash<QString, QVariant> parametros;
    std::unique_ptr<screens::order_lines::ConteudoContainer> conteudo;
    std::unique_ptr<ContainerDialog> owner;
    int totais = 0;
    QStringList errors;
    framework::core::ErrorSink previousSink;
    PgConnPtr observer;
};

} // namespace velta::test
