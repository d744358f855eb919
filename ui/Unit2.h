// The About window: a short Czech help text about the inputs and the buttons.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace vrh {

class PushButton;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // Shows the window modally and returns when it has been closed.
    void ShowModal();
    // "Konec": closes (hides) the window.
    void Button1Click();

    // The help text as it stands when the program starts.
    static QString HelpText();

    QPlainTextEdit *Memo1;
    PushButton *Button1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

extern TForm2 *Form2;

} // namespace vrh
