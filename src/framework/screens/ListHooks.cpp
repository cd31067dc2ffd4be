/*
 * Holds the process-wide filter factory and listing printer, which start empty and can be swapped
 * at run time.
 */
#include "framework/screens/ListHooks.h"

#include <utility>

namespace velta::framework::screens {

namespace {

ListFilterFactory &filterFactory()
{
    // Built on first use, so a library can install itself even during static initialisation,
    // whatever the order of the source files.
    static ListFilterFactory factory;
    return factory;
}

ListingPrinter &printer()
{
    static ListingPrinter current;
    return current;
}

} // namespace

ListFilterDialog::~ListFilterDialog() = default;

ListFilterFactory setListFilterFactory(ListFilterFactory factory)
{
    return std::exchange(filterFactory(), std::move(factory));
}

const ListFilterFactory &listFilterFactory()
{
    return filterFactory();
}

ListingPrinter setListingPrinter(ListingPrinter newPrinter)
{
    return std::exchange(printer(), std::move(newPrinter));
}

const ListingPrinter &listingPrinter()
{
    return printer();
}

} // namespace velta::framework::screens
