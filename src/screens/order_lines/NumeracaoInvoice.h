#pragma once
// Automatic invoice numbers. A company that numbers its invoices automatically takes them
// from its head office's counter (velta_ven.parametro_exportacao.ultimo_numero_invoice; a
// branch uses its head office's row, a company that is no branch its own): the number, as
// the head office's mask pads it, then "/" and the head office's suffix when it has one
// ("43", "43/BR", "000043/VR" under the mask "000000/LL").
//
// Each number is taken in a step of its own that is committed at once: one UPDATE ...
// RETURNING run outside any transaction on the counter connection, never on the save's
// connection, so neither the save's commit nor its rollback touches the counter and no two
// callers ever get the same number. A number that an invoice already carries (typed by
// hand) is skipped and the next one taken. A number taken for a save that then fails is not
// given back: it stays a gap in the counter.
//
// The counter connection is the one given, else the module's second connection when it is
// open and idle, else a connection of its own to the save connection's server and login,
// opened on first use and closed with the object.

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace velta::data {
class Connection;
} // namespace velta::data

namespace velta::screens::order_lines {

class NumeracaoInvoice
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::NumeracaoInvoice)
public:
    struct Numero
    {
        int empresaMatriz = 0;   // the head office whose counter gave the number
        qint64 numero = 0;       // the counter's value taken
        QString texto;           // NUMERO_INVOICE to store
        QString mascara;         // the head office's edit mask of the number (empty: none)
    };

    // save: the connection the invoice is saved on (the free test reads there, so that the
    // save's own uncommitted invoices count). counter: where numbers are taken; it must not
    // be inside a transaction when a number is taken.
    explicit NumeracaoInvoice(data::Connection &save);
    NumeracaoInvoice(data::Connection &save, data::Connection &counter);
    ~NumeracaoInvoice();
    NumeracaoInvoice(const NumeracaoInvoice &) = delete;
    NumeracaoInvoice &operator=(const NumeracaoInvoice &) = delete;

    // Whether the order's company numbers its invoices automatically.
    bool automatica(int codigoEmpresaOrdem);

    // Takes the next free number for an order of the company. Throws data::DbError when the
    // database fails, data::DatasetError (a message for the user) when the head office has
    // no export parameters or the counter connection is inside a transaction.
    Numero proximo(int codigoEmpresaOrdem);

    // The last number this object took from a counter, also when proximo() failed after
    // taking it (0: none yet): what a failed save leaves as a gap.
    qint64 ultimoNumeroTomado() const { return m_ultimoTomado; }

    // The text of a number: padded with zeros to the leading '0' positions of the mask, then
    // "/" and the suffix when there is one.
    static QString formata(qint64 numero, const QString &sufixo, const QString &mascara);

private:
    data::Connection &counter();

    data::Connection &m_save;
    data::Connection *m_counter = nullptr;
    std::unique_ptr<data::Connection> m_own;
    qint64 m_ultimoTomado = 0;
};

} // namespace velta::screens::order_lines
