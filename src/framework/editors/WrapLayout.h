#pragma once
// A layout that places its items side by side, each at its preferred width, and moves the
// items that no longer fit onto the next line; its height follows its width. Used for filter
// rows that must stay readable in a narrow window.

#include <QLayout>
#include <QList>

namespace velta::framework::editors {
class WrapLayout : public QLayout
{
public:
    explicit WrapLayout(QWidget *parent = nullptr, int horizontalSpacing = 16, int verticalSpacing = 4);
    ~WrapLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in rect (only measures when apply is false); returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
};
} // namespace velta::framework::editors
