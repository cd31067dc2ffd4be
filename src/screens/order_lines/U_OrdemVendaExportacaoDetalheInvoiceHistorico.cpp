/*
 * Runs a dialog over one row of an invoice's history, held in the dataset of the InvoiceHistorico
 * it is given. The editors are bound to that row, and leaving the situation code looks up its
 * description or refuses the code. The constructor hangs a callback into the shared
 * InvoiceHistorico and the destructor takes it out again, so that object has to outlive the
 * dialog. The read-only flag works in two places: it keeps Altera from starting an edit, and
 * applyOsgt turns it into switched-off controls at each show.
 */
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"

#include "data/DataSource.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBMemo.h"
#include "screens/order_lines/InvoiceHistorico.h"
#include "screens/order_lines/InvoiceHistoricoSql.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::editors;

namespace velta::screens::order_lines {

namespace {

// The meta-object's class name is the context tr() uses, so captions set through the helpers are
// looked up beside those of tr().
const char *context()
{
    return TF_OrdemVendaExportacaoDetalheInvoiceHistorico::staticMetaObject.className();
}

const QString IdSituacao = QStringLiteral("ID_SITUACAO_INVOICE");
const QString DescricaoSituacao = QStringLiteral("DESCRICAO_SITUACAO");

} // namespace

TF_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico(
    InvoiceHistorico &historico, QWidget *parent)
    : TF_DetailGrid5(parent)
    , m_historico(historico)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceHistorico"));
    build();
    // A post refused for want of a situation brings the user to it.
    m_historico.onSituacaoObrigatoria = [this] {
        // The post may be refused while the dialog is hidden or its code field is switched off;
        // the focus then stays where it is.
        if (isVisible() && Situacao->code()->isEnabled())
            FocaControle(Situacao->code());
    };
    TF_OrdemVendaExportacaoDetalheInvoiceHistorico::retranslateUi();
}

TF_OrdemVendaExportacaoDetalheInvoiceHistorico::~TF_OrdemVendaExportacaoDetalheInvoiceHistorico()
{
    // The callback captures this dialog. Left in place, the next refused post after the dialog is
    // gone would call into a destroyed object.
    m_historico.onSituacaoObrigatoria = nullptr;
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::build()
{
    data::DataSource *ds = m_historico.DS_Historico;
    auto *grid = new QGridLayout(ClientArea);
    grid->setContentsMargins(8, 8, 8, 8);

    edtData = new TDBDateEdit(ds, QStringLiteral("DATA"), ClientArea);
    edtData->setObjectName(QStringLiteral("edtData"));
    grid->addWidget(translatedLabel(ClientArea, context(), QT_TR_NOOP("Data"), edtData), 0, 0);
    grid->addWidget(edtData, 0, 1);

    Situacao = new TDBLookupField(ds, QStringLiteral("Situacao"), IdSituacao, DescricaoSituacao, ClientArea);
    setTranslatedText(Situacao->label(), context(), QT_TR_NOOP("Situação"));
    Situacao->setSearch([] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaSituacao)); });
    Situacao->setLeaveCheck([this] { return edtSituacaoExit(); });
    Situacao->place(grid, 1);

    mmDescricao = new TDBMemo(ds, QStringLiteral("DESCRICAO"), ClientArea);
    mmDescricao->setObjectName(QStringLiteral("mmDescricao"));
    auto *descricao = translatedLabel(ClientArea, context(), QT_TR_NOOP("Descrição"), mmDescricao);
    descricao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(descricao, 2, 0);
    // The memo spans columns 1 and 2, and column 2 and row 2 carry the stretch, so the room gained
    // by enlarging the window goes to the text.
    grid->addWidget(mmDescricao, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);

    FirstTabField = edtData;
    resize(560, 320);
}

QString TF_OrdemVendaExportacaoDetalheInvoiceHistorico::msgSituacaoInexistente()
{
    return tr("Situação da Invoice não cadastrada!");
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Histórico"));
}

// Returns false only for a code that is filled in but has no description. An empty code is
// accepted and empties the description; a row that is not being edited is accepted untouched.
bool TF_OrdemVendaExportacaoDetalheInvoiceHistorico::edtSituacaoExit()
{
    data::Dataset &q = m_historico.Q_Historico;
    if (!q.isEditing() || isRecordLocked())
        return true;
    const bool informado = !q.field(IdSituacao).isNull();
    const QVariant descricao = informado ? q.connection()->scalar(QString::fromUtf8(sql::Q_DescricaoSituacao),
                                                                  {{QStringLiteral("codigo"), q.field(IdSituacao).value()}})
                                         : QVariant();
    // A description equal to the one shown is not written again (the row stays unchanged).
    const QVariant shown = q.field(DescricaoSituacao).value();
    // Validity is compared besides the text because an invalid value and an empty text both
    // convert to an empty string.
    if (shown.isValid() != descricao.isValid() || shown.toString() != descricao.toString())
        q.field(DescricaoSituacao).setValue(descricao);
    // The description was already emptied above, so a refused code does not stand beside the name
    // of the former one.
    if (informado && !descricao.isValid()) {
        Dialogs::warning(msgSituacaoInexistente());
        return false;
    }
    return true;
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::setOsgtSomenteLeitura(bool somenteLeitura)
{
    m_osgtSomenteLeitura = somenteLeitura;
    // While hidden there is nothing to apply, as FormShow calls applyOsgt before the dialog
    // appears.
    if (isVisible())
        applyOsgt();
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::Altera()
{
    // The flag is tested at this moment: setting it later switches the controls off but does not
    // end an edit already begun.
    if (!m_osgtSomenteLeitura)
        TF_DetailGrid5::Altera();
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::FormShow()
{
    applyOsgt();
    TF_DetailGrid5::FormShow();
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::applyOsgt()
{
    // Applied in both directions, so a dialog shown again after a read-only opening gets its
    // controls back.
    const bool on = !m_osgtSomenteLeitura;
    for (QWidget *w : std::initializer_list<QWidget *>{edtData, Situacao->code(), Situacao->button(), mmDescricao,
                                                        B_Novo, B_Grava})
        enableControl(w, on);
    // Every item of both pop-up menus but the exit, which always closes the dialog.
    for (QAction *a : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1})
        enableAction(a, on);
}

} // namespace velta::screens::order_lines
