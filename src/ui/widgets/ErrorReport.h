#pragma once

#include <QObject>

#include <exception>
#include <utility>

// Shows failure as the default error report does: captioned with the application's name, an
// error symbol, one OK button and the failure's message with its full stop.
void ShowException(const std::exception& failure);

// Runs a handler that Qt calls and shows its failure there, as the default error report does.
// A failure must not leave through Qt's own code, which is built without clean-up for it: its
// objects would leak and its state stay half changed. Gives whether the handler succeeded.
template <class THandler> bool Reported(THandler&& handler) {
    try {
        std::forward<THandler>(handler)();
        return true;
    } catch (const std::exception& failure) {
        ShowException(failure);
        return false;
    }
}

// Connects a signal to a handler of receiver that reports its own failure.
template <class TSender, class TSignal, class TReceiver>
QMetaObject::Connection ConnectReported(const TSender* sender, TSignal signal, TReceiver* receiver,
                                        void (TReceiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { Reported([&] { (receiver->*handler)(); }); });
}
