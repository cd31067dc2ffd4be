/*
 * Passes an exception to one process-wide sink, with an error box as the fallback. reportException
 * first drops an Abort, then offers the report to the sink held by currentSink(), and turns to
 * showInErrorBox when that sink is empty or throws. If the box throws too, the message goes to the
 * log.
 */
#include "framework/core/ExceptionGuard.h"

#include "framework/core/DialogService.h"

#include <QCoreApplication>
#include <QWidget>
#include <QtGlobal>

namespace velta::framework::core {

namespace {

ErrorSink &currentSink()
{
    static ErrorSink sink;
    return sink;
}

QWidget *windowOf(QObject *context)
{
    auto *widget = qobject_cast<QWidget *>(context);
    return widget ? widget->window() : nullptr;
}

void showInErrorBox(const ErrorReport &report)
{
    framework::core::Dialogs::error(report.message, {}, windowOf(report.context));
}

} // namespace

ErrorSink setErrorSink(ErrorSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

QString exceptionMessage(const std::exception_ptr &exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("velta::framework::core::ExceptionGuard", "Erro desconhecido.");
    }
}

void reportException(QObject *context, const std::exception_ptr &exception) noexcept
{
    // Declared outside the try blocks so that the error box and the log line can still read what
    // was filled in before the sink threw.
    ErrorReport report;
    if (exception) {
        try {
            // Rethrowing is how the type behind an exception_ptr is found; an Abort leaves here,
            // before any message is built.
            std::rethrow_exception(exception);
        } catch (const Abort &) {
            return;
        } catch (...) {
        }
    }
    try {
        report = {context, exceptionMessage(exception), exception};
        const ErrorSink &sink = currentSink();
        if (sink) {
            sink(report);
            return;
        }
    } catch (...) {
        // The sink failed (for example the error dialog could not reach the database):
        // the plain error box below still tells the user what went wrong.
    }
    try {
        showInErrorBox(report);
    } catch (...) {
        qCritical("velta: an error could not be shown: %s", qPrintable(report.message));
    }
}

} // namespace velta::framework::core
