/*
 * Tests message boxes, file choices, printing and desktop requests from both ends. The first tests
 * call the static Dialogs helpers while the scripted service of GuiTest is installed, then read
 * back what it recorded; answers have to be queued before the call that uses them, since nobody is
 * there to click. The later tests build a QtDialogService themselves and open real QMessageBox
 * windows. As message() returns only once its box is closed, a timer started beforehand inspects
 * the box and closes it from inside the modal loop.
 */
#include "framework/core/DialogService.h"
#include "GuiTest.h"
#include "TestRows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>

using namespace velta::framework::core;

using namespace velta;

namespace {

using testrows::PrintTo;

using DialogServiceTest = GuiTest;

// Catches helpers that alter texts (trimming the blanks the screens' texts carry) or
// forget the kind, caption or buttons.
TEST_F(DialogServiceTest, ScriptedServiceRecordsEveryBoxExactly)
{
    // The blanks at both ends are deliberate: the text must come back with them below, so a helper
    // that trims its input fails here. No caption is given, which must yield the application's
    // caption.
    Dialogs::error(" Atenção! Valor inválido. Por favor verifique. ");
    Dialogs::warning("Atenção!", Dialogs::warningCaption());
    // Queued ahead because question() returns at once under the scripted service; without it the
    // question would get its negative default and not Yes.
    dialogs.answer(DialogResult::Yes);
    const int answer = Dialogs::question("Deseja excluir registro?", Dialogs::confirmationCaption());

    EXPECT_EQ(answer, DialogResult::Yes);
    // Stops the test here on a wrong count, since the at() calls below need three recorded boxes.
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown().at(0).kind, MessageKind::Error);
    EXPECT_EQ(dialogs.shown().at(0).text, " Atenção! Valor inválido. Por favor verifique. ");
    EXPECT_EQ(dialogs.shown().at(0).caption, Dialogs::applicationCaption());
    EXPECT_EQ(dialogs.shown().at(0).buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs.shown().at(1).caption, ".:: Advertência ::.");
    EXPECT_EQ(dialogs.shown().at(2).kind, MessageKind::Question);
    EXPECT_EQ(dialogs.shown().at(2).caption, ".:: Confirmação ::.");
    EXPECT_EQ(dialogs.shown().at(2).buttons, MessageButtons::YesNo);
}

// Catches an OK box eating the answer queued for the question after it, and a question
// without an answer silently taking Yes.
TEST_F(DialogServiceTest, ScriptedAnswersGoToQuestionsOnly)
{
    // Queued before the information box on purpose: if that box took the No, the queue would be
    // empty and the question would count as unanswered. The count is needed as proof, because an
    // unanswered Yes/No question returns No as well.
    dialogs.answer(DialogResult::No);
    Dialogs::information("Registro gravado.");
    EXPECT_EQ(Dialogs::question("Continuar?"), DialogResult::No);
    EXPECT_EQ(dialogs.unanswered(), 0);

    // With nothing queued the answer depends on the buttons: Cancel where there is a Cancel
    // button, No where there are only Yes and No. Both questions add to unanswered(), which goes
    // from 0 to 2.
    EXPECT_EQ(Dialogs::question("Gravar?", {}, MessageButtons::YesNoCancel), DialogResult::Cancel);
    EXPECT_EQ(Dialogs::question("Excluir?"), DialogResult::No);
    EXPECT_EQ(dialogs.unanswered(), 2);
}

// Catches file, print and desktop requests that reach the real desktop in tests.
TEST_F(DialogServiceTest, ScriptedFilesPrintAndDesktopLaunchNothing)
{
    // One queued choice serves one request. The save request takes it, so the open request after
    // it finds none, yet both are recorded.
    dialogs.chooseFile("/tmp/relatorio.pdf");
    EXPECT_EQ(Dialogs::saveFileName("Exportar", "/tmp", "PDF (*.pdf)"), "/tmp/relatorio.pdf");
    EXPECT_EQ(Dialogs::openFileName("Anexo", "/tmp", "*"), "");  // nothing queued: cancelled
    ASSERT_EQ(dialogs.fileRequests().size(), 2);
    EXPECT_EQ(dialogs.fileRequests().at(0).caption, "Exportar");
    EXPECT_EQ(dialogs.fileRequests().at(0).filter, "PDF (*.pdf)");

    QPrinter printer;
    // Confirms a single print dialog: the first print() takes it and returns true, the second
    // finds nothing queued and returns false. Both count in printDialogs(), so a declined dialog
    // is recorded too.
    dialogs.confirmPrint(true);
    EXPECT_TRUE(Dialogs::print(printer));
    EXPECT_FALSE(Dialogs::print(printer));
    EXPECT_EQ(dialogs.printDialogs(), 2);

    EXPECT_TRUE(Dialogs::openWithDesktop("/tmp/documento.docx"));
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    // The helper is given a plain path, but the service must receive it as a file URL.
    EXPECT_EQ(dialogs.openedUrls().at(0), QUrl::fromLocalFile("/tmp/documento.docx"));

    Dialogs::beep();
    EXPECT_EQ(dialogs.beeps(), 1);
}

