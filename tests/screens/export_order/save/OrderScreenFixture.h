#pragma once
// What the tests of the export order's save and of its tabs' writes share: the module on a
// fixture, the list screen whose MainTable holds the order, the detail, and reads of what
// is stored by a session of their own.

#include "ScreenFixture.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "TestDatabase.h"

#include <memory>
#include <string>

namespace velta::test {

class OrderScreenFixture : public ScreenFixture
{
public:
    void startOrderScreens(const char *fixturePath)
    {
        startModule(fixturePath);
        list = std::make_unique<screens::export_order::TF_OrdemVendaExportacao>();
        detail = screens::export_order::F_OrdemVendaExportacaoDetalhe;
    }
    void TearDown() override
    {
        if (list->MainTable.isActive())
            list->MainTable.cancelUpdates();
        detail->hide();
        list.reset();
        ScreenFixture::TearDown();
    }

    data::Dataset &record() { return list->MainTable; }
    // Read by a session of its own: the module's may be gone.
    std::string stored(const std::string &sql)
    {
        if (!observer)
            observer = db.connectSuperuser();
        return scalar(observer.get(), sql);
    }
    // The rows of a table for the order, as "a|b|c" items in key order.
    std::string rows(const std::string &columns, const std::string &table, int order)
    {
        return stored("SELECT COALESCE(string_agg(concat_ws('|', " + columns + "), ';' ORDER BY 1), '') FROM (SELECT "
                      + columns + " FROM " + table + " WHERE id_ordem_venda = " + std::to_string(order)
                      + " ORDER BY 1) x");
    }

    std::unique_ptr<screens::export_order::TF_OrdemVendaExportacao> list;
    screens::export_order::TF_OrdemVendaExportacaoDetalhe *detail = nullptr;
    PgConnPtr observer;
};

} // namespace velta::test
