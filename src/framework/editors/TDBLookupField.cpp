/*
 * Joins a code box, a search button and an optional name box into one field without being a widget
 * itself. A code is typed or comes from the search, and both ways lead to runLeaveCheck(), which
 * asks m_inactive first and then m_check. The usual check, lookUpName(), works on the code field's
 * value, so the code must be in the field before it runs. The callbacks are kept in members and
 * read when used, so they can be replaced later.
 */
#include "framework/editors/TDBLookupField.h"

#include "data/Dataset.h"
#include "data/SharedRoutines.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/StandardIcon.h"
#include "framework/editors/FieldDataLink.h"
#include "framework/editors/TDBEdit.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "framework/search/C_PesquisaGlobalXE.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::search;

namespace velta::framework::editors {

TDBLookupField::TDBLookupField(data::DataSource *source, const QString &name, const QString &codeField,
                               const QString &nameField, QWidget *parent)
    : QObject(parent)
    , m_source(source)
    , m_nameField(nameField)
{
    setObjectName(QStringLiteral("lf") + name);
    m_code = new TDBEdit(source, codeField, parent);
    m_code->setObjectName(QStringLiteral("edt") + name);
    m_code->setMaximumWidth(90);
    m_button = new QToolButton(parent);
    m_button->setObjectName(QStringLiteral("B_") + name);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIcon(velta::framework::core::standardIcon(QStyle::SP_FileDialogContentsView, parent));
    if (!nameField.isEmpty()) {
        m_name = new TDBEdit(source, nameField, parent);
        m_name->setObjectName(QStringLiteral("edt") + name + QStringLiteral("Nome"));
        m_name->setReadOnly(true);
        m_name->setFocusPolicy(Qt::NoFocus);
    }
    m_label = new QLabel(parent);
    m_label->setBuddy(m_code);
}

TDBLookupField::~TDBLookupField() = default;

void TDBLookupField::setSearch(Search search)
{
    // Only the first call wires the button; a later one just swaps the function, so one click does
    // not run two searches.
    const bool first = !m_search;
    m_search = std::move(search);
    if (first) {
        // The button checks the field being left itself (searchClicked), so that its own
        // field is not approved by the press and checked again when the user leaves it.
        LeaveChecks::setExempt(m_button);
        connectGuarded(m_button, &QToolButton::clicked, this, &TDBLookupField::searchClicked);
        enableF3();
    }
}

void TDBLookupField::setLeaveCheck(Check check)
{
    m_check = std::move(check);
    LeaveChecks::setCheck(m_code, [this] { return runLeaveCheck(); });
}

void TDBLookupField::setInactive(Check inactive)
{
    m_inactive = std::move(inactive);
}

void TDBLookupField::setNameLookup(const QString &statement, const QString &inactiveMessage)
{
    m_nameStatement = statement;
    m_inactiveMessage = inactiveMessage;
    setLeaveCheck([this] { return lookUpName(m_nameStatement, m_inactiveMessage); });
}

void TDBLookupField::enableF3()
{
    if (m_f3)
        return;
    m_f3 = true;
    m_code->installEventFilter(this);
}

// Inactive wins over the check, and a field without a check accepts the leave.
bool TDBLookupField::runLeaveCheck()
{
    if (m_inactive && m_inactive())
        return true;
    return !m_check || m_check();
}

// A blank code, or one the statement does not find, gives a null name, which clears the name box
// and accepts the leave. The name is written before the entity is tested, so it is shown even when
// the code is then refused.
bool TDBLookupField::lookUpName(const QString &statement, const QString &inactiveMessage)
{
    QVariant name;
    QVariant entity;
    const QVariant code = m_code->dataLink()->value();
    if (code.isValid() && !code.toString().trimmed().isEmpty()) {
        const auto r = m_source->dataset()->connection()->exec(statement, {{QStringLiteral("codigo"), code}});
        if (r.rowCount() > 0) {
            name = r.value(0, 0);
            if (r.columnCount() > 1)
                entity = r.value(0, 1);
        }
    }
    // A name equal to the one shown is not written again (the record stays unchanged).
    const QVariant shown = m_name ? m_name->dataLink()->value() : QVariant();
    // Validity is compared as well because a null and an empty text both read as "".
    if (m_name && (shown.isValid() != name.isValid() || shown.toString() != name.toString()))
        m_name->dataLink()->setValue(name);
    return !name.isValid() || acceptEntity(entity, inactiveMessage);
}

// Entity 12 is refused when EntidadeAtiva(12) returns 0; null and 0 do not reach that call.
bool TDBLookupField::acceptEntity(const QVariant &entity, const QString &inactiveMessage)
{
    // A code without an entity is not tested.
    if (entity.isValid() && entity.toDouble() != 0 && data::EntidadeAtiva(entity.toDouble()) == 0) {
        Dialogs::error(inactiveMessage);
        return false;
    }
    return true;
}

void TDBLookupField::searchClicked()
{
    // Another field still waiting for its check must pass before the search opens. The code box
    // itself is let through, since a chosen code replaces its text.
    QWidget *pending = LeaveChecks::pendingField(m_code);
    if (pending && pending != m_code && !LeaveChecks::check(m_code, LeaveChecks::Errors::Report))
        return;
    FocaControle(m_code);
    const QVariant chosen = m_search();
    // m_inactive is asked after the search, so the user can still browse from an inactive field.
    if (!chosen.isValid() || (m_inactive && m_inactive()))
        return;
    m_code->dataLink()->setValue(chosen);
    // Runs after the write because lookUpName() reads the field; the chosen code stays there
    // whatever the check answers.
    runLeaveCheck();
}

QVariant TDBLookupField::searchWords(const QString &statement, const data::Params &params)
{
    return F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, QString(), params);
}

QVariant TDBLookupField::searchWordsSecond(const QString &statement, const data::Params &params)
{
    return F_PesquisaGlobalXE->Open(statement, 1, 2, 3, pgWordSearch, QString(), params);
}

void TDBLookupField::place(QGridLayout *grid, int row, int nameSpan, int column) const
{
    grid->addWidget(m_label, row, column);
    auto *line = new QHBoxLayout;
    line->setSpacing(2);
    line->addWidget(m_code);
    line->addWidget(m_button);
    grid->addLayout(line, row, column + 1);
    // With column 0 and nameSpan 3 the label is in column 0, code and button share column 1 and
    // the name covers columns 2 to 4.
    if (m_name)
        grid->addWidget(m_name, row, column + 2, 1, nameSpan);
}

// Qt sends ShortcutOverride before KeyPress: accepting it makes the key arrive as a normal press,
// which then clicks the button. Plain F3 is swallowed even while the button is disabled; with a
// modifier it passes on.
bool TDBLookupField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
            if (event->type() == QEvent::ShortcutOverride) {
                // F3 belongs to the field, not to a shortcut of the window.
                event->accept();
                return true;
            }
            if (m_button->isEnabled())
                m_button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velta::framework::editors
