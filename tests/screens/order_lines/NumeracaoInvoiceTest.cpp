// Automatic invoice numbers: the head office's counter, suffix and mask, numbers typed by
// hand skipped, and each number committed on its own whatever the save does.
#include "NumeracaoInvoiceFixture.h"
#include "TestDatabase.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "screens/order_lines/NumeracaoInvoice.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace velta::test;
using velta::data::Connection;
using velta::screens::order_lines::NumeracaoInvoice;

namespace {

std::string counterOf(PGconn *c, int company)
{
    return scalar(c, "SELECT coalesce(ultimo_numero_invoice::text, '-') FROM velta_ven.parametro_exportacao"
                     " WHERE codigo_empresa = $1",
                  {std::to_string(company)});
}

class NumeracaoInvoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.execSuperuser(NumberingFixture);
        save.attach(savePg.get());
        counter.attach(counterPg.get());
    }

    TestDatabase db;
    PgConnPtr savePg = db.connectApp();
    PgConnPtr counterPg = db.connectApp();
    PgConnPtr check = db.connectSuperuser();
    Connection save{QStringLiteral("Data_Base")};
    Connection counter{QStringLiteral("Counter")};
};

// Catches the branch's own counter or suffix used instead of its head office's, a suffix
// written without its "/", an empty suffix or counter mishandled, the mask's padding
// missing, and a number already carried by an invoice (padded or typed bare) handed out
// again. Steps run in order on the same counters.
TEST_F(NumeracaoInvoiceTest, TakesTheHeadOfficesNextFreeNumber)
{
    struct Step
    {
        int company;
        const char *text;
        int headOffice;
        const char *counterAfter;
    };
    const Step steps[] = {
        {2, "43/BR", 1, "43"},         // branch: head office's counter; 42/BR typed by hand skipped
        {1, "44/BR", 1, "44"},         // the head office itself
        {3, "2", 3, "2"},              // empty counter reads 0; "1" is taken; no suffix
        {6, "000010/VR", 6, "10"},     // mask pads; 000008/VR and 9/VR are taken
        {6, "000011/VR", 6, "11"},
    };
    NumeracaoInvoice numbering(save, counter);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.text);
        const NumeracaoInvoice::Numero n = numbering.proximo(s.company);
        EXPECT_EQ(n.texto, QString::fromUtf8(s.text));
        EXPECT_EQ(n.empresaMatriz, s.headOffice);
        EXPECT_EQ(counterOf(check.get(), s.headOffice), s.counterAfter);
    }
    EXPECT_EQ(counterOf(check.get(), 2), "900");
    EXPECT_EQ(numbering.proximo(6).mascara, QStringLiteral("000000/LL;1;_"));
}

// Catches numbering switched on by the head office's flag instead of the order company's,
// and a branch whose head office has no parameters numbered from somewhere else.
TEST_F(NumeracaoInvoiceTest, FlagIsTheCompanysAndAHeadOfficeWithoutParametersIsRefused)
{
    NumeracaoInvoice numbering(save, counter);
    EXPECT_TRUE(numbering.automatica(2));
    EXPECT_FALSE(numbering.automatica(1));
    EXPECT_FALSE(numbering.automatica(5));
    EXPECT_THROW(numbering.proximo(4), velta::data::DatasetError);
    EXPECT_EQ(counterOf(check.get(), 4), "5");
}

// Catches the increment run inside the save's transaction: a save rolled back after taking
// its number leaves the counter moved (a gap), the next save gets the next number; the
// counter connection's own transaction is refused rather than joined. Without a counter
// connection given, numbers come over a connection of the object's own.
TEST_F(NumeracaoInvoiceTest, NumberIsCommittedOutsideTheSave)
{
    for (bool ownConnection : {false, true}) {
        SCOPED_TRACE(ownConnection ? "own connection" : "given connection");
        std::unique_ptr<NumeracaoInvoice> numbering =
            ownConnection ? std::make_unique<NumeracaoInvoice>(save) : std::make_unique<NumeracaoInvoice>(save, counter);
        save.begin();
        const NumeracaoInvoice::Numero first = numbering->proximo(2);
        save.exec(QStringLiteral("INSERT INTO velta_ven.invoice (id_ordem_venda, numero_invoice) VALUES (20, :n)"),
                  {{QStringLiteral("n"), first.texto}});
        save.rollback();
        EXPECT_EQ(counterOf(check.get(), 1), std::to_string(first.numero));
        EXPECT_EQ(numbering->proximo(2).texto, QStringLiteral("%1/BR").arg(first.numero + 1));
    }
    counter.begin();
    EXPECT_THROW(NumeracaoInvoice(save, counter).proximo(2), velta::data::DatasetError);
    counter.rollback();
}

TEST(NumeracaoInvoiceFormat, NumberMaskAndSuffix)
{
    struct Case
    {
        qint64 number;
        const char *suffix;
        const char *mask;
        const char *text;
    };
    const Case cases[] = {
        {43, "BR", "", "43/BR"},
        {43, "", "", "43"},
        {43, "VR", "000000/LL;1;_", "000043/VR"},
        {1234567, "VR", "000000/LL;1;_", "1234567/VR"},
        {43, "", "!999999;1;_", "43"},
        {5, "", "!990000", "0005"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumeracaoInvoice::formata(c.number, QString::fromUtf8(c.suffix), QString::fromUtf8(c.mask)),
                  QString::fromUtf8(c.text));
    }
}

} // namespace
