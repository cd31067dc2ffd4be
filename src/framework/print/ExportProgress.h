#pragma once
// The progress window of a long export or print: progress() is the callback the report
// library's writers take (ExportFile.h). The window shows itself when the work lasts more
// than a moment, tells how far it got and lets the user cancel; until it shows, the
// screen's other controls take no input.

#include "framework/report/ExportFile.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace velta::framework::print {

class ExportProgress
{
public:
    ExportProgress(QWidget *parent, const QString &label);
    ~ExportProgress();
    ExportProgress(const ExportProgress &) = delete;
    ExportProgress &operator=(const ExportProgress &) = delete;

    // Valid while this object lives; returns false once the user cancelled.
    framework::report::Progress progress();
    bool wasCanceled() const;
    QProgressDialog *dialog() const;

private:
    bool advance(qint64 done, qint64 total);

    QPointer<QProgressDialog> m_dialog;
};

} // namespace velta::framework::print
