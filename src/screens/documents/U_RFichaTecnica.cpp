/*
 * Produces product data sheets in up to five layouts, to the preview, the printer or a PDF file.
 * The screen's buttons, the two export entry points and gerarPDF all end in produzRelatorio, which
 * opens the queries for vSequencialProduto, binds them to a report as cursors and hands the report
 * to an output function. That member is the shared state: it must be set, by edtProdutoExit or
 * setSequencialProduto, before a report is produced. Key list 1 can carry further products, so the
 * entry points clear it before they start and only fichaExportacaoProdutos fills it.
 */
#include "screens/documents/U_RFichaTecnica.h"

#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/NumEdit.h"
#include "framework/core/StandardIcon.h"
#include "framework/print/DatasetCursor.h"
#include "framework/print/DatasetGroupCursor.h"
#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/U_Preview.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/documents/FichaTecnicaSql.h"
#include "screens/documents/RelatorioFichaTecnica.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace velta::framework::core;
using namespace velta::framework::report;

namespace velta::screens::documents {

TF_RFichaTecnica *F_RFichaTecnica = nullptr;

namespace {

// The height with the product panel showing; habilitaPesquisaProduto subtracts the panel's height
// when it hides it.
constexpr int WindowHeight = 266;

QString sqlOf(const char *text) { return QString::fromUtf8(text); }

// The product being printed: the main cursor's current row, as a one-row cursor for the
// sections of the sheet that show the product's own columns.
class CurrentRowCursor : public DataCursor
{
public:
    // Only a reference is kept, so the master cursor must outlive this one; in produzRelatorio
    // both are locals, the master declared first.
    explicit CurrentRowCursor(DataCursor &master)
        : m_master(master)
    {
    }
    // Rewinds this cursor's single row without moving the master. Several sections can thus read
    // the same product in turn while the main cursor stays where it is.
    void first() override { m_done = false; }
    void next() override { m_done = true; }
    // An exhausted master means no row here either, which keeps eof in step with rowCount.
    bool eof() const override { return m_done || m_master.eof(); }
    QVariant value(const QString &fieldName) const override { return m_master.value(fieldName); }
    QStringList fieldNames() const override { return m_master.fieldNames(); }
    qint64 rowCount() const override { return m_master.eof() ? 0 : 1; }

private:
    DataCursor &m_master;
    bool m_done = false;
};

// Null, empty and blank text count as empty, but a numeric 0 does not, since its text is "0".
// Callers for whom 0 means nothing chosen have to test for it themselves.
bool vazio(const QVariant &value) { return value.isNull() || value.toString().trimmed().isEmpty(); }

// Sizes a memo band before it prints: the memo as tall as its lines, its frame 0.0937 in
// taller, the band ending 0.15 in below the frame; an empty text hides the band.
void dimensionaMemo(BandEvent &event, const QString &name)
{
    // One name stands for the band, the field with its text and the memo element, so the three
    // must agree in the layout.
    const QString text = event.value(name).toString();
    if (text.trimmed().isEmpty()) {
        event.band().visible = false;
        return;
    }
    constexpr double mmPerInch = 25.4;
    // alturaMemo gives inches while the layout's rectangles are in millimetres. A memo of 2 in
    // becomes 50.8 mm, its frame 50.8 + 2.38 = 53.18 mm, and the band ends 3.81 mm below the
    // frame.
    const double altura = alturaMemo(text) * mmPerInch;
    Element *memo = event.element(name);
    if (!memo)
        return;
    memo->rect.setHeight(altura);
    // The presence of a "Frame" element tells a framed memo from a revision row.
    if (Element *frame = event.element(name + QStringLiteral("Frame"))) {
        frame->rect.setHeight(altura + 0.0937 * mmPerInch);
        event.band().height = frame->rect.top() + frame->rect.height() + 0.15 * mmPerInch;
    } else {
        // A revision row: its rules, and the row, as tall as the memo and 0.06 in, so the
        // rules of one row meet those of the next.
        for (const char *rule : {"Rule1", "Rule2", "Rule3"})
            if (Element *line = event.element(name + QString::fromLatin1(rule)))
                line->rect.setHeight(altura + 0.06 * mmPerInch);
        // A memo of 50.8 mm gives a row of 50.8 + 1.52 = 52.32 mm, the same height the rules were
        // given.
        event.band().height = altura + 0.06 * mmPerInch;
    }
}

QChar codigoDoLayout(int layout)
{
    // The position is the layout number gerarPDF accepts: 0 is C, 1 is E, 2 is F, 3 is P and 4 is
    // I. The letters must match those that B_VisualizaClick pairs with the check boxes and that
    // produzRelatorio tests.
    static const QChar codigos[] = {u'C', u'E', u'F', u'P', u'I'};
    // Checked before the array is indexed; -1 or 5 throws instead of reading outside it.
    if (layout < 0 || layout > 4)
        throw std::invalid_argument("gerarPDF: layout " + std::to_string(layout) + " is not 0 to 4");
    return codigos[layout];
}

} // namespace

TF_RFichaTecnica::TF_RFichaTecnica(QWidget *parent)
    : TF_Print_Form5(parent)
    , Q_ProdutoPrincipal(database())
    , Q_DescricaoIdiomas(database())
    , Q_PadraoQualidade(database())
    , Q_PadraoMicrobiologico(database())
    , Q_InformacaoNutricional(database())
    , Q_ImagensProduto(database())
    , Q_ImagensEmbalagemPrimaria(database())
    , Q_ImagensEmbalagemSecundaria(database())
    , Q_EmbalagemPrimaria(database())
    , Q_EmbalagemSecundaria(database())
    , Q_Revisao(database())
    , Q_ProdutoFiscal(database())
    , Q_ProdutoFiscalLog(database())
    , m_instance(F_RFichaTecnica, this)
{
    setObjectName(QStringLiteral("F_RFichaTecnica"));
    Q_ProdutoPrincipal.setSql(sqlOf(sql::Q_ProdutoPrincipal));
    Q_DescricaoIdiomas.setSql(sqlOf(sql::Q_DescricaoIdiomas));
    Q_PadraoQualidade.setSql(sqlOf(sql::Q_Padrao));
    // The two standards share one SQL text and differ only in this parameter. It is set once here,
    // and abreListas later changes only the product, so it holds for each reopening.
    Q_PadraoQualidade.setParam(QStringLiteral("TIPO_PADRAO"), QStringLiteral("Q"));
    Q_PadraoMicrobiologico.setSql(sqlOf(sql::Q_Padrao));
    Q_PadraoMicrobiologico.setParam(QStringLiteral("TIPO_PADRAO"), QStringLiteral("M"));
    Q_InformacaoNutricional.setSql(sqlOf(sql::Q_InformacaoNutricional));
    const std::pair<data::Dataset *, const char *> imagens[] = {
        {&Q_ImagensProduto, "PR"}, {&Q_ImagensEmbalagemPrimaria, "EP"}, {&Q_ImagensEmbalagemSecundaria, "ES"}};
    // The three image lists likewise run the same query, told apart by the image type fixed here.
    for (const auto &[dataset, tipo] : imagens) {
        dataset->setSql(sqlOf(sql::Q_Imagens));
        dataset->setParam(QStringLiteral("TIPO_IMAGEM"), QString::fromLatin1(tipo));
    }
    Q_EmbalagemPrimaria.setSql(sqlOf(sql::Q_Embalagem));
    Q_EmbalagemPrimaria.setParam(QStringLiteral("TIPO_EMBALAGEM"), QStringLiteral("P"));
    Q_EmbalagemSecundaria.setSql(sqlOf(sql::Q_Embalagem));
    Q_EmbalagemSecundaria.setParam(QStringLiteral("TIPO_EMBALAGEM"), QStringLiteral("S"));
    Q_Revisao.setSql(sqlOf(sql::Q_Revisao));
    Q_ProdutoFiscal.setSql(sqlOf(sql::Q_ProdutoFiscal));
    Q_ProdutoFiscalLog.setSql(sqlOf(sql::Q_ProdutoFiscalLog));

    // An output function must be done with the report when it returns, because the report and its
    // cursors are locals of produzRelatorio.
    previewReport = [this](Report &report) {
        TF_Preview preview(this);
        preview.Execute(report);
    };
    printReport = [this](Report &report) {
        const ExportResult result = framework::report::printReport(report, PrintDialog1);
        // Only a failure is raised as an exception; any other status, whatever it is, ends the
        // printing quietly.
        if (result.status == ExportResult::Status::Failed)
            throw std::runtime_error(result.error.toStdString());
    };

    buildLayout();
    // Needs the widgets from buildLayout; it starts the screen with the product panel showing and
    // no product chosen.
    habilitaPesquisaProduto(true);
    // Products another run left in key list 1 are not this screen's.
    data::LimpaClausulaIn(1);
    TF_RFichaTecnica::retranslateUi();
}

TF_RFichaTecnica::~TF_RFichaTecnica() = default;

void TF_RFichaTecnica::buildLayout()
{
    auto *layout = new QVBoxLayout(ClientArea);

    pnlProduto = new QFrame(ClientArea);
    pnlProduto->setObjectName(QStringLiteral("pnlProduto"));
    pnlProduto->setFrameShape(QFrame::StyledPanel);
    auto *produto = new QHBoxLayout(pnlProduto);
    lblProduto = new QLabel(pnlProduto);
    edtProduto = new TNumEdit(pnlProduto);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setDecimals(0);
    edtProduto->setFixedWidth(90);
    lblProduto->setBuddy(edtProduto);
    btnProduto = new QToolButton(pnlProduto);
    btnProduto->setObjectName(QStringLiteral("btnProduto"));
    btnProduto->setIcon(standardIcon(QStyle::SP_FileDialogContentsView, this));
    txtProduto = new QLabel(pnlProduto);
    txtProduto->setObjectName(QStringLiteral("txtProduto"));
    txtProduto->setMinimumWidth(260);
    produto->addWidget(lblProduto);
    produto->addWidget(edtProduto);
    produto->addWidget(btnProduto);
    produto->addWidget(txtProduto, 1);
    layout->addWidget(pnlProduto);

    pnlTipoRelatorio = new QGroupBox(ClientArea);
    pnlTipoRelatorio->setObjectName(QStringLiteral("pnlTipoRelatorio"));
    auto *tipos = new QVBoxLayout(pnlTipoRelatorio);
    // Takes the member pointer by reference, so the call both creates the box and stores it. The
    // calls below set the order of the boxes from top to bottom.
    const auto check = [&](QCheckBox *&box, const char *name) {
        box = new QCheckBox(pnlTipoRelatorio);
        box->setObjectName(QString::fromLatin1(name));
        tipos->addWidget(box);
    };
    check(ckbLayoutComercial, "ckbLayoutComercial");
    check(ckbLayoutExportacao, "ckbLayoutExportacao");
    check(ckbLayoutFabrica, "ckbLayoutFabrica");
    check(ckbLayoutPD, "ckbLayoutPD");
    check(ckbLayoutFiscal, "ckbLayoutFiscal");
    layout->addWidget(pnlTipoRelatorio);
    layout->addStretch(1);

    // edtProdutoExit returns false for a code that does not exist, which tells the leave check
    // that the field's value was refused.
    LeaveChecks::setCheck(edtProduto, [this] { return edtProdutoExit(); });
    connectGuarded(btnProduto, &QToolButton::clicked, this, [this] { btnProdutoClick(); });
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), edtProduto);
    f3->setContext(Qt::WidgetShortcut);
    connectGuarded(f3, &QShortcut::activated, this, [this] { btnProdutoClick(); });
}

