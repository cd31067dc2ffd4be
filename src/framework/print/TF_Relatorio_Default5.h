#pragma once
// The base of the column listings: an A4 banded report with the title and the current
// company's logo at the top of the first page, and on every page a footer with the
// system's name, the date of issue and the page number. Derived listings add their column
// header and detail bands to Relatorio's body.

#include "framework/report/Report.h"

#include <QCoreApplication>

class QWidget;

namespace velta::framework::print {
class TF_Relatorio_Default5
{
    Q_DECLARE_TR_FUNCTIONS(TF_Relatorio_Default5)

public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5 &) = delete;
    TF_Relatorio_Default5 &operator=(const TF_Relatorio_Default5 &) = delete;

    velta::framework::report::Report Relatorio;

    // The title label's text (also the document's name for printers and PDF readers).
    void setTitle(const QString &title);
    QString title() const;

    bool isLandscape() const;
    // Turns the page to landscape: the footer's four right-hand items (issue date and page
    // number with their labels) move right by the width the bands gain, rules and the
    // title widen by it.
    void setLandscape();
    // Width of the bands between the margins (mm).
    double bandWidth() const;

    // Loads the current company's logo into QRImage1, once; a failure leaves it empty.
    void loadLogo();
    // Shows the report in the preview window, modally; the logo is loaded first.
    void Preview(QWidget *parent = nullptr);

    // Names of the bands and elements, as hooks and tests reach them.
    static constexpr char TitleBand[] = "TitleBand1";
    static constexpr char PageFooterBand[] = "PageFooterBand1";
    static constexpr char TitleLabel[] = "QRLabelTitulo";
    static constexpr char Logo[] = "QRImage1";

protected:
    // Widens the elements that span the page (rules, the title) by `dx` when it turns.
    virtual void pageWidened(double dx);

private:
    bool m_logoLoaded = false;
};
} // namespace velta::framework::print
