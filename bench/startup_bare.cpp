// The yardstick: a bare Qt 6 Widgets window, started the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(796, 567);
    window.show();
    return application.exec();
}
