#pragma once
// Qt has no handler of exceptions thrown by event handlers, and an exception that reaches
// the event loop ends the program. Every handler of the module therefore runs inside
// guard(), which hands an escaping exception to the error sink: the error dialog installs
// itself there; until then the sink shows the exception's text in an error box of the
// dialog service.
//
//   connectGuarded(B_Grava, &QAbstractButton::clicked, this, &TF_X::B_GravaClick);
//   guard(this, [&] { ExcluiRegistro(MainTable, true, 0); });

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace velta::framework::core {

struct ErrorReport
{
    QObject *context = nullptr;   // the widget or screen whose handler failed; may be null
    QString message;              // the exception's text
    std::exception_ptr exception; // for sinks that look at the exception's type
};

using ErrorSink = std::function<void(const ErrorReport &)>;

// Ends an action quietly once its own message has been shown (a refused check before a
// save): the sink never sees it, and guard() swallows it like any other exception.
class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "action cancelled"; }
};

// Replaces the sink; an empty function restores the default. Returns the previous sink
// (empty when it was the default).
ErrorSink setErrorSink(ErrorSink sink);

// The text of an exception: what() for std::exception (UTF-8), a fixed text otherwise.
QString exceptionMessage(const std::exception_ptr &exception);

// Hands the exception to the sink (an Abort goes nowhere). Never throws: when the sink itself throws, the error box
// of the dialog service shows the first exception's text.
void reportException(QObject *context, const std::exception_ptr &exception) noexcept;

// Runs the callable; an escaping exception goes to the sink. True when it finished.
template <typename Fn>
bool guard(QObject *context, Fn &&fn) noexcept
{
    try {
        std::invoke(std::forward<Fn>(fn));
        return true;
    } catch (...) {
        reportException(context, std::current_exception());
        return false;
    }
}

namespace detail {

// Calls fn with the longest leading part of args it accepts (Qt's rule for slots that
// take fewer arguments than the signal gives).
template <typename Fn, typename Tuple, std::size_t... I>
constexpr bool invocableWith(std::index_sequence<I...>)
{
    return std::is_invocable_v<Fn &, std::tuple_element_t<I, Tuple>...>;
}

template <std::size_t N, typename Fn, typename Tuple>
void invokeLeading(Fn &fn, Tuple &args)
{
    if constexpr (invocableWith<Fn, Tuple>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(fn, std::get<I>(args)...);
        }(std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the slot takes none of the signal's arguments");
        invokeLeading<N - 1>(fn, args);
    }
}

} // namespace detail

// connect() whose slot runs inside guard(context, ...). The slot is a callable, or a
// member function of the receiver; it may take fewer arguments than the signal gives.
//
// The slot runs only while the context is still the class it was when connecting: once
// the destruction of that class's part is over (its base's destructor runs, and then
// QWidget's, which deletes the children), signals of the children no longer reach the
// slot, which would work on members already gone. A screen connecting with `this` in its
// constructor therefore needs no disconnects in its destructor.
template <typename Sender, typename Signal, typename Slot>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, QObject *context,
                                       Slot slot)
{
    const QMetaObject *connectedAs = context ? context->metaObject() : nullptr;
    return QObject::connect(sender, signal, context,
                            [context, connectedAs, slot = std::move(slot)](auto &&...args) mutable {
                                if (connectedAs && !context->metaObject()->inherits(connectedAs))
                                    return;
                                guard(context, [&] {
                                    auto tuple = std::forward_as_tuple(args...);
                                    detail::invokeLeading<sizeof...(args)>(slot, tuple);
                                });
                            });
}

template <typename Sender, typename Signal, typename Receiver, typename Result,
          typename... SlotArgs>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, Receiver *receiver,
                                       Result (Receiver::*slot)(SlotArgs...))
{
    return connectGuarded(sender, signal, receiver,
                          [receiver, slot](SlotArgs... args) { (receiver->*slot)(args...); });
}

} // namespace velta::framework::core
