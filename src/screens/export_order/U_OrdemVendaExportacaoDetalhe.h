#pragma once
// The export order detail ("Detalhes Ordem Venda de Exportação"): one export order's header
// and its areas, one tab each. The header is the current row of the list screen's
// MainTable (bound through its DS_MainTable); each tab's content is a panel class of its
// own. Opened for a new order, for editing, or for consultation, in which nothing but the
// exit acts.

#include "C_DetailGrid5.h"
#include "DataSource.h"
#include "Dataset.h"

class TF_OrdemVendaExportacao;

class TF_OrdemVendaExportacaoDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    // The list screen whose MainTable holds the record.
    explicit TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao *list, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalhe() override;

    velta::data::Dataset Q_ParametroExportacao;
    velta::data::Dataset Q_ParametroMatriz;
    velta::data::Dataset Q_Invoice;

    // Shows the list's current order with every control but the exit off; nothing is
    // written and closing asks nothing.
    void Consulta();
    bool isConsultation() const { return m_consultation; }
    // The list screen whose MainTable holds the record (its DS_MainTable binds the fields).
    TF_OrdemVendaExportacao *list() const { return m_list; }

protected:
    TF_OrdemVendaExportacao *m_list = nullptr;
    bool m_consultation = false;
};

extern TF_OrdemVendaExportacaoDetalhe *F_OrdemVendaExportacaoDetalhe;
