// The application object: its general error handler catches every error that
// leaves an event handler, shows it, and lets the program go on.
#pragma once

#include <QApplication>

namespace vrh {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace vrh
