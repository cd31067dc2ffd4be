/*
 * Takes automatic invoice numbers from the head office's counter and shapes them into the stored
 * text. proximo() works on two connections: counter() supplies the one where the number is taken
 * and committed, while the save's connection tells whether an invoice already carries it. Callers
 * ask automatica() first, since proximo() does not test that setting itself.
 */
#include "screens/order_lines/NumeracaoInvoice.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "framework/screens/ScreenSupport.h"
#include "screens/order_lines/NumeracaoInvoiceSql.h"

#include <libpq-fe.h>

#include <QStringList>

namespace velta::screens::order_lines {

namespace {

// The save connection's server and login as a conninfo (values quoted for libpq).
QString conninfoOf(data::Connection &connection)
{
    // Options without a value are left out. The backslash is doubled before the quote is escaped,
    // otherwise the backslash added for the quote would be doubled too: a'b\c becomes a\'b\\c. Key
    // and value go into one arg() call so that a "%1" inside a value is not replaced.
    QStringList parts;
    if (PQconninfoOption *options = PQconninfo(connection.handle())) {
        for (PQconninfoOption *o = options; o->keyword; ++o) {
            if (!o->val || !*o->val)
                continue;
            QString value = QString::fromUtf8(o->val);
            value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
            parts << QStringLiteral("%1='%2'").arg(QString::fromUtf8(o->keyword), value);
        }
        // libpq allocates the option array, and the caller has to release it; the values were
        // copied into QStrings before this.
        PQconninfoFree(options);
    }
    return parts.join(u' ');
}

} // namespace

NumeracaoInvoice::NumeracaoInvoice(data::Connection &save)
    : m_save(save)
{
}

NumeracaoInvoice::NumeracaoInvoice(data::Connection &save, data::Connection &counter)
    : m_save(save), m_counter(&counter)
{
}

// Defined here, where Connection is a complete type, because the unique_ptr member has to delete
// one.
NumeracaoInvoice::~NumeracaoInvoice() = default;

// Reads the company's own row, not the head office's, although the number itself comes from the
// head office's counter. Without a row the statement gives 0, hence false.
bool NumeracaoInvoice::automatica(int codigoEmpresaOrdem)
{
    return m_save.scalar(QString::fromUtf8(sql::Q_NumeracaoAutomaticaInvoice),
                         {{QStringLiteral("codigo_empresa"), codigoEmpresaOrdem}})
               .toInt()
           == 1;
}

// A given connection is returned as it is, and proximo() checks its state. The second connection
// is tested at each call because it may have entered a transaction since the last one.
data::Connection &NumeracaoInvoice::counter()
{
    if (m_counter)
        return *m_counter;
    data::Connection *second = framework::screens::secondConnectionOrNull();
    if (second && second != &m_save && second->isConnected() && !second->inTransaction())
        return *second;
    // The private connection is kept between calls and opened anew only if it is no longer
    // connected.
    if (!m_own || !m_own->isConnected()) {
        m_own = std::make_unique<data::Connection>(QStringLiteral("NumeracaoInvoice"));
        m_own->open(conninfoOf(m_save));
    }
    return *m_own;
}

NumeracaoInvoice::Numero NumeracaoInvoice::proximo(int codigoEmpresaOrdem)
{
    data::Connection &c = counter();
    if (&c == &m_save || c.inTransaction())
        throw data::DatasetError(tr("A numeração da invoice não pode ser feita dentro de uma transação."));
    const QString take = QString::fromUtf8(sql::Q_ProximoNumeroInvoice);
    const QString used = QString::fromUtf8(sql::Q_NumeroInvoiceUsado);
    // Each pass moves the counter on by one. If it stands at 42 and an invoice already carries 43,
    // the first pass takes 43 and drops it, and the second returns 44.
    for (;;) {
        const data::QueryResult r = c.exec(take, {{QStringLiteral("codigo_empresa"), codigoEmpresaOrdem}});
        if (r.rowCount() == 0)
            throw data::DatasetError(
                tr("A matriz da empresa %1 não possui Parâmetros de Exportação para numerar a invoice.")
                    .arg(codigoEmpresaOrdem));
        Numero n;
        n.empresaMatriz = r.value(0, 0).toInt();
        n.numero = r.value(0, 1).toLongLong();
        // Stored before the test below, which can throw when the number is already taken.
        m_ultimoTomado = n.numero;
        const QString sufixo = r.value(0, 2).toString();
        n.mascara = r.value(0, 3).toString();
        n.texto = formata(n.numero, sufixo, n.mascara);
        // The unpadded form catches numbers typed without the mask's zeros: "43/VR" blocks
        // "000043/VR" as well.
        const QString simples = formata(n.numero, sufixo, {});
        if (m_save.scalar(used, {{QStringLiteral("numero"), n.texto}, {QStringLiteral("numero_simples"), simples}})
                .toInt()
            == 0)
            return n;
    }
}

// Counts the zeros at the head of the mask's first section, up to ";". The characters ! > < 9 #
// are passed over uncounted, and any other ends the count: "000000/LL" gives 6, so 43 with suffix
// VR becomes "000043/VR".
QString NumeracaoInvoice::formata(qint64 numero, const QString &sufixo, const QString &mascara)
{
    QString texto = QString::number(numero);
    int zeros = 0;
    for (const QChar ch : mascara.section(u';', 0, 0)) {
        if (ch == u'0')
            ++zeros;
        else if (ch != u'!' && ch != u'>' && ch != u'<' && ch != u'9' && ch != u'#')
            break;
    }
    // Pads only; a number longer than the mask keeps all its digits, and an empty mask adds none.
    if (texto.size() < zeros)
        texto = QString(zeros - texto.size(), u'0') + texto;
    if (!sufixo.isEmpty())
        texto += u'/' + sufixo;
    return texto;
}

} // namespace velta::screens::order_lines
