#pragma once
// The fixture of the containers' tests: containers_fixture.sql loaded, the module started,
// order 100 open as the containers' order record, and the containers made from what the test
// adds to ContainersOrdem::Ordem (record already set).

#include "data/Dataset.h"
#include "data/U_Datamodule_Library.h"
#include "ScreenFixture.h"
#include "screens/order_lines/ContainersOrdem.h"

#include <memory>
#include <string>

namespace velta::test {

class ContainersFixture : public ScreenFixture
{
protected:
    void startOrder(screens::order_lines::ContainersOrdem::Ordem o)
    {
        startModule(VELTA_CONTAINERS_FIXTURE);
        super = db.connectSuperuser();
        data::Connection &c = data::DataModule_Library->Database1;
        order = std::make_unique<data::Dataset>(&c);
        order->setSql(QStringLiteral("SELECT * FROM velta_ven.ordem_venda WHERE id_ordem_venda = 100"));
        order->open();
        o.record = order.get();
        containers = std::make_unique<screens::order_lines::ContainersOrdem>(&c, o);
        containers->open();
    }
    void TearDown() override
    {
        containers.reset();
        order.reset();
        ScreenFixture::TearDown();
    }

    data::Dataset &q() { return containers->Q_Container; }
    std::string stored(const std::string &sql) { return scalar(super.get(), sql); }

    PgConnPtr super;
    std::unique_ptr<data::Dataset> order;
    std::unique_ptr<screens::order_lines::ContainersOrdem> containers;
};

} // namespace velta::test
