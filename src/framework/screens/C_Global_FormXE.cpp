/*
 * Gives the second family's screens their window flags and Enter handling, and offers static
 * helpers that rewrite the update flags of a dataset's fields. The two menu items are created by
 * derived screens, so the methods that use them accept null pointers.
 */
#include "framework/screens/C_Global_FormXE.h"

#include "framework/core/EnterAsTab.h"

#include <QAction>

using namespace velta::framework::core;

namespace velta::framework::screens {
TCF_Global_FormXE::TCF_Global_FormXE(QWidget *parent)
    : BaseScreen(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    velta::framework::core::EnterAsTab::install(this, {.memoKeepsEnter = false});
}

void TCF_Global_FormXE::retranslateUi()
{
    BaseScreen::retranslateUi();
    if (Localizar)
        Localizar->setText(tr("Localizar"));
    if (LimparFiltro)
        LimparFiltro->setText(tr("Limpar Filtro"));
}

void TCF_Global_FormXE::SetFlagField(velta::data::Dataset &dataset, const QStringList &fields,
                                     velta::data::UpdateFlags flags)
{
    for (const QString &name : fields) {
        // The definition is held by reference, so the changes land in the dataset itself.
        velta::data::FieldDef &def = dataset.fieldDef(name);
        def.updateFlags = flags;
        def.required = false;
    }
}

void TCF_Global_FormXE::SetFlagKey(velta::data::Dataset &dataset, const QStringList &keyFields)
{
    using velta::data::UpdateFlag;
    // Key names absent from the dataset's list are added, so they get flags too. With fields ID
    // and NOME and keys id and FILIAL, the list becomes ID, NOME, FILIAL: ID and FILIAL receive
    // the three key flags, while NOME loses InKey and keeps its other flags.
    QStringList names = dataset.fieldNames();
    for (const QString &key : keyFields)
        if (!names.contains(key, Qt::CaseInsensitive))
            names.append(key);
    for (const QString &name : names) {
        velta::data::FieldDef &def = dataset.fieldDef(name);
        if (keyFields.contains(name, Qt::CaseInsensitive))
            def.updateFlags = UpdateFlag::InUpdate | UpdateFlag::InWhere | UpdateFlag::InKey;
        else
            def.updateFlags &= ~velta::data::UpdateFlags(UpdateFlag::InKey);
    }
}

void TCF_Global_FormXE::LocalizaFiltro()
{
    // No screen of the module carries a find-and-filter component: both items stay hidden.
    if (Localizar)
        Localizar->setVisible(false);
    if (LimparFiltro)
        LimparFiltro->setVisible(false);
}
} // namespace velta::framework::screens