void TF_RFichaTecnica::retranslateUi()
{
    TF_Print_Form5::retranslateUi();
    setWindowTitle(tr("Ficha Técnica"));
    // The boxes and the label are created together in buildLayout, so testing the label covers
    // them all.
    if (!lblProduto)
        return;
    lblProduto->setText(tr("Produto"));
    ckbLayoutComercial->setText(tr("Layout Comercial"));
    ckbLayoutExportacao->setText(tr("Layout Exportação"));
    ckbLayoutFabrica->setText(tr("Layout Fábrica"));
    // Qt shows "&&" as one ampersand; a single one would turn the next character into a shortcut
    // key.
    ckbLayoutPD->setText(tr("Layout P&&D"));
    ckbLayoutFiscal->setText(tr("Layout Fiscal"));
}

// Showing the panel also forgets the chosen product. Hiding it keeps vSequencialProduto and only
// shortens the window: a panel with a hint of 40 leaves 266 - 40 = 226.
void TF_RFichaTecnica::habilitaPesquisaProduto(bool ativar)
{
    pnlProduto->setVisible(ativar);
    if (ativar) {
        edtProduto->setValue(0);
        vSequencialProduto = QVariant();
        txtProduto->clear();
        resize(width(), WindowHeight);
    } else {
        resize(width(), WindowHeight - pnlProduto->sizeHint().height());
    }
}