// One row of the real-box test: kind and buttons go into the request, icon and standardButtons are
// what the box must show for them, and expected is the number message() must return after the
// click or key press.
struct BoxCase
{
    const char *name;
    MessageKind kind;
    MessageButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons standardButtons;
    QMessageBox::StandardButton clicked;  // NoButton: closed with Escape
    int expected;
};

// Derives from TestWithParam and not from GuiTest, so no scripted service is installed; the test
// talks to its own QtDialogService.
class RealMessageBoxTest : public ::testing::TestWithParam<BoxCase>
{
};

// Catches the real service showing the wrong icon or buttons, rich-text or trimmed texts,
// or answering with Qt's numbers instead of the screens' ones.
TEST_P(RealMessageBoxTest, ShowsAStandardBoxAndAnswersTheScreensNumbers)
{
    const BoxCase &c = GetParam();
    QtDialogService service;
    // Blanks at both ends reveal trimming, and the tag reveals rich text: left to guess the
    // format, Qt would take this for HTML and show a bold 1 in place of the tag.
    const QString text = QStringLiteral(" Atenção! <b>1</b> registro. ");
    bool inspected = false;
    // Has to be started before message(), which blocks until the box closes. The timer fires in
    // the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test, hence the inspected flag set
        // after it and checked once message() has returned.
        ASSERT_NE(box, nullptr);
        inspected = true;
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.standardButtons);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), ".:: Confirmação ::.");
        // Either branch closes the box, which lets message() return. Escape goes through the
        // keyboard because it has no button to click.
        if (c.clicked == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(c.clicked)->click();
    });
    const int result = service.message({c.kind, text, ".:: Confirmação ::.", c.buttons, nullptr});
    EXPECT_TRUE(inspected);
    EXPECT_EQ(result, c.expected);
}

// Escape must give the mildest answer the buttons allow: No for Yes/No, but Cancel once a Cancel
// button is there. A new button set needs a row for each way of closing its box.
const BoxCase boxCases[] = {
    {"error_ok", MessageKind::Error, MessageButtons::Ok, QMessageBox::Critical, QMessageBox::Ok,
     QMessageBox::Ok, DialogResult::Ok},
    {"warning_ok", MessageKind::Warning, MessageButtons::Ok, QMessageBox::Warning,
     QMessageBox::Ok, QMessageBox::Ok, DialogResult::Ok},
    {"information_ok", MessageKind::Information, MessageButtons::Ok, QMessageBox::Information,
     QMessageBox::Ok, QMessageBox::Ok, DialogResult::Ok},
    {"question_yes", MessageKind::Question, MessageButtons::YesNo, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, DialogResult::Yes},
    {"question_no", MessageKind::Question, MessageButtons::YesNo, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::No, DialogResult::No},
    {"question_escape_is_no", MessageKind::Question, MessageButtons::YesNo, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, DialogResult::No},
    {"three_buttons_cancel", MessageKind::Question, MessageButtons::YesNoCancel,
     QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
     QMessageBox::Cancel, DialogResult::Cancel},
    {"three_buttons_escape_is_cancel", MessageKind::Question, MessageButtons::YesNoCancel,
     QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
     QMessageBox::NoButton, DialogResult::Cancel},
    {"ok_cancel", MessageKind::Warning, MessageButtons::OkCancel, QMessageBox::Warning,
     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, DialogResult::Cancel},
};

// The prefix starts the names of these tests, so a filter on DialogService* runs them together
// with the scripted ones.
INSTANTIATE_TEST_SUITE_P(DialogService, RealMessageBoxTest, ::testing::ValuesIn(boxCases),
                         testrows::rowName);

// Catches an empty caption reaching the real box as an empty title bar.
TEST(RealMessageBox, EmptyCaptionIsTheApplications)
{
    QtDialogService service;
    QString title;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Copied while the box is open and compared after message() returns, so the comparison
        // needs no pointer to the box.
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    // The empty braces are the caption under test; the box must replace them with the
    // application's display name.
    service.message({MessageKind::Information, "x", {}, MessageButtons::Ok, nullptr});
    EXPECT_EQ(title, QGuiApplication::applicationDisplayName());
}

} // namespace
