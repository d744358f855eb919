// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The application object: its general error handler catches every error that
// leaves an event handler, shows it, and lets the program go on.
#pragma once

#include "i18n/catalogue.h"

#include <QApplication>

#include <exception>
#include <utility>

namespace vrh {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // The general error handler: the error box, then the program goes on.
    // Its text and button are in the language of the texts set (the main
    // window's form's), Czech before any is set or in an application of
    // another class (the tests').
    static void HandleException(std::exception_ptr error);
    // The texts the error box takes; they outlive the application's use.
    void SetTexts(const Catalogue *texts) { texts_ = texts; }

    // A backstop for errors from anywhere in event delivery.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    const Catalogue *texts_ = nullptr;
};

// Wraps an event handler so that an error leaving it goes to the general
// error handler right there, before it could unwind through the toolkit.
template <class Object, class Handler>
auto Guarded(Object *object, Handler handler)
{
    return [object, handler] {
        try {
            (object->*handler)();
        } catch (...) {
            Application::HandleException(std::current_exception());
        }
    };
}

} // namespace vrh
