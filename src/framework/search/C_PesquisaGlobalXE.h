#pragma once
// The search dialog of the screens on the second connection (direct purchase orders): the
// same dialog, keys and handlers as TF_PesquisaGlobal5, its query running on
// Global_Library->DBXConnection. The connection exists once a purchase order screen has
// opened it; Open before that throws.
//
// The dataset keeps its rows on the client, so the query serves the grid directly where the
// original needed a client-side copy of it.

#include "framework/search/C_PesquisaGlobal5.h"

namespace velta::framework::search {
class TF_PesquisaGlobalXE : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobalXE(QWidget *parent = nullptr);

protected:
    velta::data::Connection *connection() const override;
};

// The module-wide instance (SearchDialogs.h opens and frees it; built on first use).
extern SharedDialog<TF_PesquisaGlobalXE> F_PesquisaGlobalXE;
} // namespace velta::framework::search
