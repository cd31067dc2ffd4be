/*
 * Turns the notices a dataset sends into Qt signals for bound widgets. setDataset() registers the
 * source with the dataset, which then reports through datasetEvent(). The link is undone from
 * whichever side goes first: the source's destructor unregisters it, and datasetDestroyed() clears
 * the pointer.
 */
#include "data/DataSource.h"

namespace velta::data {

DataSource::DataSource(QObject *parent)
    : QObject(parent)
{
}

DataSource::DataSource(Dataset *dataset, QObject *parent)
    : QObject(parent)
{
    setDataset(dataset);
}

DataSource::~DataSource()
{
    if (m_dataset)
        m_dataset->removeSource(this);
}

void DataSource::setDataset(Dataset *dataset)
{
    if (dataset == m_dataset)
        return;
    if (m_dataset)
        m_dataset->removeSource(this);
    m_dataset = dataset;
    if (m_dataset)
        m_dataset->addSource(this);
    emit datasetChanged();
}

void DataSource::datasetDestroyed()
{
    // No removeSource() here, because the dataset calling this is already being destroyed.
    m_dataset = nullptr;
    emit datasetChanged();
}

void DataSource::datasetEvent(Dataset::Notice notice, int arg)
{
    using Notice = Dataset::Notice;
    // arg is a flag for Active and Controls, a field index for FieldValue and a row index for
    // Current and the Row notices.
    switch (notice) {
    case Notice::Active:
        emit activeChanged(arg != 0);
        break;
    case Notice::State:
        emit stateChanged(state());
        break;
    case Notice::Current:
        emit currentChanged(arg);
        break;
    case Notice::FieldValue:
        emit fieldChanged(arg);
        break;
    case Notice::Row:
        emit rowChanged(arg);
        break;
    case Notice::RowInserted:
        emit rowInserted(arg);
        break;
    case Notice::RowRemoved:
        emit rowRemoved(arg);
        break;
    case Notice::Reset:
        emit dataReset();
        break;
    case Notice::Controls:
        emit controlsDisabledChanged(arg != 0);
        break;
    case Notice::Fields:
        emit fieldDefsChanged();
        break;
    }
}

} // namespace velta::data
