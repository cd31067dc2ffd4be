/*
 * Keeps the product lines of one export order as a cached dataset, checking and recalculating each
 * line as it is edited. The constructor hangs the rules on the dataset's events, so they run
 * whoever edits or posts: a new line gets its key and defaults, a changed price or quantity
 * recalculates the total, and a post goes through the checks and is then written. The order record
 * must be set before the lines are opened, because its key selects them. Label files travel apart
 * from the line's other columns, by statements of their own that need the line stored first.
 */
#include "screens/order_lines/ProdutosOrdem.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/Formats.h"
#include "framework/grid/LookupList.h"
#include "framework/report/WorkingFolder.h"
#include "framework/editors/TDBLookupField.h"
#include "screens/order_lines/ProdutosOrdemSql.h"

#include <QScopeGuard>

#include <cmath>
#include <stdexcept>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

namespace {

const QString IdItem = QStringLiteral("ID_ORDEM_VENDA_ITEM");
const QString IdOrdem = QStringLiteral("ID_ORDEM_VENDA");
const QString CodigoProduto = QStringLiteral("CODIGO_PRODUTO");
const QString DescProduto = QStringLiteral("DESC_PRODUTO");
const QString Quantidade = QStringLiteral("QUANTIDADE");
const QString ValorUnitario = QStringLiteral("VALOR_UNITARIO");
const QString ValorFob = QStringLiteral("VALOR_UNITARIO_FOB");
const QString ValorFrete = QStringLiteral("VALOR_FRETE");
const QString ValorTotal = QStringLiteral("VALOR_TOTAL");
const QString TipoUnidade = QStringLiteral("TIPO_UNIDADE");

QStringList lines(const char *statement)
{
    return QString::fromUtf8(statement).split(QLatin1Char('\n'));
}

// Blank text counts as unset, as null does, but 0 counts as set; callers for which 0 means "none"
// test that themselves.
bool isSet(const QVariant &v)
{
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

// The template's fields copied into a new line as they are.
const char *const TemplateFields[] = {
    "DESCRICAO_PRODUTO", "EMBALAGEM_PRIMARIA", "EMBALAGEM_SECUNDARIA", "ETIQUETA_INTERNA",
    "ETIQUETA_EXTERNA", "TESTEIRA", "SIF_DIPOA", "QUANTIDADE_PECAS", "TARA", "VALIDADE",
    "PADRAO_LIMPEZA", "PREVISAO_INICIO_PRODUCAO", "PESO_PADRAO", "PREVISAO_EMBARQUE",
};
// The groups copied only when the template's key is set (not 0), else cleared: the key first.
const std::initializer_list<const char *> TemplateGroups[] = {
    {"ID_FICHA_TECNICA", "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA"},
    {"LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA"},
    {"LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA"},
    {"ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA"},
    {"NOME_ARQUIVO_ETIQUETA", "ARQUIVO"},
};

} // namespace

ProdutosOrdem::ProdutosOrdem(data::Connection *connection, Ordem ordem)
    : Q_Produto(connection)
    , m_connection(connection)
    , m_ordem(std::move(ordem))
{
    m_update.insertSql = lines(sql::Upd_ProdutoInsert);
    m_update.modifySql = lines(sql::Upd_ProdutoModify);
    m_update.deleteSql = lines(sql::Upd_ProdutoDelete);
    Q_Produto.setSql(QString::fromUtf8(sql::Q_Produto));
    // With cached updates a post changes only the dataset; the database sees the change when
    // applyUpdates runs, either from writeAtOnce or from applyPending.
    Q_Produto.setCachedUpdates(true);
    Q_Produto.setUpdateObject(&m_update);
    for (const char *f : {"VALOR_FRETE", "VALOR_UNITARIO_FOB", "VALOR_UNITARIO", "VALOR_TOTAL"})
        Q_Produto.fieldDef(QString::fromLatin1(f)).displayFormat = QStringLiteral(",0.00000");
    for (const char *f : {"TARA", "PESO_PADRAO", "QUANTIDADE"})
        Q_Produto.fieldDef(QString::fromLatin1(f)).displayFormat = QStringLiteral(",0.000");
    Q_Produto.fieldDef(QStringLiteral("TOTAL_ADIANTAMENTO")).displayFormat = QStringLiteral(",0.00");

    // The values are calculated again whenever one of theirs changes (grid cell or dialog field).
    for (const QString &f : {Quantidade, ValorFob, ValorFrete, ValorUnitario})
        Q_Produto.fieldDef(f).onChange = [this](const data::Field &) {
            // On the FOB basis the calculation itself sets VALOR_UNITARIO, one of the watched
            // fields. The flag stops that change from starting the calculation again, and the
            // scope guard resets it even when a setValue throws.
            if (m_calculating)
                return;
            m_calculating = true;
            const auto done = qScopeGuard([this] { m_calculating = false; });
            CalculaTotalProdutoOrdem();
        };
    // Every line carries the advance percentage; an order without lines asks for it.
    Q_Produto.afterOpen = [this](data::Dataset &q) {
        // The query joins the payment form of the order, so every row holds the same percentage
        // and the current one will do. It is read only here: a payment form changed later counts
        // after the next open().
        m_percentualAdiantamento =
            q.isEmpty() ? m_connection->scalar(QString::fromUtf8(sql::Q_PercentualAdiantamento),
                                               {{QStringLiteral("id_ordem_venda"), q.param(QStringLiteral("id_ordem_venda"))}})
                        : q.field(QStringLiteral("PERCENTUAL_ADIANTAMENTO")).value();
    };
    Q_Produto.beforeInsert = [this](data::Dataset &) { beforeNewLine(); };
    Q_Produto.onNewRecord = [this](data::Dataset &line) { newLineDefaults(line); };
    Q_Produto.beforePost = [this](data::Dataset &line) { checkBeforePost(line); };
    Q_Produto.afterPost = [this](data::Dataset &line) { writeAtOnce(line); };
    DS_Produto = new data::DataSource(&Q_Produto);

    Q_LookupProduto = new framework::grid::LookupList(
        {{QStringLiteral("U"), tr("Unidade")}, {QStringLiteral("P"), tr("Peso")}});
}

ProdutosOrdem::~ProdutosOrdem()
{
    // DS_Produto points at Q_Produto, a member destroyed only after this body, so the pointer is
    // still valid while the data source is deleted.
    delete Q_LookupProduto;
    delete DS_Produto;
}

QString ProdutosOrdem::msgProdutoInvalido()
{
    return tr("Produto inválido ou não cadastrado.");
}

void ProdutosOrdem::open()
{
    Q_Produto.close();
    Q_Produto.setParam(QStringLiteral("id_ordem_venda"), m_ordem.record->field(IdOrdem).value());
    Q_Produto.open();
}

// Adds up the rows in memory instead of reading TOTAL_ADIANTAMENTO, which holds the sum as of the
// last query. Lines of 100 × 2.50 and 10 × 3.333 make 283.33; an advance of 30 % is 84.999,
// rounded to 85.00.
QVariant ProdutosOrdem::totalAdiantamento() const
{
    if (!Q_Produto.isActive() || !isSet(m_percentualAdiantamento))
        return {};
    const int quantidade = Q_Produto.findField(Quantidade).index();
    const int unitario = Q_Produto.findField(ValorUnitario).index();
    double total = 0;
    for (int row = 0; row < Q_Produto.rowCount(); ++row)
        total += Q_Produto.value(row, quantidade).toDouble() * Q_Produto.value(row, unitario).toDouble();
    const double adiantamento = total * m_percentualAdiantamento.toDouble() / 100;
    return std::round(adiantamento * 100) / 100;
}

void ProdutosOrdem::close()
{
    Q_Produto.close();
}

bool ProdutosOrdem::proformaLocked() const
{
    const data::Field proforma = m_ordem.record->findField(QStringLiteral("ID_PROFORMA"));
    return proforma.isValid() && !proforma.isNull() && proforma.asDouble() != 0;
}

bool ProdutosOrdem::hasParameters() const
{
    return m_ordem.hasParameters && m_ordem.hasParameters();
}

bool ProdutosOrdem::parameterIs(const QString &name, int value) const
{
    // Without the callback every parameter counts as not holding the value, so fobBasis() is then
    // false and the unit price stays as typed.
    return m_ordem.parameterIs && m_ordem.parameterIs(name, value);
}

bool ProdutosOrdem::fobBasis() const
{
    return parameterIs(QStringLiteral("UTILIZA_VALOR_BASE_FOB"), 1);
}

void ProdutosOrdem::beforeNewLine()
{
    // A line refers to a stored order: a new order is saved first.
    // A new order posted without its save (entering the tab posts it) is still a cached insert.
    const data::Dataset &order = *m_ordem.record;
    // Both tests are needed: the state shows an order still being typed, the update status one
    // already posted but only cached. In either case the database has no order row yet.
    const bool stored = order.state() != data::DatasetState::Insert && order.updateStatus() != data::UpdateStatus::Inserted;
    if (!stored && m_ordem.storeNewOrder)
        m_ordem.storeNewOrder();
}

void ProdutosOrdem::newLineDefaults(data::Dataset &line)
{
    // The key is drawn before the line is stored, so it is already known when the label file has
    // to be written to the stored line by its id.
    line.field(IdItem).setValue(data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_ordem_venda_item")));
    line.field(IdOrdem).setValue(m_ordem.record->field(IdOrdem).value());
    line.field(TipoUnidade).setValue(QStringLiteral("P"));
    // This column is computed by the query's CASE and is not refreshed by setting TIPO_UNIDADE, so
    // the text for "P" is set by hand.
    line.field(QStringLiteral("DESCRICAO_TIPO_UNIDADE")).setValue(tr("Peso"));
    for (const QString &f : {Quantidade, ValorUnitario, ValorFob, ValorFrete, ValorTotal})
        line.field(f).setValue(0);
    line.field(QStringLiteral("RESUMIDO")).setValue(0);
}

// With FOB 2.50, freight 0.30 and quantity 1000 on the FOB basis, the unit price becomes 2.80 and
// the total 2800. On that basis a unit price typed by hand is replaced by the sum; otherwise FOB
// and freight do not affect the total.
void ProdutosOrdem::CalculaTotalProdutoOrdem()
{
    if (!Q_Produto.isEditing())
        return;
    if (fobBasis())
        Q_Produto.field(ValorUnitario).setValue(Q_Produto.field(ValorFob).asDouble() + Q_Produto.field(ValorFrete).asDouble());
    Q_Produto.field(ValorTotal).setValue(Q_Produto.field(Quantidade).asDouble() * Q_Produto.field(ValorUnitario).asDouble());
}

void ProdutosOrdem::checkBeforePost(data::Dataset &line)
{
    // Only an edit of an existing line can fall below what was produced, so an inserted line skips
    // that check and the query is told not to sum the lots.
    const bool changedQuantity = line.state() == data::DatasetState::Edit
                                 && !data::sameValue(line.field(Quantidade).value(), line.field(Quantidade).oldValue());
    const QVariant codigo = line.field(CodigoProduto).value();
    const QVariant imagem = line.field(QStringLiteral("ID_IMAGEM_ETIQUETA")).value();
    const QString ficha = line.field(QStringLiteral("CODIGO_FICHA_TECNICA")).asString().trimmed();
    // The statement starts from a one-row select and left joins the rest, so row 0 exists even
    // when nothing matches; a null column then means "not found". An unset product code is sent as
    // null, matches no product and is refused in step 1.
    const data::QueryResult r = m_connection->exec(
        QString::fromUtf8(sql::Q_ChecaProduto),
        {{QStringLiteral("codigo_produto"), isSet(codigo) ? codigo : QVariant()},
         {QStringLiteral("id_imagem_etiqueta"), imagem},
         {QStringLiteral("codigo_ficha_tecnica"), ficha.isEmpty() ? QVariant() : QVariant(ficha)},
         {QStringLiteral("verifica_producao"), changedQuantity ? 1 : 0},
         {QStringLiteral("codigo_produto_gravado"), line.field(CodigoProduto).oldValue()},
         {QStringLiteral("id_ordem_venda"), line.field(IdOrdem).value()}});
    auto value = [&r](const char *column) { return r.value(0, QString::fromLatin1(column)); };

    // 1. The product of the code. A line without a product would be stored but never
    // listed again: it is refused.
    const QVariant sequencial = value("sequencial_produto");
    if (sequencial.isNull()) {
        Dialogs::warning(msgProdutoInvalido());
        throw Abort();
    }
    // The table stores this key, not the code; the code is only a joined column, so changing it
    // has no effect on the stored line until the key is set here.
    line.field(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(sequencial);
    // A code typed in the grid shows its product from now on.
    line.field(DescProduto).setValue(value("desc_produto"));
    // 2.
    line.field(ValorTotal).setValue(line.field(Quantidade).asDouble() * line.field(ValorUnitario).asDouble());
    // 3.
    if (isSet(imagem) && value("imagem_produto").toInt() == 0) {
        Dialogs::information(tr("Imagem não cadastrada ou não é do tipo produtos!"));
        throw Abort();
    }
    // 4.
    if (!ficha.isEmpty()) {
        if (value("id_ficha_tecnica").isNull()) {
            Dialogs::error(tr("Ficha técnica inexistente !"));
            throw Abort();
        }
        if (value("tipo_ficha_tecnica").toString() != QLatin1String("P")) {
            Dialogs::error(tr("A ficha técnica deve ser do tipo 'Produto Acabado' !"));
            throw Abort();
        }
        line.field(QStringLiteral("ID_FICHA_TECNICA")).setValue(value("id_ficha_tecnica"));
    } else {
        // An emptied sheet code must also drop the stored id, or the line would keep pointing at
        // the former sheet.
        line.field(QStringLiteral("ID_FICHA_TECNICA")).clear();
    }
    // 5.
    if (changedQuantity)
        checkProduction(line, value("peso_produzido").toDouble(), value("lotes_produzidos").toDouble());
}

void ProdutosOrdem::checkProduction(data::Dataset &line, double produzidoPeso, double produzidoLotes)
{
    const bool unidades = line.field(TipoUnidade).asString() == QLatin1String("U");
    // "U" lines are compared with the number of lots, other kinds with their weight. With 120.5
    // produced, a quantity of 120.5 passes and 100 is refused.
    const double produzido = unidades ? produzidoLotes : produzidoPeso;
    if (line.field(Quantidade).asDouble() >= produzido)
        return;
    Dialogs::warning(tr("Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a produzida(")
                     + languageLocale().toString(produzido, 'f', QLocale::FloatingPointShortest) + QLatin1Char(')'));
    // Unlike the other refusals, this one drops the edit before stopping the post, so the line
    // returns to its former quantity.
    line.cancel();
    throw Abort();
}

void ProdutosOrdem::writeAtOnce(data::Dataset &line)
{
    // Inside a save, the save writes the change with its own statements and commits it.
    if (m_connection->inTransaction())
        return;
    data::Transaction transaction(*m_connection);
    line.applyUpdates();
    transaction.commit();
    // Marked applied only after the commit; if the write or the commit throws, this is not reached
    // and the change stays pending.
    line.commitUpdates();
}

void ProdutosOrdem::excluiLinha()
{
    if (!Q_Produto.isActive() || Q_Produto.isEmpty())
        return;
    try {
        // Declared inside the try, so the transaction object is already gone when the handler
        // restores the line.
        data::Transaction transaction(*m_connection);
        Q_Produto.deleteRecord();
        Q_Produto.applyUpdates();
        transaction.commit();
        Q_Produto.commitUpdates();
    } catch (...) {
        // The line comes back: nothing was deleted.
        Q_Produto.cancelUpdates();
        throw;
    }
}

void ProdutosOrdem::applyPending()
{
    if (!Q_Produto.isActive())
        return;
    // The post runs the checks, which may throw and so stop the save. Its afterPost writes nothing
    // because the save's transaction is open; applyUpdates below does the writing.
    if (Q_Produto.isEditing())
        Q_Produto.post();
    Q_Produto.applyUpdates();
}

// Must wait until the caller's transaction has committed; marking the changes applied earlier
// would lose them from the cache if the commit failed.
void ProdutosOrdem::committed()
{
    if (Q_Produto.isActive())
        Q_Produto.commitUpdates();
}

bool ProdutosOrdem::pesquisaProduto()
{
    if (proformaLocked())
        return false;
    const QVariant codigo = framework::editors::TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaProduto));
    if (!isSet(codigo))
        return false;
    if (!Q_Produto.isEditing())
        Q_Produto.edit();
    // Only the code and description are set here; the product key follows in checkBeforePost when
    // the line is posted.
    Q_Produto.field(CodigoProduto).setValue(codigo);
    Q_Produto.field(DescProduto).setValue(data::BuscaValor(*m_connection, QStringLiteral("velta_ven.produto"),
                                                           QStringLiteral("descricao"), QStringLiteral("codigo_produto"),
                                                           codigo));
    return true;
}

// Expects the line to be in insert or edit state already, as it does not call edit() itself.
bool ProdutosOrdem::aplicaTemplateProduto(const QVariant &codigoProduto)
{
    const data::QueryResult t = m_connection->exec(QString::fromUtf8(sql::qryTemplateExp),
                                                   {{QStringLiteral("codigo_produto"), codigoProduto}});
    const bool found = t.rowCount() > 0;
    auto templateValue = [&](const char *field) {
        return found ? t.value(0, QString::fromLatin1(field).toLower()) : QVariant();
    };
    for (const char *f : TemplateFields)
        Q_Produto.field(QString::fromLatin1(f)).setValue(templateValue(f));
    for (const auto &group : TemplateGroups) {
        const QVariant key = templateValue(*group.begin());
        // A key of 0 means none: with ID_FICHA_TECNICA 0 the sheet's code and description are
        // cleared too. Without a label file name ARQUIVO is cleared as well, rather than taking
        // the query's '<nenhum>'.
        const bool copy = isSet(key) && key.toString() != QLatin1String("0");
        for (const char *f : group)
            Q_Produto.field(QString::fromLatin1(f)).setValue(copy ? templateValue(f) : QVariant());
    }
    // Only the file's name has been copied; its content needs gravaArquivoTemplate once the line
    // is stored.
    return isSet(Q_Produto.field(QStringLiteral("NOME_ARQUIVO_ETIQUETA")).value());
}

void ProdutosOrdem::gravaArquivoTemplate(const QVariant &idOrdemVendaItem, const QVariant &codigoProduto)
{
    const QVariant conteudo = m_connection->scalar(QString::fromUtf8(sql::Q_ArquivoTemplate),
                                                   {{QStringLiteral("codigo_produto"), codigoProduto}});
    // A null content turns into an empty byte array, which then replaces whatever file content the
    // line had.
    gravaArquivoEtiqueta(idOrdemVendaItem, conteudo.toByteArray());
}

void ProdutosOrdem::gravaArquivoEtiqueta(const QVariant &idOrdemVendaItem, const QByteArray &conteudo)
{
    data::Transaction transaction(*m_connection);
    // An UPDATE by line id: for a line not yet stored it matches no row and the content goes
    // nowhere.
    m_connection->exec(QString::fromUtf8(sql::Q_GravaArquivoEtiqueta),
                       {{QStringLiteral("ARQUIVO"), conteudo}, {IdItem, idOrdemVendaItem}});
    transaction.commit();
}

bool ProdutosOrdem::abreArquivo(const QString &nome, const QByteArray &conteudo)
{
    QString path;
    try {
        path = framework::report::writeFileForOpening(nome, conteudo);
    } catch (const std::runtime_error &e) {
        Dialogs::error(QString::fromStdString(e.what()));
        return false;
    }
    return Dialogs::openWithDesktop(path);
}

bool ProdutosOrdem::visualizaArquivoEtiqueta(const QVariant &idOrdemVendaItem)
{
    const data::QueryResult r = m_connection->exec(QString::fromUtf8(sql::Q_ArquivoEtiqueta),
                                                   {{QStringLiteral("id_ordem_venda_item"), idOrdemVendaItem}});
    if (r.rowCount() == 0)
        return false;
    // Columns are read by position: the statement must keep the file name first and the content
    // second, as Q_ArquivoImagem must for visualizaImagem.
    return abreArquivo(r.value(0, 0).toString(), r.value(0, 1).toByteArray());
}

bool ProdutosOrdem::visualizaImagem(const QVariant &idImagemEtiqueta)
{
    const data::QueryResult r = m_connection->exec(QString::fromUtf8(sql::Q_ArquivoImagem),
                                                   {{QStringLiteral("id_imagem_etiqueta"), idImagemEtiqueta}});
    if (r.rowCount() == 0)
        return false;
    return abreArquivo(r.value(0, 0).toString(), r.value(0, 1).toByteArray());
}

} // namespace velta::screens::order_lines
