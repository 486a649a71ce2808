// Every event handler of a window is connected through connectHandler, which
// runs it through runEventHandler: an error it raises goes to the
// application's error handler where it arises and never unwinds through
// Qt's own frames.
#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/errors.h"

namespace mernix {

// Connects signal of sender to handler, a callable taking either the
// signal's arguments or none, for as long as context lives.
template <class Sender, class Signal, class Handler>
requires(!std::is_member_function_pointer_v<Handler>) QMetaObject::Connection
    connectHandler(const Sender* sender, Signal signal, const QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](const auto&... arguments) -> void {
        runEventHandler([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>)
                std::invoke(handler, arguments...);
            else
                std::invoke(handler);
        });
    });
}

// Connects signal of sender to receiver's handler (a member taking no
// arguments), for as long as receiver lives.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection connectHandler(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)()) {
    return connectHandler(sender, signal, receiver, [receiver, handler] { (receiver->*handler)(); });
}

}  // namespace mernix
