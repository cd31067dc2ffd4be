/*
 * Keeps three lists of side records for one container in cached datasets and writes each post or
 * delete to the database at once. The constructor ties every dataset to its own statements and
 * hooks afterPost and afterDelete to gravaImediatamente, so the other methods only edit rows. The
 * open calls store the container id in m_container, which the calls that add, link, search and
 * remove reuse; a list must therefore be opened before rows are added to it. That id is shared by
 * the three lists and is the one of the last open call.
 */
#include "screens/order_lines/ContainerAnexos.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/order_lines/ContainerAnexosSql.h"
#include "screens/order_lines/Valores.h"

using namespace velta::framework::core;

namespace velta::screens::order_lines {

namespace {

// With cached updates on, a post stays in memory until applyUpdates sends it through the insert,
// modify or delete statement held by update. The dataset keeps a pointer to update.
void setUp(data::Dataset &dataset, data::UpdateSql &update, const char *query, const char *insert, const char *modify,
           const char *remove)
{
    update.insertSql = linhas(insert);
    update.modifySql = linhas(modify);
    update.deleteSql = linhas(remove);
    dataset.setSql(QString::fromUtf8(query));
    dataset.setCachedUpdates(true);
    dataset.setUpdateObject(&update);
}

// Closing before setting the parameter makes open run the query again, so the rows come fresh from
// the database even when the container is the same.
void reopen(data::Dataset &dataset, const QVariant &idContainer)
{
    dataset.close();
    dataset.setParam(QStringLiteral("id_container"), idContainer);
    dataset.open();
}

} // namespace

void gravaImediatamente(data::Connection &connection, data::Dataset &dataset)
{
    // Inside a save, the save writes the change with its own statements and commits it.
    if (connection.inTransaction())
        return;
    try {
        // The order matters: the statements run, the database commits, and only then is the change
        // cleared from the dataset's cache. A failure in either of the first two steps skips
        // commitUpdates.
        data::Transaction transaction(connection);
        dataset.applyUpdates();
        transaction.commit();
        dataset.commitUpdates();
    } catch (...) {
        // The user's values stay, being edited again.
        if (dataset.isActive() && !dataset.isEditing() && !dataset.isEmpty()
            && dataset.updateStatus() != data::UpdateStatus::Deleted)
            dataset.edit();
        // Rethrown so that the caller learns of the failure; exclui depends on this to drop a
        // delete that could not be written.
        throw;
    }
}

ContainerAnexos::ContainerAnexos(data::Connection *connection)
    : Q_Certificado(connection)
    , Q_Shiping(connection)
    , Q_ExportIndireta(connection)
    , m_connection(connection)
{
    setUp(Q_Certificado, m_updCertificado, sql::Q_Certificado, sql::Upd_CertificadoInsert, sql::Upd_CertificadoModify,
          sql::Upd_CertificadoDelete);
    setUp(Q_Shiping, m_updShiping, sql::Q_Shiping, sql::Upd_ShipingInsert, sql::Upd_ShipingModify, sql::Upd_ShipingDelete);
    setUp(Q_ExportIndireta, m_updExportIndireta, sql::Q_ExportIndireta, sql::Upd_ExportIndiretaInsert,
          sql::Upd_ExportIndiretaModify, sql::Upd_ExportIndiretaDelete);
    // The hooks capture this, which ties them to the address of this object.
    for (data::Dataset *d : {&Q_Certificado, &Q_Shiping, &Q_ExportIndireta}) {
        d->afterPost = [this](data::Dataset &row) { gravaImediatamente(*m_connection, row); };
        d->afterDelete = [this](data::Dataset &row) { gravaImediatamente(*m_connection, row); };
    }
    // A mark made only of spaces counts as empty. Abort leaves the post before anything is
    // written, after the message has told the user why.
    Q_Shiping.beforePost = [](data::Dataset &row) {
        if (row.field(QStringLiteral("SHIPING_MARK")).asString().trimmed().isEmpty()) {
            Dialogs::error(msgShipingVazio());
            throw Abort();
        }
    };
    DS_Certificado = new data::DataSource(&Q_Certificado);
    DS_Shiping = new data::DataSource(&Q_Shiping);
    DS_ExportIndireta = new data::DataSource(&Q_ExportIndireta);
}

ContainerAnexos::~ContainerAnexos()
{
    // Deleted in the destructor body, so each goes before the member dataset it points to is
    // destroyed.
    delete DS_Certificado;
    delete DS_Shiping;
    delete DS_ExportIndireta;
}

QString ContainerAnexos::msgShipingVazio()
{
    return tr("Informe o Shiping! ");
}

void ContainerAnexos::abreCertificados(const QVariant &idContainer, const QString &mascara)
{
    m_container = idContainer;
    reopen(Q_Certificado, idContainer);
    Q_Certificado.fieldDef(QStringLiteral("NUMERO")).editMask = mascara;
}

void ContainerAnexos::abreShiping(const QVariant &idContainer)
{
    m_container = idContainer;
    reopen(Q_Shiping, idContainer);
}

void ContainerAnexos::abreExportIndireta(const QVariant &idContainer)
{
    m_container = idContainer;
    reopen(Q_ExportIndireta, idContainer);
}

void ContainerAnexos::fecha()
{
    for (data::Dataset *d : {&Q_Certificado, &Q_Shiping, &Q_ExportIndireta})
        d->close();
}

void ContainerAnexos::novoCertificado()
{
    Q_Certificado.append();
    Q_Certificado.field(QStringLiteral("ID_CONTAINER_CERTIFICADO"))
        .setValue(data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_container_certificado")));
    Q_Certificado.field(QStringLiteral("ID_CONTAINER")).setValue(m_container);
    Q_Certificado.field(QStringLiteral("TIPO")).setValue(QStringLiteral("SA"));
    // Set by hand because the query works this text out only for rows it reads; the insert
    // statement does not store it.
    Q_Certificado.field(QStringLiteral("DESCRICAO_TIPO")).setValue(QStringLiteral("Sanitário"));
}

void ContainerAnexos::novoShiping()
{
    Q_Shiping.append();
    Q_Shiping.field(QStringLiteral("ID_CONTAINER_SHIPING"))
        .setValue(data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_container_shiping")));
    Q_Shiping.field(QStringLiteral("ID_CONTAINER")).setValue(m_container);
}

// The post fires afterPost, which writes the link. The new row has only its keys, so the reopening
// is what brings in the note's series, number and date from the joined table.
void ContainerAnexos::vinculaNota(const QVariant &sequencialNotaEntrada)
{
    Q_ExportIndireta.append();
    Q_ExportIndireta.field(QStringLiteral("ID_CONTAINER_EXPORT_INDIRETA"))
        .setValue(data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_container_export_indireta")));
    Q_ExportIndireta.field(QStringLiteral("ID_CONTAINER")).setValue(m_container);
    Q_ExportIndireta.field(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencialNotaEntrada);
    Q_ExportIndireta.post();
    reopen(Q_ExportIndireta, m_container);
}

// The statement goes straight to the connection and not through the dataset, which would go on
// showing the removed rows without the reopening.
void ContainerAnexos::removeNotas()
{
    {
        data::Transaction transaction(*m_connection);
        m_connection->exec(QString::fromUtf8(sql::Del_ExportIndiretaContainer), {{QStringLiteral("id_container"), m_container}});
        transaction.commit();
    }
    reopen(Q_ExportIndireta, m_container);
}

// The query leaves out notes already linked to m_container, so the same note is not offered twice.
QVariant ContainerAnexos::pesquisaNota(const QVariant &codigoFornecedor) const
{
    return framework::search::F_PesquisaGlobal5->Open(
        QString::fromUtf8(sql::S_NotaEntrada), 5, 3, 3, framework::search::pgWordSearch, QString(),
        {{QStringLiteral("codigo_fornecedor"), codigoFornecedor}, {QStringLiteral("id_container"), m_container}});
}

void ContainerAnexos::exclui(data::Dataset &dataset)
{
    if (!dataset.isActive() || dataset.isEmpty())
        return;
    try {
        dataset.deleteRecord();
    } catch (...) {
        // The failed delete would otherwise stay pending in the cache and be sent again with the
        // next write.
        dataset.cancelUpdates();
        throw;
    }
}

} // namespace velta::screens::order_lines
