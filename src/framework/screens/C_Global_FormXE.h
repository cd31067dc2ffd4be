#pragma once
// The frame of the second family (screens on the second connection): the same frame as the
// main family, Enter moving to the next field (a memo does not keep it), the field-flag
// helpers, and the locate and clear-filter items of the screens that have them.

#include "data/Dataset.h"
#include "framework/screens/BaseScreen.h"

#include <QStringList>

class QAction;

namespace velta::framework::screens {
class TCF_Global_FormXE : public velta::framework::screens::BaseScreen
{
    Q_OBJECT
public:
    explicit TCF_Global_FormXE(QWidget *parent = nullptr);

    // Each named field gets exactly these update flags and loses its required mark
    // (calculated and joined columns get none, so they are never written).
    static void SetFlagField(velta::data::Dataset &dataset, const QStringList &fields,
                             velta::data::UpdateFlags flags);
    // The named fields become the key of the dataset's updates (used in updates, in the
    // where clause and as key); every other field stops being part of the key.
    static void SetFlagKey(velta::data::Dataset &dataset, const QStringList &keyFields);

    // The locate and clear-filter items, on the screens that have them.
    QAction *Localizar = nullptr;
    QAction *LimparFiltro = nullptr;

    // Wires the items to the screen's find-and-filter component and shows them; without
    // one (every screen of the module) both stay hidden.
    void LocalizaFiltro();

protected:
    void retranslateUi() override;
};
} // namespace velta::framework::screens
