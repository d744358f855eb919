// The About window: a short Czech help text about the inputs and the buttons.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace vrh {

class PushButton;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Shows the window modally and returns when it has been closed.
    void showModal();
    // "Konec": closes (hides) the window.
    void closeClicked();

    QPlainTextEdit *helpText;
    PushButton *closeButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vrh
