#pragma once
// What every tab panel of the export order detail has in common: the detail's context
// (DetailContext.h) and the lifecycle the detail runs over all its panels. Every hook is
// empty here; a panel fills the ones its tab needs:
//   showOrder()        its part of the detail's show, once the record and the company's
//                      parameters are ready and the tab visibility is set;
//   applyEnabling()    the enabling that follows the company's parameters, after the
//                      category and type rules of the show;
//   tabEntered()       its tab became the current one (every time);
//   loadOnFirstShow()  then, the first time its tab is shown after a show (every time when
//                      the panel called setLoadedEveryShow());
//   activate()         the detail became the active window again (FormActivate);
//   closeOrder()       the detail closes (FormClose): close the panel's datasets;
//   retranslateUi()    the texts, again when the language changes.

#include <QWidget>

namespace velta::screens::export_order {
class DetailContext;

class DetailTabPanel : public QWidget
{
    Q_OBJECT
public:
    DetailTabPanel(DetailContext &context, const QString &objectName, QWidget *parent = nullptr);
    ~DetailTabPanel() override;

    DetailContext &context() const { return m_context; }

    virtual void showOrder() {}
    virtual void applyEnabling() {}
    virtual void activate() {}
    virtual void closeOrder() {}

    // The detail shows an order: the next showing of the tab loads it again.
    void forgetLoad() { m_loaded = false; }
    // The tab became the current one: tabEntered(), then the load when it is due.
    void tabShown();

protected:
    virtual void tabEntered() {}
    virtual void loadOnFirstShow() {}
    virtual void retranslateUi() {}
    // The panel is loaded every time its tab is shown, not only the first time.
    void setLoadedEveryShow(bool every) { m_loadEveryShow = every; }

    void changeEvent(QEvent *event) override;

    DetailContext &m_context;

private:
    bool m_loaded = false;
    bool m_loadEveryShow = false;
};
} // namespace velta::screens::export_order