// Takes the product's internal key, not the code typed in the field, and neither looks it up nor
// updates the field and the description.
void TF_RFichaTecnica::setSequencialProduto(const QVariant &pSequencialProduto)
{
    vSequencialProduto = pSequencialProduto;
}

// Turns the typed code into the key the reports use. Code 0 is accepted and means no product; an
// unknown code warns, resets the field to 0 and returns false, which the export entry points use
// to stop.
bool TF_RFichaTecnica::edtProdutoExit()
{
    const double codigo = edtProduto->value();
    if (codigo == 0) {
        txtProduto->clear();
        vSequencialProduto = 0;
        return true;
    }
    data::Dataset q(database());
    q.setSql(sqlOf(sql::Q_LocalizaProduto));
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
    q.open();
    if (q.isEmpty()) {
        Dialogs::warning(tr("ATENÇÃO! Produto não localizado."), {}, this);
        edtProduto->setValue(0);
        vSequencialProduto = 0;
        txtProduto->clear();
        return false;
    }
    vSequencialProduto = q.field(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    txtProduto->setText(q.field(QStringLiteral("DESCRICAO")).value().toString());
    return true;
}

void TF_RFichaTecnica::btnProdutoClick()
{
    // F3 reaches this method without going through the button, so the disabled state has to be
    // tested here.
    if (!btnProduto->isEnabled())
        return;
    edtProduto->setFocus();
    const QVariant codigo = framework::search::F_PesquisaGlobal5->Open(sqlOf(sql::PesquisaProduto), 1, 2, 3,
                                                                       framework::search::pgWordSearch, QString());
    if (codigo.isNull() || !codigo.isValid())
        return;
    edtProduto->setValue(codigo.toDouble());
    // The chosen code is looked up like a typed one, because setting the value alone would leave
    // vSequencialProduto on the previous product. The result is not needed: an unknown code has
    // already been reported.
    edtProdutoExit();
}

void TF_RFichaTecnica::B_VisualizaClick(QObject *Sender)
{
    // Both forms of "no product" occur: null after habilitaPesquisaProduto, and 0 after
    // edtProdutoExit met an empty or unknown code.
    if (vazio(vSequencialProduto) || vSequencialProduto.toDouble() == 0) {
        Dialogs::warning(tr("Atenção! É necessário informar um produto. Por favor verifique!"), {}, this);
        return;
    }
    const std::pair<QCheckBox *, QChar> layouts[] = {{ckbLayoutComercial, u'C'},
                                                     {ckbLayoutExportacao, u'E'},
                                                     {ckbLayoutFabrica, u'F'},
                                                     {ckbLayoutPD, u'P'},
                                                     {ckbLayoutFiscal, u'I'}};
    if (std::none_of(std::begin(layouts), std::end(layouts), [](const auto &l) { return l.first->isChecked(); })) {
        Dialogs::warning(tr("Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!"), {}, this);
        return;
    }
    // Only the print button prints; any other sender, a null one included, gives the preview.
    const bool visualiza = Sender != B_Imprime;
    // The reports are produced one after another, and an exception from one of them stops those
    // that follow.
    for (const auto &[box, tipo] : layouts) {
        if (box->isChecked())
            produzRelatorio(tipo, visualiza ? previewReport : printReport);
    }
}

// Opens the lists a layout uses for the current product. Five are common to the four layouts that
// come here; E adds the descriptions by language and the others the nutrition table, F and P add
// both packaging lists, and P also the revisions. That makes six lists for C and E, eight for F
// and nine for P.
void TF_RFichaTecnica::abreListas(QChar tipo)
{
    std::vector<data::Dataset *> listas = {&Q_PadraoQualidade, &Q_PadraoMicrobiologico, &Q_ImagensProduto,
                                           &Q_ImagensEmbalagemPrimaria, &Q_ImagensEmbalagemSecundaria};
    if (tipo == u'E')
        listas.push_back(&Q_DescricaoIdiomas);
    else
        listas.push_back(&Q_InformacaoNutricional);
    if (tipo == u'F' || tipo == u'P') {
        listas.push_back(&Q_EmbalagemPrimaria);
        listas.push_back(&Q_EmbalagemSecundaria);
    }
    if (tipo == u'P')
        listas.push_back(&Q_Revisao);
    for (data::Dataset *lista : listas) {
        // Closed first, so that opening runs the query again with the new product instead of
        // keeping the rows of the last one.
        lista->close();
        lista->setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), vSequencialProduto);
        lista->open();
    }
}

