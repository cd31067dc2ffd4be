#pragma once
// What is done to a stored container of the order from the "Invoices" tab: its release for
// shipping and for invoicing with their undoing (through pkg_container), moving it to
// another invoice of the order and copying it into one a number of times; and the state of
// the two release buttons.
//
// A move or a copy goes to an invoice of the CURRENT order only: invoice numbers repeat
// across orders, so the number typed is looked up among this order's invoices, and a number
// none or several of them carry is refused.

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>

namespace velta::screens::order_lines {

class ContainersOrdem;

class ContainerAcoes
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::ContainerAcoes)
public:
    // What the actions need of the screen around them.
    struct Tela
    {
        // Whether the user may change the order's containers now (not a consultation, the
        // rights allow it); false: the actions do nothing and the buttons are disabled.
        std::function<bool()> podeAlterar;
        // Focuses the containers grid.
        std::function<void()> focaGrade;
        // Reopens the invoices (and positions them on that invoice when one is given).
        std::function<void(const QVariant &idInvoice)> reabreInvoices;
        // The currency lock of the order header, applied after a release or its undo.
        std::function<void()> aplicaMoeda;
    };

    // The two release buttons.
    struct Botoes
    {
        bool liberarExpedicao = false;
        bool liberarFaturamento = false;
        bool desfazer = false; // the "undo" hints and pictures
        QString hintExpedicao;
        QString hintFaturamento;
    };

    ContainerAcoes(ContainersOrdem &containers, Tela tela);

    // The buttons for a container's type, started-shipping count, shipping order and
    // invoice numbers while the containers query is open (lido false: the values could not
    // be read, both disabled).
    static Botoes botoes(const QVariant &tipo, const QVariant &iniciouExpedicao, const QVariant &sequencialPedido,
                         const QVariant &numeroNota, bool consultaAberta, bool lido = true);
    // The buttons for the focused container (both disabled when the user may not change it).
    Botoes botoesAtuais() const;

    // The release for shipping or its undo (the button's action); true when something was
    // done. The container is read again from the database first.
    bool liberaExpedicao();
    // The release for invoicing or its undo.
    bool liberaFaturamento();
    // Moves the focused container to the order's invoice of that number; false (message
    // shown) keeps the dialog open.
    bool moveContainer(const QString &numeroInvoice);
    // Copies the focused container into the order's invoice of that number quantidade times
    // (1 to 9999); false (message shown) keeps the dialog open. An error of the copy itself
    // is not caught.
    bool copiaContainer(const QString &numeroInvoice, int quantidade);
    // The search of the order's invoices (move and copy dialogs): the number chosen, or
    // empty.
    QString pesquisaInvoice() const;

    // The messages the tests compare.
    static QString msgInvoiceInvalida();
    static QString msgInvoiceAmbigua();
    static QString msgMesmaInvoice();
    static QString msgPortoOrigem(const QString &modo);

private:
    QVariant invoiceDestino(const QString &numero) const;
    // The release routine called (1 shipping, 0 invoicing) and the containers reopened.
    void libera(const QVariant &idInvoice, const QVariant &idContainer, int expedicao);
    // The undo routine called, the container's shipping order cleared and posted, the
    // containers reopened.
    void desfazLiberacao(const QVariant &idContainer);
    bool podeAlterar() const;
    void saveOrder();

    ContainersOrdem &m_containers;
    Tela m_tela;
};

} // namespace velta::screens::order_lines
