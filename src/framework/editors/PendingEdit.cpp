/*
 * Watches one editor through an event filter and lets the pending flag decide what Esc and a loss
 * of focus do. The flag is changed just through setPending(), not after a commit or reset here, so
 * while it stays set the next loss of focus commits again.
 */
#include "framework/editors/PendingEdit.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

using namespace velta::framework::core;

namespace velta::framework::editors {

namespace {

bool isPlainEscape(const QEvent *event)
{
    // The cast holds for ShortcutOverride and KeyPress, which are both key events; call it for no
    // other type.
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

} // namespace

PendingEdit::PendingEdit(QWidget *editor, std::function<void()> commit, std::function<void()> reset)
    : QObject(editor)
    , m_editor(editor)
    , m_commit(std::move(commit))
    , m_reset(std::move(reset))
{
    editor->installEventFilter(this);
    LeaveChecks::setCommit(editor, m_commit);
}

bool PendingEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (m_pending && isPlainEscape(event)) {
            // An accepted override makes Qt send Esc on as a KeyPress, which the next case turns
            // into the reset.
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (m_pending && isPlainEscape(event)) {
            m_reset();
            return true;
        }
        return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (m_pending && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            guard(m_editor, m_commit);
        return false;
    }
    default:
        return false;
    }
}

} // namespace velta::framework::editors
