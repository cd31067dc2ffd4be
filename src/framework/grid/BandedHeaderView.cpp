/*
 * Draws a grid's header with an optional strip of band boxes above the captions. Two caches drive
 * the layout, whether the model has bands and the measured caption size; const methods fill them
 * on demand, while model signals and font, style or visibility changes clear them. The strip is as
 * high as the caption row, so the size hint doubles when there are bands, captions are painted in
 * the lower half and the boxes over them afterwards. Mouse events in the strip are swallowed
 * before the base class can treat them as clicks on a column.
 */
#include "framework/grid/BandedHeaderView.h"

#include "framework/grid/GridRoles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <utility>

namespace velta::framework::grid {

BandedHeaderView::BandedHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // Hiding or showing a section resizes it from or to 0.
    connect(this, &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
        if (oldSize == 0 || newSize == 0)
            forgetSizeHint();
    });
}

void BandedHeaderView::changeEvent(QEvent *event)
{
    // The old measure goes before the base class reacts, so a size hint asked for during its
    // handling already uses the new font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetSizeHint();
    QHeaderView::changeEvent(event);
}

// Each caption ends with a separator character, so that moving text between columns changes the
// key: "ab", "c" and "a", "bc" would otherwise look the same.
QString BandedHeaderView::captionsKey() const
{
    // Asks the model, not the sections: the header's own layout may still be pending
    // after a reset, and hiding or showing a section forgets the measure by itself.
    QString key;
    const QAbstractItemModel *model = this->model();
    const int sections = !model ? 0 : orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int section = 0; section < sections; ++section) {
        key += model->headerData(section, orientation()).toString();
        key += QChar(2);
    }
    return key;
}

QSize BandedHeaderView::captionsSizeHint() const
{
    // The check flag is cleared whatever the outcome, so one reset costs at most one comparison;
    // equal captions keep the measured size.
    if (std::exchange(m_captionsToCheck, false) && m_sizeHint.isValid() && captionsKey() != m_sizeHintKey)
        m_sizeHint = QSize();
    if (!m_sizeHint.isValid()) {
        // The qualified call matters: this class's own sizeHint() comes back here and would
        // recurse.
        m_sizeHint = QHeaderView::sizeHint();
        m_sizeHintKey = captionsKey();
    }
    return m_sizeHint;
}

void BandedHeaderView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QHeaderView::setModel(model);
    forgetSizeHint();
    if (model) {
        // A reset of the rows mostly keeps the captions: they are compared when next measured.
        connect(model, &QAbstractItemModel::modelReset, this, [this] { m_captionsToCheck = true; });
        connect(model, &QAbstractItemModel::columnsInserted, this, &BandedHeaderView::forgetSizeHint);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &BandedHeaderView::forgetSizeHint);
        connect(model, &QAbstractItemModel::columnsMoved, this, &BandedHeaderView::forgetSizeHint);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &BandedHeaderView::forgetSizeHint);
        connect(model, &QAbstractItemModel::layoutChanged, this, &BandedHeaderView::forgetSizeHint);
        // Slots run in the order of connection, so the size is already forgotten, or marked for
        // checking, when the bands are looked at again.
        connect(model, &QAbstractItemModel::headerDataChanged, this, &BandedHeaderView::bandsMayHaveChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &BandedHeaderView::bandsMayHaveChanged);
        connect(model, &QAbstractItemModel::columnsInserted, this, &BandedHeaderView::bandsMayHaveChanged);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &BandedHeaderView::bandsMayHaveChanged);
    }
    bandsMayHaveChanged();
}

void BandedHeaderView::bandsMayHaveChanged()
{
    // Holds -1, 0 or 1. An unknown state (-1) differs from both answers of hasBands(), so the
    // first call requests a new layout in any case; later ones do so only when bands appear or
    // vanish.
    const int before = m_hasBands;
    m_hasBands = -1;
    if (before != int(hasBands()))
        updateGeometry();
    // Repainted even when the height stays, since captions or the extent of the bands may differ.
    viewport()->update();
}

