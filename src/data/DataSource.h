#pragma once
// Tells the widgets bound to a dataset what changed. Grids and data-aware editors connect
// to its signals; the dataset calls it, so the dataset itself stays a plain class. While
// the dataset's controls are disabled nothing is signalled but controlsDisabledChanged;
// enabling them signals dataReset(), stateChanged() and currentChanged(), after which a
// bound widget must re-read everything.

#include "data/Dataset.h"

#include <QObject>

namespace velta::data {

class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr);
    explicit DataSource(Dataset *dataset, QObject *parent = nullptr);
    ~DataSource() override;

    Dataset *dataset() const { return m_dataset; }
    void setDataset(Dataset *dataset);
    DatasetState state() const { return m_dataset ? m_dataset->state() : DatasetState::Inactive; }

signals:
    // Another dataset (or none) is served; re-read everything.
    void datasetChanged();
    void activeChanged(bool active);
    // The state changed, or the dataset became read-only or writable.
    void stateChanged(velta::data::DatasetState state);
    // The current record moved (row index, -1 when none).
    void currentChanged(int row);
    // A field of the current record changed value.
    void fieldChanged(int field);
    // The values of one record changed (posted, cancelled, edited).
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    // Rows reloaded or replaced (open, close, refresh, cancelled updates, controls enabled).
    void dataReset();
    void controlsDisabledChanged(bool disabled);
    // The dataset's after-open event has run: the fields' display formats and edit masks it
    // sets are in place now.
    void fieldDefsChanged();

private:
    friend class Dataset;
    void datasetEvent(Dataset::Notice notice, int arg);
    void datasetDestroyed();

    Dataset *m_dataset = nullptr;
};

} // namespace velta::data
