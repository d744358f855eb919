// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The yardstick: a bare Qt 6 Widgets window, started the same way.
#include "form/window_layout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(vrh::kMainWindowLayout.outerWidth, vrh::kMainWindowLayout.outerHeight);
    window.show();
    return application.exec();
}
