#pragma once
// The side records of one container, each a small dataset written at once after every post
// or delete (in a transaction of its own, or inside the save running on the connection):
// sanitary certificates (type "SA" only, the number masked by the company's parameter),
// shipping marks (never empty) and the entry notes of an indirect export (added from the
// supplier's notes, all removed at once when the export stops being indirect).

#include "data/Dataset.h"

#include <QCoreApplication>
#include <QVariant>

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data

namespace velta::screens::order_lines {

// Writes a dataset's pending change at once: in a transaction of its own, or left to the save
// that runs on the connection. A failed write keeps the values, the row being edited again.
void gravaImediatamente(velta::data::Connection &connection, velta::data::Dataset &dataset);

class ContainerAnexos
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::ContainerAnexos)
public:
    explicit ContainerAnexos(velta::data::Connection *connection);
    ~ContainerAnexos();
    ContainerAnexos(const ContainerAnexos &) = delete;
    ContainerAnexos &operator=(const ContainerAnexos &) = delete;

    velta::data::Dataset Q_Certificado;
    velta::data::Dataset Q_Shiping;
    velta::data::Dataset Q_ExportIndireta;
    velta::data::DataSource *DS_Certificado = nullptr;
    velta::data::DataSource *DS_Shiping = nullptr;
    velta::data::DataSource *DS_ExportIndireta = nullptr;

    // Opens each list for the container (closing it first); closes them all.
    void abreCertificados(const QVariant &idContainer, const QString &mascara);
    void abreShiping(const QVariant &idContainer);
    void abreExportIndireta(const QVariant &idContainer);
    void fecha();

    // A new certificate or mark of the container (the row inserted, left being edited).
    void novoCertificado();
    void novoShiping();
    // Links an entry note to the container, written at once, and reopens the list.
    void vinculaNota(const QVariant &sequencialNotaEntrada);
    // Every entry note of the container unlinked at once; the list reopened.
    void removeNotas();
    // The supplier's entry notes the container may link: the key chosen, or null.
    QVariant pesquisaNota(const QVariant &codigoFornecedor) const;
    // Deletes the focused row of a list, written at once.
    void exclui(velta::data::Dataset &dataset);

    static QString msgShipingVazio();

private:
    velta::data::Connection *m_connection;
    QVariant m_container;
    velta::data::UpdateSql m_updCertificado;
    velta::data::UpdateSql m_updShiping;
    velta::data::UpdateSql m_updExportIndireta;
};

} // namespace velta::screens::order_lines
