/*
 * Shows a report in a modal window with a tool bar, a context menu and a status line around a
 * ReportViewer, and prints it. Execute stores the report and enters the dialog's event loop;
 * showEvent then resets the state and focuses the page field, and that focus makes eventFilter
 * queue generate. While pages are laid out the window keeps handling events, so generate, done and
 * the print button have to cope with a run still in progress. An error of the run is kept in
 * m_error and leaves through Execute once the dialog has closed.
 */
#include "framework/report/U_Preview.h"

#include "framework/core/DialogService.h"
#include "framework/core/NumEdit.h"
#include "framework/core/StandardIcon.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace velta::framework::core;

namespace velta::framework::report {
using velta::framework::report::ReportViewer;

namespace {

QToolButton *toolButton(QToolBar *bar, const QString &name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

QToolButton *pageButton(QToolBar *bar, const QString &name, QStyle::StandardPixmap icon, const QString &hint)
{
    // The text stays empty because only the icon is shown; the tool tip tells the user what the
    // button does.
    QToolButton *button = toolButton(bar, name, QString(), hint);
    button->setIcon(velta::framework::core::standardIcon(icon, bar));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QAction *menuAction(QWidget *window, QMenu *menu, const QString &name, const QString &text, const QKeySequence &keys)
{
    auto *action = new QAction(text, window);
    action->setObjectName(name);
    action->setShortcut(keys);
    menu->addAction(action);
    // Added to the window as well as to the menu, so that the shortcut works while the popup menu
    // is closed.
    window->addAction(action);
    return action;
}

} // namespace

TF_Preview::TF_Preview(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowState(windowState() | Qt::WindowMaximized);
    setSizeGripEnabled(false);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    B_Sair = toolButton(ToolBar1, QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    B_Imprime = toolButton(ToolBar1, QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    ToolBar1->addSeparator();
    B_Primeira = pageButton(ToolBar1, QStringLiteral("B_Primeira"), QStyle::SP_MediaSkipBackward, tr("Primeira página"));
    B_Anterior = pageButton(ToolBar1, QStringLiteral("B_Anterior"), QStyle::SP_MediaSeekBackward, tr("Página anterior"));
    B_Proxima = pageButton(ToolBar1, QStringLiteral("B_Proxima"), QStyle::SP_MediaSeekForward, tr("Próxima página"));
    B_Ultima = pageButton(ToolBar1, QStringLiteral("B_Ultima"), QStyle::SP_MediaSkipForward, tr("Última página"));
    ToolBar1->addSeparator();
    L_Paginacao = new QLabel(tr("Paginação"), ToolBar1);
    L_Paginacao->setObjectName(QStringLiteral("L_Paginacao"));
    L_Paginacao->setContentsMargins(4, 0, 4, 0);
    ToolBar1->addWidget(L_Paginacao);
    NumEdit1 = new velta::framework::core::TNumEdit(ToolBar1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    // Room for about seven digits in the field's own font.
    NumEdit1->setFixedWidth(NumEdit1->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    ToolBar1->addWidget(NumEdit1);
    ToolBar1->addSeparator();
    L_Zoom = new QLabel(tr("Zoom"), ToolBar1);
    L_Zoom->setObjectName(QStringLiteral("L_Zoom"));
    L_Zoom->setContentsMargins(4, 0, 4, 0);
    ToolBar1->addWidget(L_Zoom);
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The order is tied to AdrockComboBox1Change, which goes by index: an entry added or moved
    // here needs the same change in its percents table.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"), QStringLiteral("10%"),
                               QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    ToolBar1->addWidget(AdrockComboBox1);

    ppViewer1 = new ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setZoom(ReportViewer::Zoom::PageWidth);

    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setFrameShape(QFrame::StyledPanel);
    L_Status->setContentsMargins(4, 1, 4, 1);
    PB_Progresso = new QProgressBar(this);
    PB_Progresso->setObjectName(QStringLiteral("PB_Progresso"));
    // Keeps the status line from growing when the bar appears at the start of a run.
    PB_Progresso->setMaximumHeight(L_Status->sizeHint().height());
    B_Cancelar = new QPushButton(tr("Cancelar"), this);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    B_Cancelar->setToolTip(tr("Interromper o relatório e fechar a janela"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in the page
    // field would then press it and close the window.
    B_Cancelar->setAutoDefault(false);
    auto *statusLine = new QHBoxLayout;
    statusLine->setContentsMargins(0, 0, 0, 0);
    statusLine->addWidget(L_Status, 1);
    statusLine->addWidget(PB_Progresso);
    statusLine->addWidget(B_Cancelar);
    PB_Progresso->hide();
    B_Cancelar->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addLayout(statusLine);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = menuAction(this, PopupMenu1, QStringLiteral("Imprime1"), tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = menuAction(this, PopupMenu1, QStringLiteral("Irparapgina1"), tr("Ir para página ..."),
                              QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = menuAction(this, PopupMenu1, QStringLiteral("Zoom1"), tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = menuAction(this, PopupMenu1, QStringLiteral("Sair1"), tr("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    // The ways to leave through reject all end in done, which stops a running generation.
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    connect(B_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ppViewer1, &ReportViewer::generationProgress, this, [this](qint64 done, qint64 total) {
        // An unknown total (-1) or an empty one gives the range 0 to 0, which Qt draws as a busy
        // bar. The counts are 64-bit while the bar takes int, so both are capped at INT_MAX.
        PB_Progresso->setRange(0, total > 0 ? int(std::min<qint64>(total, INT_MAX)) : 0);
        PB_Progresso->setValue(int(std::min<qint64>(done, INT_MAX)));
    });
    connect(Sair1, &QAction::triggered, this, &QDialog::reject);
    connect(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    connect(Imprime1, &QAction::triggered, this, &TF_Preview::B_ImprimeClick);
    connect(Irparapgina1, &QAction::triggered, this, [this] {
        NumEdit1->setFocus();
        NumEdit1->selectAll();
    });
    connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
    connect(B_Primeira, &QToolButton::clicked, ppViewer1, &ReportViewer::firstPage);
    connect(B_Anterior, &QToolButton::clicked, ppViewer1, &ReportViewer::priorPage);
    connect(B_Proxima, &QToolButton::clicked, ppViewer1, &ReportViewer::nextPage);
    connect(B_Ultima, &QToolButton::clicked, ppViewer1, &ReportViewer::lastPage);
    // activated fires only for a choice by the user. setCurrentIndex in showEvent does not reach
    // this slot, which is why showEvent sets the zoom itself.
    connect(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    connect(NumEdit1, &QLineEdit::editingFinished, this, &TF_Preview::NumEdit1Exit);
    // Setting the value from code does not emit editingFinished, so this does not lead back into
    // NumEdit1Exit.
    connect(ppViewer1, &ReportViewer::pageChanged, this, [this](int page) { NumEdit1->setValue(page); });
    connect(ppViewer1, &ReportViewer::statusChanged, L_Status, &QLabel::setText);

    // Both widgets share one filter: page keys work with the focus in either of them, and the
    // focus event of NumEdit1 starts the generation.
    NumEdit1->installEventFilter(this);
    ppViewer1->installEventFilter(this);
}

TF_Preview::~TF_Preview() = default;

// Runs the dialog modally and returns its result, or throws the error that ended the generation.
// The report is kept by address and not copied, so it must stay alive while the dialog can still
// generate or print from it.
int TF_Preview::Execute(velta::framework::report::Report &report)
{
    m_report = &report;
    m_error = nullptr;
    const int result = exec();
    // The exchange empties m_error before the throw, so the same error is not reported twice.
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
    return result;
}

void TF_Preview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Both flags have to be down before the focus is set at the end, since eventFilter queues a
    // generation only while they are false.
    Executed = false;
    m_generationQueued = false;
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->setZoom(ReportViewer::Zoom::PageWidth);
    activateWindow();
    NumEdit1->setFocus();
}

// The flag only asks the run to end, and the run notices it at its next row or page. When this is
// called from inside generate's event processing, exec cannot return before generate has, because
// generate runs beneath exec's loop. Without a run the call has no effect, as the viewer resets
// the flag when it starts one.
void TF_Preview::done(int result)
{
    ppViewer1->stopGeneration();
    QDialog::done(result);
}

void TF_Preview::showGenerating(bool generating)
{
    PB_Progresso->setVisible(generating);
    B_Cancelar->setVisible(generating);
    // The printing controls are off during a run because printing needs the complete set of pages.
    B_Imprime->setEnabled(!generating);
    Imprime1->setEnabled(!generating);
    if (generating) {
        // Busy display until the first progress signal brings a total above 0.
        PB_Progresso->setRange(0, 0);
        L_Status->setText(tr("Gerando o relatório ..."));
    }
}

void TF_Preview::generate()
{
    // Set before the pages are laid out: the run processes events, and a focus change among them
    // would otherwise queue a second generation. It also lets NumEdit1Exit change pages while the
    // run goes on.
    Executed = true;
    if (!m_report || ppViewer1->isGenerating())
        return;
    showGenerating(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        ppViewer1->generate(*m_report);
    } catch (...) {
        // The exception is caught here because Qt does not support throwing through its event
        // loop. Execute throws it again after exec returns.
        m_error = std::current_exception();
        // Queued, so the dialog closes from its event loop after the cursor and the controls below
        // are restored.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
    QApplication::restoreOverrideCursor();
    showGenerating(false);
}

void TF_Preview::B_ImprimeClick()
{
    if (ppViewer1->isGenerating())
        return;
    // Printing may be asked for before the queued generation has started, so the report is laid
    // out here first. The queued call then finds Executed set and does nothing.
    if (!Executed)
        generate();
    // Only the whole report is printed.
    if (!ppViewer1->isComplete() || ppViewer1->pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report ? m_report->layout().title : QString());
    if (!velta::framework::core::Dialogs::print(printer, this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    velta::framework::report::printPages(ppViewer1->pages(), ppViewer1->runInfo(), printer, [this](qint64 done, qint64 total) {
        L_Status->setText(tr("Imprimindo página %1 de %2").arg(done).arg(total));
        // Printing goes on to the last page: this callback offers no way to cancel.
        return true;
    });
    QApplication::restoreOverrideCursor();
    // Puts back the page text that the printing messages replaced; the viewer sends it only when
    // its own state changes.
    L_Status->setText(tr("Página %1 de %2").arg(ppViewer1->currentPage()).arg(ppViewer1->pageCount()));
}

void TF_Preview::AdrockComboBox1Change(int index)
{
    // Indexed like the combo box entries. The first two are fillers, since the cases below handle
    // them; index 4, for example, gives 25.
    static const int percents[] = {0, 0, 100, 10, 25, 50, 75, 100, 150};
    switch (index) {
    case 0:
        ppViewer1->setZoom(ReportViewer::Zoom::PageWidth);
        break;
    case 1:
        ppViewer1->setZoom(ReportViewer::Zoom::WholePage);
        break;
    default:
        if (index > 0 && index < int(std::size(percents)))
            ppViewer1->setZoom(ReportViewer::Zoom::Percent, percents[index]);
    }
    // The focus goes back to a filtered widget, so that the arrow and page keys move through the
    // report and not through the list of zooms.
    NumEdit1->setFocus();
}

void TF_Preview::NumEdit1Exit()
{
    // Also runs when the field merely loses the focus, which may happen before there are pages.
    // Values out of range are limited by gotoPage.
    if (Executed)
        ppViewer1->gotoPage(int(NumEdit1->value()));
}

// Returns true for the keys it handles even when nothing can move, such as PageDown at the end of
// the last page, so they do not reach the focused widget. Left, Right, Home and End therefore do
// not move the caret in the page field.
bool TF_Preview::navigationKey(int key, Qt::KeyboardModifiers modifiers)
{
    ReportViewer *v = ppViewer1;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
        // Within a page the key scrolls 10 steps of 20 pixels, that is 200. At the top of page 3
        // it goes to the bottom of page 2, so reading backwards continues where that page ends.
        if (!v->atTop()) {
            v->scrollVertically(-10);
        } else if (v->currentPage() > 1) {
            v->priorPage();
            // Has to follow priorPage, which sets the scroll range for the new page; the bottom of
            // the old range could be a different position.
            v->scrollToBottom();
        }
        return true;
    case Qt::Key_PageDown:
        if (!v->atBottom()) {
            v->scrollVertically(10);
        } else if (v->currentPage() < v->pageCount()) {
            v->nextPage();
            v->scrollToTop();
        }
        return true;
    case Qt::Key_Home:
        ctrl ? v->firstPage() : v->scrollToTop();
        return true;
    case Qt::Key_End:
        ctrl ? v->lastPage() : v->scrollToBottom();
        return true;
    case Qt::Key_Up:
        v->scrollVertically(-1);
        return true;
    case Qt::Key_Down:
        v->scrollVertically(1);
        return true;
    case Qt::Key_Left:
        v->scrollHorizontally(-1);
        return true;
    case Qt::Key_Right:
        v->scrollHorizontally(1);
        return true;
    default:
        return false;
    }
}

bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    // Generated from the event loop, not inside the focus change: the generation lets the
    // loop run while it lays pages out.
    if (watched == NumEdit1 && event->type() == QEvent::FocusIn && !Executed && !m_generationQueued) {
        // Stops a second focus event from queueing another call before the first one has run.
        m_generationQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            // Checked again when the call is delivered: by then the dialog may have been closed,
            // or B_ImprimeClick may have generated the report.
            if (isVisible() && !Executed)
                generate();
        }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true ends the event here. Keys that navigationKey does not know, such as
        // digits, go on to the widget.
        if (navigationKey(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
} // namespace velta::framework::report
