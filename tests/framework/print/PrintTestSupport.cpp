/*
 * Sets up and tears down what the print tests run on. SetUp creates the table and attaches the
 * data module to the session held by app; openLines then reads through the module's connection, so
 * its datasets belong inside the test body, before TearDown detaches it. The file helpers read,
 * write and list files, and whenModalShows polls for a dialog so that a test can act while the
 * dialog's own loop blocks it.
 */
#include "PrintTestSupport.h"

#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "ReportTestTools.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace velta::test {

void PrintTest::SetUp()
{
    // The rows cover awkward values: codes with leading zeros or dots, a negative amount, NULLs in
    // data, embarque and obs, and a timestamp at exactly midnight.
    db.execSuperuser(R"SQL(
        CREATE TABLE velta.impressao_teste (
          id       bigint PRIMARY KEY,
          codigo   varchar(12),
          nome     varchar(60),
          data     date,
          valor    numeric(12,2),
          embarque timestamp,
          obs      text);
        GRANT SELECT ON velta.impressao_teste TO velta_user;
        INSERT INTO velta.impressao_teste VALUES
          (1, '00123',      'Picanha congelada', DATE '2024-03-15', 1234.5, TIMESTAMP '2024-03-15 10:30', 'Embarque parcial'),
          (2, '0202.30.00', 'Contrafilé',        DATE '2023-12-31',   0.25, NULL,                           NULL),
          (3, 'ABC-9',      'Fígado bovino',     NULL,              -12.5,  TIMESTAMP '2024-01-02 00:00', 'x');
    )SQL");
    data::initDataModuleLibrary();
    data::DataModule_Library->Database1.attach(app.get());
    ASSERT_TRUE(m_dir.isValid());
}

void PrintTest::TearDown()
{
    // Detaching goes through DataModule_Library, so it must come before the library is freed.
    data::DataModule_Library->Database1.detach();
    data::freeDataModuleLibrary();
}

std::unique_ptr<data::Dataset> PrintTest::openLines()
{
    auto lines = std::make_unique<data::Dataset>(&data::moduleConnection());
    lines->setSql(QStringList{QStringLiteral("SELECT id, codigo, nome, data, valor, embarque, obs"),
                              QStringLiteral("  FROM velta.impressao_teste"), QStringLiteral(" ORDER BY id")});
    lines->fieldDef(QStringLiteral("CODIGO")).displayLabel = QStringLiteral("Código");
    lines->fieldDef(QStringLiteral("NOME")).displayLabel = QStringLiteral("Descrição");
    lines->fieldDef(QStringLiteral("VALOR")).displayLabel = QStringLiteral("Valor");
    lines->fieldDef(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",0.00");
    lines->open();
    return lines;
}

QByteArray PrintTest::contents(const QString &file)
{
    QFile f(file);
    // EXPECT, because ASSERT cannot be used in a function that returns a value; a failed open is
    // reported and the result is empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

void PrintTest::write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList PrintTest::filesLeft() const
{
    return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void whenModalShows(QObject *context, const char *className, std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, className, action = std::move(action)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits(className) || !modal->isVisible())
            return;
        // Stopped before the wait below, which runs the event loop: a live timer would fire again
        // there and run the action twice.
        timer->stop();
        timer->deleteLater();
        modal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        action(modal);
    });
    timer->start();
}

} // namespace velta::test
