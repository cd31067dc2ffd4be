// Pictures of a list and a record screen of each family with their pop-up menus, written
// when VELTA_SCREENSHOT_DIR names a folder (for looking at captions, tool bars and
// shortcuts); otherwise the test only checks that the screens paint.
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include "framework/grid/TDBGrid.h"

#include <QDir>
#include <QMenu>
#include <QPixmap>

using namespace velta::framework::core;
using namespace velta::framework::grid;

using namespace velta;
using namespace velta::test;

namespace {

// The fixture's helpers split the work: save grabs a widget, checks the picture and writes it when
// a folder is given, while saveMenu opens a pop-up menu over its window, passes it to save and
// closes it again.
class ScreenshotTest : public ScreenTest
{
protected:
    void save(QWidget *widget, const QString &name)
    {
        const QPixmap picture = widget->grab();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        const QString folder = qEnvironmentVariable("VELTA_SCREENSHOT_DIR");
        // An unset variable reads as an empty string, so nothing is written then and the null
        // check above is the only one made on the picture.
        if (!folder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    void saveMenu(QMenu *menu, QWidget *window, const QString &name)
    {
        menu->popup(window->mapToGlobal(QPoint(40, 60)));
        // popup() returns without waiting for the menu to close, so the event loop gets a moment
        // to show and paint it before the grab.
        QTest::qWait(20);
        save(menu, name);
        menu->close();
    }
};

TEST_F(ScreenshotTest, BothFamilies)
{
    SampleList list;
    showActive(&list);
    save(&list, QStringLiteral("velta_list_form5"));
    saveMenu(list.PopupMenu1, &list, QStringLiteral("velta_list_form5_menu"));

    SampleRecord record;
    list.MainTable.moveTo(1);
    // The steps are queued before AlteraRegistro because that call shows the record modally. A
    // timer runs them once record is the active modal window, and record.close() ends the modal
    // loop so that the test goes on.
    whenModal(&record, [&] {
        save(&record, QStringLiteral("velta_record_form5"));
        saveMenu(record.PopupMenu1, &record, QStringLiteral("velta_record_form5_menu"));
        record.close();
    });
    record.AlteraRegistro(list.MainTable);
    list.close();

    SampleListXE listXE;
    // The XE list is handed its connection before it is shown and its table is opened explicitly,
    // two calls the first list does without.
    listXE.setConnection(&data::DataModule_Library->Database1);
    showActive(&listXE);
    listXE.MainTable.open();
    save(&listXE, QStringLiteral("velta_list_xe"));
    saveMenu(listXE.Main_PopupMenu, &listXE, QStringLiteral("velta_list_xe_menu"));

    SampleRecordXE recordXE;
    whenModal(&recordXE, [&] {
        save(&recordXE, QStringLiteral("velta_record_xe"));
        saveMenu(recordXE.Detail_PopupMenu, &recordXE, QStringLiteral("velta_record_xe_menu"));
        recordXE.close();
    });
    recordXE.AlteraRegistro(listXE.MainTable);
    listXE.close();
}

} // namespace
