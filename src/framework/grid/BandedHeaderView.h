#pragma once
// The column header of grids: captions, and when the model gives columns bands
// (BandIndexRole), a strip above them with one box per run of neighbouring columns of the
// same band holding the band's caption. Clicks on the band strip do nothing (only column
// titles are clicked).

#include <QHeaderView>

namespace velta::framework::grid {

class BandedHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit BandedHeaderView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    bool hasBands() const;
    // Height of the band strip (0 without bands).
    int bandHeight() const;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int band(int logicalIndex) const;
    void bandsMayHaveChanged();
    bool inBandStrip(const QMouseEvent *event) const;
    void paintBand(QPainter &painter, int firstLogical, int lastLogical) const;
    // The plain header's size hint, measured again only when the captions, the hidden
    // sections, the font or the style changed: a reset of the rows (the same columns) keeps
    // it, where QHeaderView would measure every caption again.
    QSize captionsSizeHint() const;
    QString captionsKey() const;
    void forgetSizeHint() { m_sizeHint = QSize(); }

    mutable int m_hasBands = -1; // -1: not known yet
    bool m_pressInBand = false;
    mutable QSize m_sizeHint; // invalid: not measured
    mutable QString m_sizeHintKey;
    mutable bool m_captionsToCheck = false; // a reset came: compare the captions when measuring
};

} // namespace velta::framework::grid