int BandedHeaderView::band(int logicalIndex) const
{
    const QVariant b = model() ? model()->headerData(logicalIndex, Qt::Horizontal, BandIndexRole) : QVariant();
    return b.isValid() ? b.toInt() : -1;
}

// Scans the model's columns only while the cache is unknown. Hidden columns count too, so hiding
// the last banded column leaves the strip in place.
bool BandedHeaderView::hasBands() const
{
    if (m_hasBands < 0) {
        m_hasBands = 0;
        for (int c = 0; model() && c < model()->columnCount(); ++c)
            if (band(c) >= 0) {
                m_hasBands = 1;
                break;
            }
    }
    return m_hasBands == 1;
}

int BandedHeaderView::bandHeight() const
{
    // Must not use sizeHint(), which adds this very height and would recurse.
    return hasBands() ? captionsSizeHint().height() : 0;
}

QSize BandedHeaderView::sizeHint() const
{
    // Captions 24 pixels high give 48 with bands and 24 without.
    QSize size = captionsSizeHint();
    size.rheight() += bandHeight();
    return size;
}

void BandedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
}

void BandedHeaderView::paintEvent(QPaintEvent *event)
{
    // The base class paints first and has finished with its own painter before a second one is
    // opened on the viewport.
    QHeaderView::paintEvent(event);
    if (!hasBands() || count() == 0)
        return;
    QPainter painter(viewport());
    // Columns are walked in visual order, and hidden ones neither break nor extend a run. Bands 1,
    // 1, -1, 2 give three boxes: columns 0 to 1, column 2 and column 3. Columns without a band
    // form a run as well, so the strip has no gaps.
    int runStart = -1; // logical index of the first column of the current run
    int runEnd = -1;
    int runBand = -2;
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int b = band(logical);
        if (b != runBand && runStart >= 0) {
            paintBand(painter, runStart, runEnd);
            runStart = -1;
        }
        if (runStart < 0) {
            runStart = logical;
            runBand = b;
        }
        runEnd = logical;
    }
    // The last run has no following column to close it.
    if (runStart >= 0)
        paintBand(painter, runStart, runEnd);
}

void BandedHeaderView::paintBand(QPainter &painter, int firstLogical, int lastLogical) const
{
    const int left = sectionViewportPosition(firstLogical);
    // A last column at 180 that is 60 wide puts the right edge at 240; positions already include
    // the scroll offset.
    const int right = sectionViewportPosition(lastLogical) + sectionSize(lastLogical);
    const QRect rect(left, 0, right - left, bandHeight());
    if (!rect.intersects(viewport()->rect()))
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = firstLogical;
    option.position = QStyleOptionHeader::Middle;
    option.textAlignment = Qt::AlignCenter;
    // The first visible column of the run supplies the caption; those of the others are not read.
    const QVariant caption = model()->headerData(firstLogical, Qt::Horizontal, BandRole);
    option.text = caption.toString();
    option.state |= QStyle::State_Enabled;
    painter.save();
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    painter.restore();
}

bool BandedHeaderView::inBandStrip(const QMouseEvent *event) const
{
    // With a strip of 24, y = 23 is inside and y = 24 belongs to the captions. Without bands the
    // height is 0 and nothing matches.
    return event->position().y() < bandHeight();
}

void BandedHeaderView::mousePressEvent(QMouseEvent *event)
{
    m_pressInBand = inBandStrip(event);
    if (m_pressInBand) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void BandedHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    // Decided by where the press began, not by where the button is let go: the base class did not
    // see that press, so it must not see its release.
    if (std::exchange(m_pressInBand, false)) {
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void BandedHeaderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (inBandStrip(event)) {
        event->accept();
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

} // namespace velta::framework::grid
