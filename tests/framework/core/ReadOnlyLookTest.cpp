// The one look of locked boxes: every kind of box takes the disabled background when made
// read-only, whichever way (HabilitaControles or setReadOnly), and its own when editable.
#include "framework/core/ControlAccess.h"
#include "framework/core/ReadOnlyLook.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

using namespace velta::framework::core;

using namespace velta;

// Catches boxes of one kind left white while others turn grey, a box that stays grey once
// editable again, a box whose own colour is lost, and a look that outlives its watcher.
TEST(ReadOnlyLook, EveryBoxTakesTheLockedShadeAndGetsItsOwnBack)
{
    QWidget window;
    QPointer<QObject> watcher = installReadOnlyLook(&window);
    auto *layout = new QVBoxLayout(&window);
    auto *line = new QLineEdit;
    auto *tinted = new QLineEdit;
    QPalette own = tinted->palette();
    own.setColor(QPalette::Base, Qt::yellow);
    tinted->setPalette(own);
    auto *text = new QTextEdit;
    auto *plain = new QPlainTextEdit;
    auto *spin = new QSpinBox;
    const QList<QWidget *> boxes{line, tinted, text, plain, spin};
    for (QWidget *box : boxes)
        layout->addWidget(box);
    const QColor white = line->palette().color(QPalette::Active, QPalette::Base);
    const QColor shade = readOnlyShade(line);
    ASSERT_NE(white, shade);

    for (QWidget *box : {line, tinted})
        static_cast<QLineEdit *>(box)->setReadOnly(true);
    text->setReadOnly(true);
    plain->setReadOnly(true);
    spin->setReadOnly(true);
    for (QWidget *box : boxes)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            EXPECT_EQ(box->palette().color(group, QPalette::Base).name(), shade.name()) << boxes.indexOf(box);

    HabilitaControles(&window, true);  // line and tinted editable again (the others are disabled)
    EXPECT_EQ(line->palette().color(QPalette::Active, QPalette::Base), white);
    EXPECT_EQ(tinted->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    HabilitaControles(&window, false);
    EXPECT_EQ(line->palette().color(QPalette::Active, QPalette::Base), shade);

    delete watcher.data();
    line->setReadOnly(false);
    EXPECT_EQ(line->palette().color(QPalette::Active, QPalette::Base), shade);  // no rule any more
}
