#pragma once
// What every tab panel of the export order detail has in common: the detail screen it
// belongs to (the record, the company parameters, the consultation mode and the enabling
// helpers that honour it). Each tab is a panel class of its own, built on this one.

#include <QWidget>

class TF_OrdemVendaExportacaoDetalhe;

class DetailTabPanel : public QWidget
{
    Q_OBJECT
public:
    DetailTabPanel(TF_OrdemVendaExportacaoDetalhe &detail, const QString &objectName, QWidget *parent = nullptr);
    ~DetailTabPanel() override;

    TF_OrdemVendaExportacaoDetalhe &detail() const { return m_detail; }

protected:
    TF_OrdemVendaExportacaoDetalhe &m_detail;
};
