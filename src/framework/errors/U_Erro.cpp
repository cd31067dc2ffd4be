/*
 * Turns exceptions into what the user sees. Translate() takes the technical text, clears aborted
 * transactions and then goes one of several ways: the offer to reconnect, the list of accounting
 * inconsistencies, or a dialog whose text is looked up in the database. installErrorDialog()
 * routes the framework's error reports there through F_Erro, which exists between
 * initErrorDialog() and freeErrorDialog(); outside that span a plain message appears. The
 * inconsistency screen shows the rows in a grid and prints them through a report on the same
 * dataset, and processarInconsistencias() empties the table after the screen closes.
 */
#include "framework/errors/U_Erro.h"

#include "data/DbError.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/errors/DatabaseWait.h"
#include "framework/grid/TDBGrid.h"
#include "framework/print/DatasetCursor.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportOutput.h"
#include "framework/screens/ScreenSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>
#include <utility>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::print;
using namespace velta::framework::report;
using namespace velta::framework::screens;

namespace velta::framework::errors {
using velta::data::Connection;
using velta::data::DbError;

// Null before initErrorDialog() and after freeErrorDialog(), so users of the pointer have to test
// it.
TF_Erro *F_Erro = nullptr;

namespace {

// The marker of the online accounting's errors (a plain substring, case as written).
constexpr char AccountingMarker[] = "CTB_ONLINE";

QPixmap backgroundPicture(const QSize &size)
{
    // A pixmap without area cannot be painted on, so an empty size becomes one pixel.
    QPixmap picture(size.isEmpty() ? QSize(1, 1) : size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, picture.height());
    gradient.setColorAt(0, QColor(0xf4, 0xf6, 0xfa));
    gradient.setColorAt(1, QColor(0xd8, 0xde, 0xea));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(0x7a, 0x86, 0x9a));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height. At 420 by 190 the rectangle is therefore 419 by 189, which keeps the right and
    // bottom lines inside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

// Runs the accounting package's statements as one block: inside the transaction that is
// active, or in one of its own.
void runBlock(Connection &connection, const QStringList &statements)
{
    // Only the call that opened the transaction may end it. When one was already active, began is
    // false and both commit and rollback are left to its owner.
    const bool began = connection.begin();
    try {
        for (const QString &statement : statements)
            connection.exec(statement);
        if (began)
            connection.commit();
    } catch (...) {
        if (began) {
            // A rollback that fails as well must not replace the error that led here; the throw
            // below passes on the first one.
            try {
                connection.rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

} // namespace

// ---- TF_Erro

TF_Erro::TF_Erro(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    resize(420, 190);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // Image1 lies outside the layout and covers the whole dialog, so it has to stay beneath the
    // other widgets.
    Image1->lower();

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(velta::framework::core::standardIcon(QStyle::SP_MessageBoxCritical, this).pixmap(40, 40));
    Image2->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Lets the gradient of Image1 show through behind the text.
    Memo1->viewport()->setAutoFillBackground(false);
    // Replaces the standard edit menu with PopupMenu1, which is opened by the connection below.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setMinimumWidth(80);

    PopupMenu1 = new QMenu(this);
    Copiarinformaestcnicas1 = new QAction(this);
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = new QAction(this);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    PopupMenu1->addAction(Copiarinformaestcnicas1);
    PopupMenu1->addAction(Fechar1);
    // The action belongs to the dialog as well as to the menu, so that Return and Enter close the
    // dialog while the menu is not open.
    addAction(Fechar1);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(14, 14, 14, 10);
    layout->addWidget(Image2, 0, 0);
    layout->addWidget(Memo1, 0, 1);
    layout->addWidget(SpeedButton1, 1, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);

    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { PopupMenu1->popup(Memo1->mapToGlobal(position)); });
    velta::framework::core::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    velta::framework::core::connectGuarded(Fechar1, &QAction::triggered, this, [this] { accept(); });
    velta::framework::core::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { accept(); });
    retranslateUi();
}

TF_Erro::~TF_Erro() = default;

// The message in Memo1 is left alone: it keeps the language in which it was looked up.
void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Erro::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Image1->setGeometry(rect());
    // The picture is drawn anew for each size, so the gradient and its one-pixel border are not
    // stretched by the label's scaling.
    Image1->setPixmap(backgroundPicture(size()));
}

// Rethrows the exception to find out its type: a DbError supplies its own technical text, anything
// else goes through the general message function. E must hold an exception, since rethrowing a
// null pointer is undefined.
QString TF_Erro::technicalMessage(const std::exception_ptr &E)
{
    try {
        std::rethrow_exception(E);
    } catch (const DbError &error) {
        return error.technicalMessage();
    } catch (...) {
        return velta::framework::core::exceptionMessage(std::current_exception());
    }
}

QString TF_Erro::technicalInformation() const
{
    // The empty string gives a blank line between the text that was shown and the technical one.
    // sMensagemTecnica is the text stored by the last Translate() that opened this dialog.
    return QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(QLatin1Char('\n'));
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(technicalInformation());
}

// Asks the database for the user's wording of a technical message. Without a working connection,
// or when the look-up fails in any way, the technical text comes back unchanged, so the caller
// always has something to show.
QString TF_Erro::mensagemUsuario(const QString &tecnica)
{
    Connection *connection = velta::framework::screens::moduleConnectionOrNull();
    if (!connection || !connection->isConnected())
        return tecnica;
    try {
        // Inside a transaction a failed look-up must not abort the user's work.
        std::optional<velta::data::Savepoint> savepoint;
        // Outside a transaction there is nothing to protect, so the optional stays empty and no
        // savepoint is made.
        if (connection->inTransaction())
            savepoint.emplace(*connection);
        // The message is passed as a bound parameter, so quotes inside it need no escaping.
        const QVariant text = connection->scalar(QStringLiteral("SELECT pkg_erro.mensagem_erro(:1) AS mensagem"),
                                                 {{QStringLiteral("1"), tecnica}});
        // Reached only when the look-up worked; after an exception the savepoint goes out of scope
        // without being released.
        if (savepoint)
            savepoint->release();
        return velta::data::valueToText(text);
    } catch (...) {
        // Errors come exactly when the connection is broken: show what is known.
        return tecnica;
    }
}

// Being noexcept, this method must let nothing escape, or the program would terminate. Each way of
// showing the error therefore lies inside the outer try, with a plain message and then the log as
// fallbacks.
void TF_Erro::Translate(QObject *Sender, const std::exception_ptr &E) noexcept
{
    Q_UNUSED(Sender);
    QString tecnica;
    try {
        // Taken first, so that the fallback below has the original text even if a later step
        // throws.
        tecnica = technicalMessage(E);
        // Comes before the queries further down, which could not run in an aborted transaction.
        Connection::rollbackAllAborted();
        // A lost connection is not the user's error: the offer to connect again says it all.
        if (velta::framework::errors::offerReconnect())
            return;
        // The marker may stand anywhere in the text, but its case must match: a message containing
        // ctb_online in small letters takes the normal way.
        if (tecnica.contains(QLatin1String(AccountingMarker))) {
            processarInconsistencias(tecnica);
            return;
        }
        // Opening the dialog a second time would overwrite the message the user is still reading.
        if (isVisible()) {
            // An error while the dialog is open (raised by a nested event loop).
            velta::framework::core::Dialogs::error(tecnica);
            return;
        }
        // Stored before exec(), because the copy action reads it while the dialog is open.
        sMensagemTecnica = tecnica;
        Memo1->setPlainText(mensagemUsuario(tecnica));
        exec();
    } catch (...) {
        try {
            // The technical text is empty when reading it was the step that failed; the exception
            // just caught is then shown instead.
            velta::framework::core::Dialogs::error(tecnica.isEmpty() ? velta::framework::core::exceptionMessage(std::current_exception()) : tecnica);
        } catch (...) {
            qCritical("velta: an error could not be shown: %s", qPrintable(tecnica));
        }
    }
}

// Works in two stages. The first lets the package store its inconsistencies and shows them until
// the user closes the screen; the second clears them. An error in the first stage is kept aside so
// that the second still runs, and is reported at the end.
void TF_Erro::processarInconsistencias(const QString &tecnica)
{
    Connection *connection = velta::framework::screens::moduleConnectionOrNull();
    if (!connection) {
        velta::framework::core::Dialogs::error(tecnica);
        return;
    }
    std::exception_ptr failure;
    try {
        runBlock(*connection, {QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()")});
        // The screen lives only inside this try block, so its dataset is gone before the table is
        // emptied below.
        auto screen = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        screen->Q_Inconsistencia.close();
        screen->Q_Inconsistencia.open();
        // exec() returns when the screen is closed, so the rows are still there while the user
        // looks at them or prints.
        if (!screen->Q_Inconsistencia.isEmpty())
            screen->exec();
    } catch (...) {
        failure = std::current_exception();
    }
    // The inconsistencies are cleared also when listing them failed.
    try {
        // A failure above may have left its transaction aborted, and the clearing statements need
        // a usable one.
        Connection::rollbackAllAborted();
        // Both statements share one block: if it opened its own transaction, an error in the
        // second also undoes the first.
        runBlock(*connection, {QStringLiteral("SELECT pkg_inconsistencia_contabil.zera_inconsistencia()"),
                               QStringLiteral("DELETE FROM velta_fis.inconsistencia_contabilizacao")});
    } catch (...) {
        // The first error is the one reported; a failure while clearing counts only when nothing
        // went wrong before.
        if (!failure)
            failure = std::current_exception();
    }
    // Shown directly and not through Translate(), which would lead back into this method if the
    // text contained the marker.
    if (failure)
        velta::framework::core::Dialogs::error(technicalMessage(failure));
}

// ---- TF_ProcessarContabilizacaoInconsistencia

velta::framework::report::ReportLayout TF_ProcessarContabilizacaoInconsistencia::inconsistencyLayout()
{
    using namespace velta::framework::report::build;
    using velta::framework::report::SystemValue;
    velta::framework::report::ReportLayout layout;
    layout.name = QStringLiteral("Relatorio");
    layout.fontFamily = QStringLiteral("DejaVu Sans");
    layout.fontSize = 8;
    // The column captions use the same left edge and width as the detail fields below, for example
    // 16 and 20 for the date, so a column has to be moved in both bands. L_Empresa and L_Periodo
    // start empty and are filled by imprimir().
    layout.pageHeader =
        band(28, {label(tr("Relação Inconsistências Contabilização"), {0, 0, 190, 7}).bold().size(12),
                  label(tr("Empresa:"), {0, 9, 18, 5}).bold(),
                  label({}, {19, 9, 170, 5}).named(QStringLiteral("L_Empresa")),
                  label(tr("Período:"), {0, 15, 18, 5}).bold(),
                  label({}, {19, 15, 170, 5}).named(QStringLiteral("L_Periodo")),
                  label(tr("Empresa"), {0, 22, 15, 5}).bold(),
                  label(tr("Data"), {16, 22, 20, 5}).bold(),
                  label(tr("Chave"), {37, 22, 30, 5}).bold(),
                  label(tr("Espécie"), {68, 22, 22, 5}).bold(),
                  label(tr("Documento"), {91, 22, 28, 5}).bold(),
                  label(tr("Descrição"), {120, 22, 70, 5}).bold(),
                  hline(27.5, 0, 190)});
    // Must be the name under which the constructor registers the cursor with Relatorio.
    layout.body.cursor = QStringLiteral("Q_Inconsistencia");
    // The report prints DESCRICAO_ERRO in full, while the grid shows DESCRICAO, cut to 250
    // characters by the query. The last column ends at 120 + 70 = 190, the length of the rules.
    layout.body.detail = band(5, {field(QStringLiteral("CODIGO_EMPRESA"), {0, 0, 15, 5}),
                                  field(QStringLiteral("DATA"), {16, 0, 20, 5}, QStringLiteral("dd/mm/yyyy")),
                                  field(QStringLiteral("CHAVE"), {37, 0, 30, 5}),
                                  field(QStringLiteral("ESPECIE"), {68, 0, 22, 5}),
                                  field(QStringLiteral("DOCUMENTO"), {91, 0, 28, 5}),
                                  memo(QStringLiteral("DESCRICAO_ERRO"), {120, 0, 70, 5})});
    layout.pageFooter = band(8, {hline(1, 0, 190),
                                 label(QStringLiteral("Velta - Sistemas Corporativos - RB"), {0, 2, 80, 5}),
                                 label(tr("Emissão:"), {100, 2, 16, 5}),
                                 system(SystemValue::Date, {117, 2, 25, 5}),
                                 label(tr("Pag.:"), {160, 2, 10, 5}),
                                 system(SystemValue::PageNumber, {171, 2, 19, 5})});
    return layout;
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
    , Q_Inconsistencia(velta::framework::screens::moduleConnectionOrNull())
    , Relatorio(inconsistencyLayout())
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(760, 420);
    // Only sets the text of the query; processarInconsistencias() opens the dataset after the
    // package has stored its rows.
    Q_Inconsistencia.setSql(QStringList{
        QStringLiteral("SELECT codigo_empresa, data, chave, especie, documento,"),
        QStringLiteral("       substr(descricao_erro, 1, 250) AS descricao, descricao_erro"),
        QStringLiteral("  FROM velta_fis.inconsistencia_contabilizacao"),
        QStringLiteral(" ORDER BY data, especie"),
    });
    DS_Inconsistencia = new velta::data::DataSource(&Q_Inconsistencia, this);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), velta::framework::core::standardIcon(QStyle::SP_DriveHDIcon, this));
    velta::framework::core::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });

