#pragma once
// A detail level of a grid: the records of a dataset shown under the rows of a master grid,
// each expanded master row with its own records in a nested TDBGrid.
//
//   auto *containers = new GridLevel(DS_Container, this);      // every container of the order
//   containers->setLink(QStringLiteral("ID_INVOICE"), QStringLiteral("ID_INVOICE"));
//   containers->setColumns(containerColumns());                 // std::vector<GridColumn>
//   containers->setMultiSelect(true);
//   auto *contents = new GridLevel(DS_ContainerProduto, this);
//   contents->setLink(QStringLiteral("ID_CONTAINER"), QStringLiteral("ID_CONTAINER"));
//   contents->setColumns(contentColumns());
//   containers->setDetailLevel(contents);                       // containers expand to contents
//   invoiceGrid->setDetailLevel(containers);                    // an existing TDBGrid, as it is
//   connectGuarded(containers, &GridLevel::viewCreated, this, [](TDBGrid *view) { ... });
//
// - The level's dataset holds every record of the level (for the order, one statement). A
//   master row's records are those whose link field equals the master's key field, in the
//   dataset's order; they are grouped once per load of the dataset, not per master row.
// - Each expanded master row shows a nested TDBGrid (TDBGrid.h, "Detail levels") over a
//   GridModel of its records only (GridModel::setRecordFilter): the level's columns, its own
//   header, footer sums over its rows, the level's read-only flag, new-item row (a record
//   appended there gets the master's key as its link) and selection mode. viewCreated() hands
//   each nested grid to the screen as it is made (handlers, row colours, key presses).
// - Changes of columns and options made here reach every nested grid and the ones to come.
// - The level remembers which master keys are expanded to it, so that reloading any level
//   keeps what was expanded wherever the keys are still there, and a nested grid made again
//   (scrolled back into view) shows its rows expanded as they were.
// - Nested grids exist only for the expanded rows in and near the view (the heights of the
//   others come from their record counts), so memory stays bounded however much is expanded.

#include "data/DataSource.h"
#include "framework/grid/GridColumn.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace velta::framework::grid {

class TDBGrid;

class GridLevel : public QObject
{
    Q_OBJECT
public:
    // The level listens to the source before any of its nested grids does.
    explicit GridLevel(data::DataSource *source, QObject *parent = nullptr);
    ~GridLevel() override;

    data::DataSource *dataSource() const { return m_source; }
    data::Dataset *dataset() const;

    // The master's key field and this level's field holding it.
    void setLink(const QString &masterKeyField, const QString &linkField);
    const QString &masterKeyField() const { return m_masterKeyField; }
    const QString &linkField() const { return m_linkField; }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn> &columns() const { return m_columns; }
    void setColumnVisible(const QString &fieldName, bool visible);
    void setColumnReadOnly(const QString &fieldName, bool readOnly);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool hasNewItemRow() const { return m_newItemRow; }
    void setNewItemRow(bool on);
    // Several whole rows selectable at once (with Ctrl and Shift).
    bool isMultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);

    // The level below this one (its rows expand to it); null for none.
    GridLevel *detailLevel() const { return m_detail; }
    void setDetailLevel(GridLevel *detail);

    // The records (dataset rows, ascending) of a master key.
    std::vector<int> recordsOf(const QVariant &key) const;

    // The master keys expanded to this level.
    bool isExpanded(const QVariant &key) const { return key.isValid() && m_expanded.contains(key.toString()); }
    void setExpanded(const QVariant &key, bool expanded);
    // Expands (or collapses) the key and, below it, every record's key at the levels below.
    void setExpandedBelow(const QVariant &key, bool expanded);

    // The height of a nested grid of this level apart from its rows (frame, header, footer,
    // and the horizontal scroll bar when its columns are wider than `room`), measured once
    // per width on a grid made for it.
    int chromeHeight(int room) const;

    // The sum of a number field over every record of the level (the level's total, as each
    // nested grid's footer sums its own rows).
    double sum(const QString &fieldName) const;

    // The nested grids of this level living now, in the order they were made.
    QList<TDBGrid *> views() const;
    // The records selected in its nested grids (dataset rows, ascending).
    std::vector<int> selectedRecords() const;

    // Applies the level's columns and options to a nested grid (TDBGrid does it when it
    // makes one).
    void setUpView(TDBGrid *view);

signals:
    void viewCreated(velta::framework::grid::TDBGrid *view);

private:
    void invalidateGroups() { m_groupsValid = false; }
    void forEachView(const std::function<void(TDBGrid *)> &apply);

    QPointer<data::DataSource> m_source;
    QString m_masterKeyField;
    QString m_linkField;
    std::vector<GridColumn> m_columns;
    bool m_readOnly = false;
    bool m_newItemRow = false;
    bool m_multiSelect = false;
    QPointer<GridLevel> m_detail;
    QSet<QString> m_expanded;
    mutable QHash<int, int> m_chrome; // by room
    mutable QHash<QString, std::vector<int>> m_groups;
    mutable bool m_groupsValid = false;
    mutable QList<QPointer<TDBGrid>> m_views;
};

} // namespace velta::framework::grid
