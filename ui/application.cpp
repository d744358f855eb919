// The general error handler.
#include "ui/application.h"

#include "ui/dialogs.h"

#include <exception>

namespace vrh {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void Application::HandleException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception &e) {
        // An arithmetic error of a drawing, for instance; what was drawn stays.
        ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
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
