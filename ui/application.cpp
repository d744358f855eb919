// The general error handler.
#include "ui/application.h"

#include "ui/dialogs.h"

#include <exception>

namespace vrh {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // An arithmetic error of a drawing, for instance; what was drawn stays.
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace vrh