// Builds one report and passes it to saida while the datasets are open and the cursors alive. The
// same path therefore serves preview, printer and PDF, and saida must not keep the report.
void TF_RFichaTecnica::produzRelatorio(QChar tipo, const std::function<void(Report &)> &saida)
{
    tipoRelatorio = QString(tipo);
    const QByteArray logo = data::LogotipoEmpresa();
    const QString usuario = data::UsuarioBanco();

    // The fiscal sheet has its own layout and two queries of its own, so it is finished here and
    // needs none of the lists, grouping or band sizing below.
    if (tipo == u'I') {
        Q_ProdutoFiscal.close();
        Q_ProdutoFiscal.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), vSequencialProduto);
        Q_ProdutoFiscal.open();
        Q_ProdutoFiscalLog.close();
        Q_ProdutoFiscalLog.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), vSequencialProduto);
        Q_ProdutoFiscalLog.open();
        Report ppReportFiscal(fichaFiscalLayout(logo, usuario));
        framework::print::DatasetCursor fiscal(Q_ProdutoFiscal);
        framework::print::DatasetCursor log(Q_ProdutoFiscalLog);
        ppReportFiscal.setCursor(QString::fromLatin1(cursor::ProdutoFiscal), &fiscal);
        ppReportFiscal.setCursor(QString::fromLatin1(cursor::ProdutoFiscalLog), &log);
        saida(ppReportFiscal);
        return;
    }

    Q_ProdutoPrincipal.close();
    Q_ProdutoPrincipal.setParam(QStringLiteral("CODIGO_EMPRESA"), data::EmpresaAtual());
    // The company comes from the session and the product from the screen; both must be set before
    // the query opens.
    Q_ProdutoPrincipal.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), vSequencialProduto);
    Q_ProdutoPrincipal.open();
    abreListas(tipo);

    Report ppRelatorio(fichaTecnicaLayout(tipo, logo, usuario));
    framework::print::DatasetCursor principal(Q_ProdutoPrincipal);
    // Reads through principal, so as the report moves to the next product the sections bound to
    // this cursor show that product without any rebinding.
    CurrentRowCursor produto(principal);
    ppRelatorio.setCursor(QString::fromLatin1(cursor::ProdutoPrincipal), &principal);
    ppRelatorio.setCursor(QString::fromLatin1(cursor::Produto), &produto);

    // Each list hands its rows of the product being printed.
    const std::pair<const char *, data::Dataset *> listas[] = {
        {cursor::DescricaoIdiomas, &Q_DescricaoIdiomas},
        {cursor::PadraoQualidade, &Q_PadraoQualidade},
        {cursor::PadraoMicrobiologico, &Q_PadraoMicrobiologico},
        {cursor::InformacaoNutricional, &Q_InformacaoNutricional},
        {cursor::ImagensProduto, &Q_ImagensProduto},
        {cursor::ImagensEmbalagemPrimaria, &Q_ImagensEmbalagemPrimaria},
        {cursor::ImagensEmbalagemSecundaria, &Q_ImagensEmbalagemSecundaria},
        {cursor::EmbalagemPrimaria, &Q_EmbalagemPrimaria},
        {cursor::EmbalagemSecundaria, &Q_EmbalagemSecundaria},
        {cursor::Revisao, &Q_Revisao},
    };
    // Each cursor is allocated on its own, so the pointers held by the report and the callbacks
    // stay valid while the vector grows. The vector itself lives until saida has returned.
    std::vector<std::unique_ptr<framework::print::DatasetGroupCursor>> cursores;
    for (const auto &[nome, dataset] : listas) {
        // A list this layout has not opened, and that no earlier run opened, has no rows to offer
        // and gets no cursor.
        if (!dataset->isActive())
            continue;
        auto *c = cursores
                      .emplace_back(std::make_unique<framework::print::DatasetGroupCursor>(
                          *dataset, QStringList{QStringLiteral("SEQUENCIAL_PRODUTO")}))
                      .get();
        ppRelatorio.setCursor(QString::fromLatin1(nome), c);
        // When the report reopens a list, the cursor is narrowed to the rows whose
        // SEQUENCIAL_PRODUTO matches the master's row. Without this a sheet for several products
        // would not separate their rows.
        ppRelatorio.onReopen(QString::fromLatin1(nome), [c](const DataCursor &master) { c->selectFor(master); });
    }
    for (const char *memo : {memoBand::Caracteristica, memoBand::EmbalagemPrimaria, memoBand::EmbalagemSecundaria,
                             memoBand::Revisao}) {
        const QString nome = QString::fromLatin1(memo);
        // The name is captured by value because the callback runs in saida, long after this loop
        // variable is gone.
        ppRelatorio.onBeforePrint(nome, [nome](BandEvent &event) { dimensionaMemo(event, nome); });
    }
    // The primary packaging photos go with its description.
    for (const char *fotos : {FotosEmbalagemPrimariaTitulo, FotosEmbalagemPrimariaDetalhe}) {
        ppRelatorio.onBeforePrint(QString::fromLatin1(fotos), [](BandEvent &event) {
            const DataCursor *p = event.cursor(QString::fromLatin1(cursor::Produto));
            // Without the cursor the band is left as the layout has it; only a packaging text
            // known to be empty hides the photos and their title.
            if (p && vazio(p->value(QString::fromLatin1(memoBand::EmbalagemPrimaria))))
                event.band().visible = false;
        });
    }
    saida(ppRelatorio);
}

