/*
 * Shows a date field through a fixed input mask and lets the user pick its value from a popup
 * calendar. Typed text takes TDBEdit's path: commit() calls valueForText(), and a throw there
 * leaves the text pending. A picked date skips that path and goes to the field through the data
 * link at once. Both store the date at midnight.
 */
#include "framework/editors/TDBDateEdit.h"

#include "data/DbError.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/Formats.h"
#include "framework/core/StandardIcon.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>

using namespace velta::framework::core;

namespace velta::framework::editors {

namespace {

const bool registered = (registerControlKind<TDBDateEdit>(ControlKind::Acting), true);

constexpr char DateFormat[] = "dd/MM/yyyy";

} // namespace

TDBDateEdit::TDBDateEdit(data::DataSource *source, const QString &fieldName, QWidget *parent)
    : TDBEdit(source, fieldName, parent)
{
    (void)registered;
    // TDBEdit's constructor may already have taken the field's own mask. Dropping it makes
    // showValue() and commit() go through the two overrides below instead of EditMask.
    setFollowsFieldMask(false);
    setInputMask(QStringLiteral("99/99/9999;_"));
    QAction *pick = addAction(velta::framework::core::standardIcon(QStyle::SP_ArrowDown, this), QLineEdit::TrailingPosition);
    pick->setToolTip(tr("Calendário"));
    connect(pick, &QAction::triggered, this, &TDBDateEdit::showCalendar);
    // The base constructor showed the value before this class's textForValue() could be reached by
    // a virtual call, so it is shown again here.
    reset();
}

TDBDateEdit::~TDBDateEdit() = default;

QString TDBDateEdit::textForValue(const QVariant &value, bool) const
{
    return value.isValid() ? Formats::formatDateTime(QLatin1String(Formats::Date), value.toDateTime()) : QString();
}

QVariant TDBDateEdit::valueForText(const QString &text) const
{
    // An untouched mask reads as "//", which leaves nothing once slashes and blanks go, so it is
    // null. "31/02/2024" keeps its digits but is no date, so it throws.
    QString digits = text;
    digits.remove(u'/').remove(u' ');
    if (digits.isEmpty())
        return {};
    const QDate date = QDate::fromString(text, QLatin1String(DateFormat));
    if (!date.isValid())
        throw data::DatasetError(QStringLiteral("'%1' is not a valid date").arg(text));
    return QDateTime(date, QTime(0, 0));
}

void TDBDateEdit::showCalendar()
{
    if (isReadOnly() || !dataLink()->canModify()) {
        Dialogs::beep();
        return;
    }
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setGridVisible(true);
        connect(m_calendar, &QCalendarWidget::clicked, this, &TDBDateEdit::datePicked);
        connect(m_calendar, &QCalendarWidget::activated, this, &TDBDateEdit::datePicked);
    }
    m_calendar->setLocale(languageLocale());  // month and day names of the module's language
    // Typed text not yet committed counts here; an empty or incomplete date opens the calendar on
    // today.
    QDate shown = QDate::fromString(text(), QLatin1String(DateFormat));
    if (!shown.isValid())
        shown = QDate::currentDate();
    m_calendar->setSelectedDate(shown);
    m_calendar->adjustSize();
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void TDBDateEdit::datePicked(QDate date)
{
    m_calendar->hide();
    guard(this, [&] { dataLink()->setValue(QDateTime(date, QTime(0, 0))); });
    setFocus(Qt::PopupFocusReason);
}

void TDBDateEdit::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier)) {
        showCalendar();
        event->accept();
        return;
    }
    TDBEdit::keyPressEvent(event);
}

} // namespace velta::framework::editors
