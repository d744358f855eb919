// The About window. Its main window creates it once, hidden, and shows it
// again and again: what the pupil types into the help text stays until the
// program ends.
#include "ui/about_window.h"

#include "form/window_layout.h"
#include "ui/application.h"
#include "ui/layout_builder.h"
#include "ui/push_button.h"
#include "ui/window_frame.h"
#include "ui/window_scale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace vrh {

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent)
{
    const WindowLayout &layout = kAboutWindowLayout;
    setObjectName(QString::fromUtf8(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // Fitted to the screen by the main window's factor.
    const WindowScale scale = WindowScale::ForScreen(screen());
    setFont(scale.Font(layout.fontPixels));
    setSizeGripEnabled(false);

    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QWidget *client =
        MakeScrolledClient(this, scale(QSize(layout.content.width, layout.content.height)), buttonFace);
    BuildControls(layout, this, client, scale);
    helpText = client->findChild<QPlainTextEdit *>(QStringLiteral("helpText"));
    closeButton = client->findChild<PushButton *>(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, Guarded(this, &AboutWindow::closeClicked));

    PlaceWindow(this, scale(QPoint(layout.left, layout.top)), scale(QSize(layout.outerWidth, layout.outerHeight)));
    helpText->setFocus();
}

void AboutWindow::showModal()
{
    exec();
}

void AboutWindow::closeClicked()
{
    close();
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes nothing here; Enter presses only a focused button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vrh