// Writes one layout of one product to a PDF without showing a dialog of its own, and returns the
// path written. Any failure is an exception, so a returned path means the export succeeded.
QString TF_RFichaTecnica::gerarPDF(const QVariant &pSequencialProduto, int layout, const QString &caminho)
{
    // Comes first so that a wrong layout number throws before the key list or the current product
    // is changed.
    const QChar tipo = codigoDoLayout(layout);
    // One product's sheet: nothing another run left in key list 1.
    data::LimpaClausulaIn(1);
    setSequencialProduto(pSequencialProduto);
    QString arquivo = caminho;
    if (arquivo.isEmpty()) {
        const QString nome = QStringLiteral("Produto") + pSequencialProduto.toString() + QStringLiteral(".pdf");
        const QString pasta = QDir::tempPath();
        // Without a given path the file goes to the temporary folder: product key 123 becomes
        // Produto123.pdf there. With no such folder the bare name is used, relative to the working
        // directory.
        arquivo = pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
    }
    produzRelatorio(tipo, [&arquivo](Report &report) {
        // An existing file is replaced, so a second call for the same product under the default
        // name overwrites the first result.
        const ExportResult result = exportPdf(report, arquivo, {{}, Overwrite::Replace});
        if (!result.ok())
            throw std::runtime_error(result.error.toStdString());
    });
    return arquivo;
}

