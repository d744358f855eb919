// The main window: the inputs, the red results, the picture, the four buttons
// and the menu item; and the program's start.
#pragma once

#include "plot/form_actions.h"

#include <QMainWindow>

class QLabel;
class QAction;
class QMenuBar;
class QSessionManager;

namespace vrh {

class EntryField;
class ImageControl;
class PushButton;

class TForm1 : public QMainWindow, public FormView {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // "Kreslení": reads v0 and k, shows t_v and h_max, draws the next curve.
    void Button1Click();
    // "Nové zadání": keeps v0, empties k, the next curve takes a further colour.
    void Button2Click();
    // "Konec": asks the window to close (and so asks for confirmation).
    void Button3Click();
    // "Mazání": a white, hidden picture, empty fields and labels, first colour.
    void Button4Click();
    // Every way of closing the window asks first; canClose stays true only
    // for a Yes.
    void FormCloseQuery(bool &canClose);
    void FormActivate();
    // "O programu": the About window, modally.
    void Oprogramu1Click();

    // The session manager asks before a log-off or shut-down; a No refuses it.
    void CommitData(QSessionManager &manager);

    EntryField *Edit1;
    EntryField *Edit2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label13;
    PushButton *Button1;
    PushButton *Button2;
    PushButton *Button3;
    PushButton *Button4;
    ImageControl *obrazek;
    QMenuBar *MainMenu1;
    QAction *Oprogramu1;

    // What the buttons' actions read and change (see plot/form_actions.h).
    std::string FieldText(Field field) const override;
    void ClearField(Field field) override;
    void SetFieldReadOnly(Field field, bool readOnly) override;
    void EnterField(Field field) override;
    void ShowResult(Result result, const std::string &text) override;
    void ShowMessage(const std::string &text) override;
    PlotSurface &Picture() override;
    void RefreshPicture() override;
    int OuterWidth() const override;
    int OuterHeight() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    EntryField *FieldFor(Field field) const;
    QLabel *LabelFor(Result result) const;
};

extern TForm1 *Form1;

// Starts the program: the application, the main window first, then the About
// window (hidden), then the event loop until the main window has closed.
int RunProgram(int argc, char **argv);

} // namespace vrh
