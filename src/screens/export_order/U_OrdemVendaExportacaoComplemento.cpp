/*
 * Builds one dialog with three group boxes, each holding a memo bound to an address field of the
 * same record, and shows one of them at a time. The constructor creates all three; showEndereco()
 * then picks one through prepareEndereco() and runs the dialog, so a single instance serves every
 * address. The memos work on the caller's data source, and the code here has no load or save step
 * of its own.
 */
#include "screens/export_order/U_OrdemVendaExportacaoComplemento.h"

#include "framework/editors/TDBMemo.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace velta::framework::editors;

namespace velta::screens::export_order {
using velta::framework::editors::TDBMemo;

namespace {

// Every group has this fixed height, so the dialog opens at 150 + 65 = 215 pixels whichever
// address is shown.
constexpr int GroupHeight = 150;
// What the dialog needs beyond the group shown: the tool bar and the margins.
constexpr int FrameHeight = 65;

} // namespace

TF_OrdemVendaExportacaoComplemento::TF_OrdemVendaExportacaoComplemento(velta::data::DataSource *record,
                                                                       QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoComplemento"));
    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    // The memo pointer comes in by reference so that the member is filled here, while the group is
    // handed back as the result.
    auto addGroup = [&](const QString &name, const QString &memoName, const QString &field, TDBMemo *&memo) {
        auto *group = new QGroupBox(ClientArea);
        group->setObjectName(name);
        group->setFixedHeight(GroupHeight);
        auto *inner = new QVBoxLayout(group);
        memo = new TDBMemo(record, field, group);
        memo->setObjectName(memoName);
        inner->addWidget(memo);
        layout->addWidget(group);
        return group;
    };
    gbEnderecoNotificado = addGroup(QStringLiteral("gbEnderecoNotificado"), QStringLiteral("mmEnderecoNotificado"),
                                    QStringLiteral("ENDERECO_NOTIFICADO"), mmEnderecoNotificado);
    gbEnderecoImportador = addGroup(QStringLiteral("gbEnderecoImportador"), QStringLiteral("mmEnderecoImportador"),
                                    QStringLiteral("ENDERECO_CLIENTE"), mmEnderecoImportador);
    gbEnderecoConsignatario = addGroup(QStringLiteral("gbEnderecoConsignatario"),
                                       QStringLiteral("mmEnderecoConsignatario"),
                                       QStringLiteral("ENDERECO_CONSIGNATARIO"), mmEnderecoConsignatario);
    // Takes up any spare height, so that the one visible group stays at the top when the user
    // enlarges the dialog.
    layout->addStretch(1);
    resize(520, GroupHeight + FrameHeight);
    // Must come last, because it sets titles on the groups made above. The class name is spelled
    // out since a virtual call in a constructor goes no further down than this class.
    TF_OrdemVendaExportacaoComplemento::retranslateUi();
}

TF_OrdemVendaExportacaoComplemento::~TF_OrdemVendaExportacaoComplemento() = default;

QGroupBox *TF_OrdemVendaExportacaoComplemento::group(Endereco which) const
{
    switch (which) {
    case Endereco::Importador:
        return gbEnderecoImportador;
    case Endereco::Notificado:
        return gbEnderecoNotificado;
    case Endereco::Consignatario:
        return gbEnderecoConsignatario;
    }
    // Only a value outside the three enumerators gets here. prepareEndereco() uses the result
    // directly, so a new enumerator needs its own case above.
    return nullptr;
}

void TF_OrdemVendaExportacaoComplemento::prepareEndereco(Endereco which)
{
    QGroupBox *shown = group(which);
    for (QGroupBox *g : {gbEnderecoNotificado, gbEnderecoImportador, gbEnderecoConsignatario})
        g->setVisible(g == shown);
    // Only the height is set again; a width the user has chosen stays.
    resize(width(), shown->height() + FrameHeight);
}

void TF_OrdemVendaExportacaoComplemento::showEndereco(Endereco which)
{
    prepareEndereco(which);
    exec();
}

void TF_OrdemVendaExportacaoComplemento::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Complemento Ordem Venda Exportação"));
    gbEnderecoNotificado->setTitle(tr("Endereço Notificado"));
    gbEnderecoImportador->setTitle(tr("Endereço Importador"));
    gbEnderecoConsignatario->setTitle(tr("Endereço Consignatário"));
}
} // namespace velta::screens::export_order