    using velta::framework::grid::GridColumn;
    cxGrid1 = new velta::framework::grid::TDBGrid(DS_Inconsistencia, ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    auto *model = cxGrid1->gridModel();
    // Columns are added without captions; retranslateUi() sets those by field name, so both lists
    // have to name the same fields.
    model->addColumn(GridColumn(QStringLiteral("CODIGO_EMPRESA")).setWidth(60));
    model->addColumn(GridColumn(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("dd/mm/yyyy")).setWidth(80));
    model->addColumn(GridColumn(QStringLiteral("CHAVE")).setWidth(110));
    model->addColumn(GridColumn(QStringLiteral("ESPECIE")).setWidth(80));
    model->addColumn(GridColumn(QStringLiteral("DOCUMENTO")).setWidth(100));
    model->addColumn(GridColumn(QStringLiteral("DESCRICAO")).setWidth(300));
    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(cxGrid1);

    m_cursor = std::make_unique<velta::framework::print::DatasetCursor>(Q_Inconsistencia);
    // The report receives a plain pointer, while m_cursor keeps the ownership and has to live as
    // long as the report uses it.
    Relatorio.setCursor(QStringLiteral("Q_Inconsistencia"), m_cursor.get());

    // Qt writes the month as MM, because mm means minutes there; the display formats of the grid
    // and the report use mm for it.
    const QString hoje = velta::data::DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    sEmpresaContabil = velta::data::NomeEmpresa(velta::data::EmpresaAtual().toDouble());
    // The period covers a single day, so the server's current date stands on both sides.
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    // Named with its class because virtual calls in a constructor do not reach a derived class. It
    // runs last, since it needs the button and the grid columns.
    TF_ProcessarContabilizacaoInconsistencia::retranslateUi();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    setButtonText(B_Imprime, tr("&Imprime"), {});
    auto *model = cxGrid1->gridModel();
    model->setColumnCaption(QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"));
    model->setColumnCaption(QStringLiteral("DATA"), tr("Data"));
    model->setColumnCaption(QStringLiteral("CHAVE"), tr("Chave"));
    model->setColumnCaption(QStringLiteral("ESPECIE"), tr("Espécie"));
    model->setColumnCaption(QStringLiteral("DOCUMENTO"), tr("Documento"));
    model->setColumnCaption(QStringLiteral("DESCRICAO"), tr("Descrição"));
}

// Fills the two header labels and prints. The labels are found by name and used without a test, so
// inconsistencyLayout() has to keep both names. Only the Failed status becomes an exception; other
// results return quietly.
void TF_ProcessarContabilizacaoInconsistencia::imprimir(QPrinter &printer)
{
    velta::framework::report::ReportLayout &layout = Relatorio.layout();
    layout.element(QStringLiteral("L_Empresa"))->text()->text = sEmpresaContabil;
    layout.element(QStringLiteral("L_Periodo"))->text()->text = sPeriodoContabil;
    const velta::framework::report::ExportResult result = velta::framework::report::printReport(Relatorio, printer);
    if (result.status == velta::framework::report::ExportResult::Status::Failed)
        throw std::runtime_error(result.error.toStdString());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    // Nothing is printed unless the print dialog returns true.
    if (velta::framework::core::Dialogs::print(printer, this))
        imprimir(printer);
}

// ---- the module-wide instance

void initErrorDialog()
{
    // A second call keeps the existing dialog.
    if (!F_Erro)
        F_Erro = new TF_Erro;
}

void freeErrorDialog()
{
    // The pointer is null before the destructor runs, so an error raised during the deletion goes
    // to the plain message instead of a half-destroyed dialog.
    delete std::exchange(F_Erro, nullptr);
}

void installErrorDialog()
{
    // The sink looks at F_Erro for each report and stores no copy of it, so it may be installed
    // before the dialog is created and stays usable after the dialog is freed.
    velta::framework::core::setErrorSink([](const velta::framework::core::ErrorReport &report) {
        if (F_Erro)
            F_Erro->Translate(report.context, report.exception);
        else
            velta::framework::core::Dialogs::error(report.message);
    });
}
} // namespace velta::framework::errors
