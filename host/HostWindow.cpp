/*
 * Builds a main window whose two actions sit in both the menu and the tool bar and run the
 * functions the caller passed in. The constructor does all the wiring, and the window knows
 * nothing else about the screens it opens.
 */
#include "HostWindow.h"

#include <QMenuBar>
#include <QToolBar>

namespace velta::host {

HostWindow::HostWindow(std::function<void()> openQuery, std::function<void()> openWorkplace, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HostWindow"));
    setWindowTitle(QStringLiteral("velta_host"));
    m_query = new QAction(QStringLiteral("Consulta de Ordens de Venda"), this);
    m_query->setObjectName(QStringLiteral("actionConsulta"));
    m_workplace = new QAction(QStringLiteral("Ordens de Venda de Exportação"), this);
    m_workplace->setObjectName(QStringLiteral("actionWorkplace"));
    // The connection keeps its own copy of the function, so the caller's may go away. It must not
    // be empty: calling an empty std::function throws std::bad_function_call.
    connect(m_query, &QAction::triggered, this, [open = std::move(openQuery)] { open(); });
    connect(m_workplace, &QAction::triggered, this, [open = std::move(openWorkplace)] { open(); });

    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Vendas"));
    menu->addAction(m_query);
    menu->addAction(m_workplace);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Sair"), this, &QWidget::close);
    QToolBar *tools = addToolBar(QStringLiteral("Vendas"));
    tools->setObjectName(QStringLiteral("toolBarVendas"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addAction(m_query);
    tools->addAction(m_workplace);

    setCentralWidget(new QWidget(this));
    resize(640, 240);
}

} // namespace velta::host
