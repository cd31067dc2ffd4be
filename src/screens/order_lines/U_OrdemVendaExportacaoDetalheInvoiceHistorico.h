#pragma once
// The history dialog of an invoice ("Histórico"): one row of the invoice's history
// (InvoiceHistorico.h), bound to its DS_Historico, opened from the invoice dialog's
// "Histórico" tab for a new row, a change or a consultation. The situation is a look-up over
// velta_ven.situacao_invoice; a code without a situation is refused when it is left.
//
// With the logistics integration restricting the invoice, the tab opens a change read-only
// (setOsgtSomenteLeitura): the row is not put into edit state, and its fields, the search,
// new and save with their menu items and the child grid items are off; the exit stays.

#include "framework/screens/C_DetailGrid5.h"

namespace velta::framework::editors {
class TDBDateEdit;
class TDBLookupField;
class TDBMemo;
} // namespace velta::framework::editors

namespace velta::screens::order_lines {

class InvoiceHistorico;

class TF_OrdemVendaExportacaoDetalheInvoiceHistorico : public framework::screens::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheInvoiceHistorico(InvoiceHistorico &historico, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalheInvoiceHistorico() override;

    velta::framework::editors::TDBDateEdit *edtData = nullptr;
    velta::framework::editors::TDBLookupField *Situacao = nullptr;
    velta::framework::editors::TDBMemo *mmDescricao = nullptr;

    // The read-only opening for the logistics integration; kept until set again, applied at
    // the next show (and at once while shown).
    void setOsgtSomenteLeitura(bool somenteLeitura);
    bool osgtSomenteLeitura() const { return m_osgtSomenteLeitura; }

    // The situation field's leave check: the description of the code; an unknown code
    // refused with its message.
    bool edtSituacaoExit();

    static QString msgSituacaoInexistente();

    // A change opened read-only leaves the row as it is (no edit state, no change stamps).
    void Altera() override;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void build();
    void applyOsgt();

    InvoiceHistorico &m_historico;
    bool m_osgtSomenteLeitura = false;
};

} // namespace velta::screens::order_lines