void TF_RFichaTecnica::fichaExportacaoProduto(const QVariant &codigoProduto, bool imprimir)
{
    data::LimpaClausulaIn(1);
    edtProduto->setValue(codigoProduto.toDouble());
    // The user has already been told that the code is unknown, so there is nothing to add here.
    if (!edtProdutoExit())
        return;
    ckbLayoutComercial->setChecked(false);
    ckbLayoutExportacao->setChecked(true);
    // Goes through the button's handler, so its checks apply here too; the button passed as sender
    // is what selects printer or preview.
    B_VisualizaClick(imprimir ? B_Imprime : B_Visualiza);
}

// Several products in one run: the first is given by code and becomes the screen's product, which
// B_VisualizaClick requires, and the whole set is given by internal keys through key list 1.
void TF_RFichaTecnica::fichaExportacaoProdutos(const QVariant &codigoPrimeiro, const QVariantList &sequenciais, bool imprimir)
{
    data::LimpaClausulaIn(1);
    edtProduto->setValue(codigoPrimeiro.toDouble());
    if (!edtProdutoExit())
        return;
    // Filled only after the first product was found, so an unknown code leaves the list empty for
    // the next run.
    data::InsereClausulaIn(1, sequenciais);
    ckbLayoutComercial->setChecked(false);
    ckbLayoutExportacao->setChecked(true);
    B_VisualizaClick(imprimir ? B_Imprime : B_Visualiza);
}

} // namespace velta::screens::documents
