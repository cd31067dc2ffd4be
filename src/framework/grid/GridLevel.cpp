/*
 * Keeps one set of columns, options and expanded keys for all nested grids over a detail dataset.
 * Setters of columns and options store the setting and pass it to the living grids, while
 * setUpView() gives the stored ones to a new grid, so a new option has to be added in both places.
 * recordsOf() leads from a master key to dataset rows through groups built on demand and marked
 * stale by the source's signals. Groups and expanded keys are both looked up by the key's text, so
 * keys with equal text are the same key here.
 */
#include "framework/grid/GridLevel.h"

#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace velta::framework::grid {

using data::DataSource;

GridLevel::GridLevel(DataSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source)
{
    // Connected before any nested grid's model, so the groups are stale before a model asks.
    if (m_source) {
        connect(m_source, &DataSource::datasetChanged, this, &GridLevel::invalidateGroups);
        connect(m_source, &DataSource::dataReset, this, &GridLevel::invalidateGroups);
        connect(m_source, &DataSource::rowInserted, this, &GridLevel::invalidateGroups);
        connect(m_source, &DataSource::rowRemoved, this, &GridLevel::invalidateGroups);
        // A changed row counts too, since the edit may have moved the record to another master by
        // changing its link field.
        connect(m_source, &DataSource::rowChanged, this, &GridLevel::invalidateGroups);
    }
}

GridLevel::~GridLevel() = default;

data::Dataset *GridLevel::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

void GridLevel::setLink(const QString &masterKeyField, const QString &linkField)
{
    m_masterKeyField = masterKeyField;
    m_linkField = linkField;
    // The groups were built from the old link field.
    m_groupsValid = false;
}

void GridLevel::forEachView(const std::function<void(TDBGrid *)> &apply)
{
    for (TDBGrid *view : views())
        apply(view);
}

void GridLevel::setColumns(std::vector<GridColumn> columns)
{
    m_columns = std::move(columns);
    // Header, footer and column widths decide the chrome height. The cache is emptied before the
    // grids change, so a height asked for during the update is measured with the new columns.
    m_chrome.clear();
    forEachView([this](TDBGrid *view) { view->gridModel()->setColumns(m_columns); });
}

