#pragma once
// The column listing of a grid, which the list screens' print button previews: one bold
// caption per listed column in the column header band (repeated on every page) and one
// data text per column in the detail band, at the column's width on screen.

#include "framework/print/TF_Relatorio_Default5.h"

#include <QStringList>

#include <memory>

class QAbstractItemView;

namespace velta::framework::report {
class DataCursor;
} // namespace velta::framework::report

namespace velta::framework::print {
class TF_Listagem5 : public TF_Relatorio_Default5
{
public:
    TF_Listagem5();
    ~TF_Listagem5() override;

    // Builds the listing's columns from the grid's shown columns, left to right; the
    // listing reads the grid's rows. Captions and texts of numeric fields are right-aligned.
    // A column that would end beyond the page turns a portrait page to landscape (once);
    // a column that does not fit even then is left out. Returns false, building nothing,
    // when the grid has no dataset.
    bool CriaRelatorio(QAbstractItemView *grid);

    // The fields of the listed columns, in order (after CriaRelatorio).
    const QStringList &listedFields() const { return m_listed; }

    static constexpr char ColumnHeaderBand[] = "ColumnHeaderBand1";
    static constexpr char DetailBand[] = "DetailBand1";

protected:
    void pageWidened(double dx) override;

private:
    std::unique_ptr<velta::framework::report::DataCursor> m_cursor;
    QStringList m_listed;
};

// Makes the list screens' print button (TF_EntryGrid5, TCF_EntryGridXE) preview the
// column listing of their grid, titled as the screen asks; removeListingPrinter() undoes it.
void installListingPrinter();
void removeListingPrinter();
} // namespace velta::framework::print
