#pragma once
// TDBDateEdit: a date field typed as "dd/mm/yyyy" (an input mask) or picked from a
// calendar (the button at the right, F4 or Alt+Down). Empty is null; a text that is no
// date is refused when the user leaves the box. Otherwise it behaves like TDBEdit.
//
// For HabilitaControles it is an acting control (disabled when switched off).

#include "framework/editors/TDBEdit.h"

class QCalendarWidget;

namespace velta::framework::editors {

class TDBDateEdit : public TDBEdit
{
    Q_OBJECT
public:
    TDBDateEdit(data::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    ~TDBDateEdit() override;

    // Opens the calendar on the field's date (today when empty).
    void showCalendar();

protected:
    QString textForValue(const QVariant &value, bool editing) const override;
    QVariant valueForText(const QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void datePicked(QDate date);

    QCalendarWidget *m_calendar = nullptr;
};

} // namespace velta::framework::editors
