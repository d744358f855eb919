// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The general error handler.
#include "ui/application.h"

#include "form/form_texts.h"
#include "ui/accessible_controls.h"
#include "ui/dialogs.h"

#include <QAccessible>

#include <exception>

namespace vrh {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Where QSettings keeps the pupil's choices (~/.config/Vrh/Vrh.conf).
    setOrganizationName(QStringLiteral("Vrh"));
    setApplicationName(QStringLiteral("Vrh"));
    QAccessible::installFactory(AccessibleControl);
}

void Application::HandleException(std::exception_ptr error)
{
    // An arithmetic error of a drawing, for instance; what was drawn stays.
    const auto *application = qobject_cast<Application *>(QCoreApplication::instance());
    const Catalogue czech;
    const Catalogue &texts = application && application->texts_ ? *application->texts_ : czech;
    ShowErrorBox(QString::fromStdString(ErrorBoxText(error, texts)), texts);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    return false;
}

} // namespace vrh
