#pragma once
// Acting inside a screen's modal loop: the screen's modal loop is entered after the call
// that opens it, so the action waits on a timer for the first modal window that passes the
// check, runs once on it and leaves closing to itself.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velta::test {

inline QTimer *whenModal(const std::function<bool(QWidget *)> &is, const std::function<void(QWidget *)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, is, action] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !is(w))
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
    return timer;
}

} // namespace velta::test