void GridLevel::setColumnVisible(const QString &fieldName, bool visible)
{
    for (GridColumn &column : m_columns)
        if (column.fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            column.setVisible(visible);
    m_chrome.clear();
    forEachView([&](TDBGrid *view) { view->gridModel()->setColumnVisible(fieldName, visible); });
}

void GridLevel::setColumnReadOnly(const QString &fieldName, bool readOnly)
{
    for (GridColumn &column : m_columns)
        if (column.fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            column.setReadOnly(readOnly);
    forEachView([&](TDBGrid *view) { view->gridModel()->setColumnReadOnly(fieldName, readOnly); });
}

void GridLevel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    forEachView([readOnly](TDBGrid *view) { view->setReadOnly(readOnly); });
}

void GridLevel::setNewItemRow(bool on)
{
    m_newItemRow = on;
    forEachView([on](TDBGrid *view) { view->setNewItemRow(on); });
}

void GridLevel::setMultiSelect(bool on)
{
    m_multiSelect = on;
    forEachView([on](TDBGrid *view) {
        view->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    });
}

void GridLevel::setDetailLevel(GridLevel *detail)
{
    m_detail = detail;
    forEachView([detail](TDBGrid *view) { view->setDetailLevel(detail); });
}

// Link values 7, 9, 7 and null in records 0 to 3 give the groups "7" with 0 and 2, and "9" with 1;
// record 3 belongs to no master. A null key, or one without a group, gives an empty list.
std::vector<int> GridLevel::recordsOf(const QVariant &key) const
{
    const data::Dataset *ds = dataset();
    if (!ds || !ds->isActive() || !key.isValid())
        return {};
    if (!m_groupsValid) {
        m_groups.clear();
        const data::Field link = ds->findField(m_linkField);
        for (int record = 0; link.isValid() && record < ds->rowCount(); ++record) {
            const QVariant value = ds->value(record, link.index());
            if (value.isValid())
                m_groups[value.toString()].push_back(record);
        }
        // Set even when the link field was not found: the groups then stay empty, and the search
        // is not repeated until something marks them stale.
        m_groupsValid = true;
    }
    return m_groups.value(key.toString());
}

void GridLevel::setExpanded(const QVariant &key, bool expanded)
{
    if (!key.isValid())
        return;
    if (expanded)
        m_expanded.insert(key.toString());
    else
        m_expanded.remove(key.toString());
}

// Goes down recursively: each record of the key supplies the master key for the next level, until
// a level has no detail. Only the remembered keys change here; no nested grid is told.
void GridLevel::setExpandedBelow(const QVariant &key, bool expanded)
{
    setExpanded(key, expanded);
    const data::Dataset *ds = dataset();
    if (!m_detail || !ds || !ds->isActive())
        return;
    const data::Field detailKey = ds->findField(m_detail->masterKeyField());
    for (const int record : recordsOf(key))
        if (detailKey.isValid())
            m_detail->setExpandedBelow(ds->value(record, detailKey.index()), expanded);
}

int GridLevel::chromeHeight(int room) const
{
    if (const auto known = m_chrome.constFind(room); known != m_chrome.constEnd())
        return *known;
    // A grid of no rows, set up as the nested grids are.
    TDBGrid probe;
    // The probe is the model's parent and lives on the stack, so both are gone on return. It does
    // not pass through setUpView(), which keeps it out of m_views.
    auto *model = new GridModel(m_source, &probe);
    model->setColumns(m_columns);
    model->setRecordFilter(m_linkField, QVariant(), [](const QVariant &) { return std::vector<int>(); });
    probe.setModel(model);
    probe.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The probe is never shown, so the style has to be applied by hand before its parts are
    // measured.
    probe.ensurePolished();
    const int height = probe.chromeHeight(room);
    m_chrome.insert(room, height);
    return height;
}

// Nulls add 0, and the total is 0 without an active dataset or when the field is unknown. Records
// count here whether or not their master is expanded.
double GridLevel::sum(const QString &fieldName) const
{
    const data::Dataset *ds = dataset();
    const data::Field field = ds && ds->isActive() ? ds->findField(fieldName) : data::Field();
    double total = 0;
    for (int record = 0; field.isValid() && record < ds->rowCount(); ++record)
        total += ds->value(record, field.index()).toDouble();
    return total;
}

QList<TDBGrid *> GridLevel::views() const
{
    // Entries of destroyed grids have become null and are removed here, which is why m_views is
    // mutable.
    m_views.removeAll(nullptr);
    QList<TDBGrid *> views;
    views.reserve(m_views.size());
    for (const QPointer<TDBGrid> &view : std::as_const(m_views))
        if (!view->isHidden()) // a dropped one waits to be deleted
            views << view.data();
    return views;
}

std::vector<int> GridLevel::selectedRecords() const
{
    std::vector<int> records;
    for (TDBGrid *view : views()) {
        const GridModel *model = view->gridModel();
        for (const QModelIndex &row : view->selectionModel()->selectedRows())
            if (const int record = model->recordOf(row.row()); record >= 0)
                records.push_back(record);
    }
    // The grids come in the order they were made, not in record order: 8 and 9 from one and 2 from
    // the next become 2, 8, 9.
    std::sort(records.begin(), records.end());
    return records;
}

// Needs a grid that already has its GridModel, and one call per grid: a second call would list it
// twice in m_views, and selectedRecords() would return its records twice.
void GridLevel::setUpView(TDBGrid *view)
{
    m_views << view;
    view->gridModel()->setColumns(m_columns);
    view->gridModel()->retranslate(); // captions in the language of now
    view->setReadOnly(m_readOnly);
    view->setNewItemRow(m_newItemRow);
    view->setSelectionMode(m_multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (m_detail)
        view->setDetailLevel(m_detail);
}

} // namespace velta::framework::grid
