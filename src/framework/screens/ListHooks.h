#pragma once
// The filter dialog and the column listing that the list screens' filter and print buttons
// open. They live in their own libraries, which install themselves here; until one is
// installed the button does nothing.

#include <QString>

#include <functional>
#include <memory>

class QAbstractItemView;
class QWidget;

namespace velta::data {
class Dataset;
} // namespace velta::data

namespace velta::framework::screens {

// The filter dialog as a list screen uses it: the screen copies its saved criteria into
// criteria(), runs Filtro() on its main query and, when OK() tells that a new filter was
// applied, copies the criteria back.
class ListFilterDialog
{
public:
    virtual ~ListFilterDialog();
    virtual data::Dataset &criteria() = 0;
    // Shows the dialog modally; on OK the main query gets the new filter and is reopened.
    virtual void Filtro(data::Dataset &MTable) = 0;
    virtual bool OK() const = 0;
};

using ListFilterFactory = std::function<std::unique_ptr<ListFilterDialog>(QWidget *owner)>;
// Returns the previous factory.
ListFilterFactory setListFilterFactory(ListFilterFactory factory);
const ListFilterFactory &listFilterFactory();

// A listing of a grid's shown columns and rows, previewed.
struct ListingRequest
{
    QAbstractItemView *grid = nullptr;
    QString title;
    QWidget *owner = nullptr;
    bool maximizedPreview = false;
};

using ListingPrinter = std::function<void(const ListingRequest &request)>;
// Returns the previous printer.
ListingPrinter setListingPrinter(ListingPrinter printer);
const ListingPrinter &listingPrinter();

} // namespace velta::framework::screens
