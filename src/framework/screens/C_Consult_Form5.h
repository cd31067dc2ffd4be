#pragma once
// The consultation screen of the main family: a single screen that can be maximised, with
// the locate, details, print and (hidden) chart buttons, a print dialog and the title-click
// ordering of its grids.

#include "framework/screens/C_Global_Form5.h"
#include "framework/screens/ScreenSupport.h"

#include <QPrinter>

#include <memory>

namespace velta::framework::screens {
class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;

    QToolButton *B_Localiza = nullptr;
    QToolButton *b_detalhe = nullptr;
    QToolButton *b_imprime = nullptr;
    QToolButton *b_grafico = nullptr;

    // The print dialog's printer; PrintDialog1Execute() shows the dialog over it. Created on
    // first use: a printer loads the print system's plug-in and asks for the default printer,
    // which the screen's opening need not wait for.
    QPrinter &PrintDialog1();
    bool PrintDialog1Execute();

    // Orders the grid's query by the clicked column's field and opens it again.
    void CliqueTitulo(velta::data::Dataset &query, const QString &fieldName);

protected:
    // Finishes a pending edit: the current field's leave check runs and the focus leaves it.
    // Query screens extend it (and return early when it returns false).
    virtual bool B_LocalizaClick();
    virtual void b_detalheClick() {}
    virtual void b_imprimeClick() {}
    virtual void b_graficoClick() {}
    void retranslateUi() override;

private:
    std::unique_ptr<QPrinter> m_printDialog1;
};
} // namespace velta::framework::screens
