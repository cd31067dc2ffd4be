#pragma once
// Fixture of the grid and editor tests: a fresh database with a Connection attached to a
// superuser session of it, the scripted dialog service (GuiTest), and the orders table the
// tests share, read by a dataset that writes through an update object.

#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/DataSource.h"
#include "GuiTest.h"
#include "TestDatabase.h"
#include "TestRows.h"

#include <QAction>
#include <QString>

#include <ostream>

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace velta::test {

class GridDbTest : public GuiTest
{
protected:
    void SetUp() override
    {
        conn.attach(pg.get());
        sql("CREATE TABLE ordem (id integer PRIMARY KEY, referencia text NOT NULL, situacao text,"
            " imprimir numeric(1) NOT NULL DEFAULT 0, quantidade numeric(12,3), valor numeric(12,2),"
            " data_criacao date, tipo text)");
        sql("INSERT INTO ordem VALUES"
            " (1, 'OV-001', 'Ativa', 0, 100.5, 1000.25, '2024-03-05', 'P'),"
            " (2, 'OV-002', 'Concluida', 0, 200, 2000, '2024-03-06', 'U'),"
            " (3, 'OV-003', 'Em Pausa', 1, 300.25, 3000.5, NULL, 'P'),"
            " (4, 'OV-004', 'Ativa', 0, 50, 500, '2024-04-01', NULL)");
        upd.modifySql = QStringList{
            QStringLiteral("UPDATE ordem SET referencia = :REFERENCIA, situacao = :SITUACAO, imprimir = :IMPRIMIR,"),
            QStringLiteral(" quantidade = :QUANTIDADE, valor = :VALOR, data_criacao = :DATA_CRIACAO, tipo = :TIPO"),
            QStringLiteral("WHERE id = :OLD_ID")};
        upd.insertSql = QStringList{
            QStringLiteral("INSERT INTO ordem (id, referencia, situacao, imprimir, quantidade, valor, data_criacao, tipo)"),
            QStringLiteral("VALUES (:ID, :REFERENCIA, :SITUACAO, :IMPRIMIR, :QUANTIDADE, :VALOR, :DATA_CRIACAO, :TIPO)")};
        upd.deleteSql = QStringList{QStringLiteral("DELETE FROM ordem WHERE id = :OLD_ID")};
    }

    // Opens the orders, ordered by id, writing through the update object (kept in a cache
    // when cached).
    void openOrders(data::Dataset &ds, bool cached = true)
    {
        ds.setSql(QStringLiteral("SELECT id, referencia, situacao, imprimir, quantidade, valor, data_criacao, tipo"
                                 " FROM ordem ORDER BY id"));
        ds.setUpdateObject(&upd);
        ds.setCachedUpdates(cached);
        ds.open();
    }

    // A window action on Esc (a screen's exit) that counts its triggers.
    static void countEscapes(QWidget &window, int &count)
    {
        auto *sair = new QAction(&window);
        sair->setShortcut(QKeySequence(Qt::Key_Escape));
        window.addAction(sair);
        QObject::connect(sair, &QAction::triggered, [&count] { ++count; });
    }

    void sql(const std::string &statement) { execOk(pg.get(), statement); }
    std::string value(const std::string &query) { return scalar(pg.get(), query); }

    TestDatabase db;
    PgConnPtr pg = db.connectSuperuser();
    data::Connection conn{QStringLiteral("Data_Base")};
    data::UpdateSql upd;
};

} // namespace velta::test
