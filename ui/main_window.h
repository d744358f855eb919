// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The main window: the inputs, the red results, the picture, the four buttons
// and the menu item, laid out from the form's table; and the program's start.
#pragma once

#include "form/form_view.h"
#include "form/throw_form.h"
#include "form/window_layout.h"
#include "ui/window_scale.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QMenu;
class QAction;
class QScreen;
class QSessionManager;

namespace vrh {

class AboutWindow;
class Announcer;
class EntryField;
class ImageControl;
class PictureSessionAdapter;
class PushButton;

class MainWindow : public QMainWindow, public FormView {
    Q_OBJECT
public:
    // The window and, after it, its About window (hidden until asked for).
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // "Kreslení": reads v0 and k, shows t_v and h_max, draws the next curve.
    void drawClicked();
    // "Nové zadání": keeps v0, empties k, the next curve takes a further colour.
    void newInputClicked();
    // "Mazání": a white, hidden picture, empty fields and labels, first colour.
    void eraseClicked();
    // "Konec": asks the window to close (and so asks for confirmation).
    void quitClicked();
    // "O programu": the About window, modally.
    void aboutTriggered();
    // "Zobrazení › Pro projektor" checked or unchecked: the form's palette
    // (the curves shown drawn again in it); the pupil's own choice is
    // remembered for the next start (QSettings "view/projector").
    void projectorToggled(bool on);
    // Every way of closing the window asks first; canClose stays true only
    // for a Yes.
    void closeQuery(bool &canClose);

    // Draws the curves of a link (form/curves_link.h), as if typed in and
    // drawn, after switching to the projector's view for "p=1" (for this
    // window, not remembered); a damaged link draws nothing and says nothing.
    void drawLinked(const std::string &link);

    // The session manager asks before a log-off or shut-down; a No refuses it.
    void commitData(QSessionManager &manager);

    // The windows' factor for an available area (window_scale.h). Where it
    // differs from theirs, both windows, their fonts, the menu bar's and the
    // message boxes' are fitted to it, the picture rendered again at its new
    // place's device pixels with its curves, and the windows kept inside the
    // area; else nothing changes. Called with its screen's available area
    // whenever the window moves to another screen or that area, its logical
    // density or its device pixel ratio changes.
    void FitToArea(const QRect &available);
    // The windows' one factor.
    const WindowScale &scale() const { return scale_; }

    // Every text of both windows, the picture's frame, its description, the
    // probe's readout, the menus and the message boxes in that language, at
    // once, the curves kept; the windows and their accessible objects take
    // the language's locale, so that a screen reader speaks it in its voice.
    void SetLanguage(const Language &language);
    // The same with the catalogue given (the tests' own).
    void SetTexts(Catalogue texts);
    // "Jazyk": SetLanguage, and the choice is remembered for the next start.
    void languageChosen(const Language &language);

    // The form behind the buttons: its curve counter and curves shown.
    const ThrowForm &form() const { return form_; }
    // Created once with the window and shown again and again: what the
    // pupil types into its help text stays until the window goes.
    AboutWindow &aboutWindow() const { return *aboutWindow_; }

    // What the buttons' actions read and change (form/form_view.h).
    std::string FieldText(Field field) const override;
    void ClearField(Field field) override;
    void SetFieldReadOnly(Field field, bool readOnly) override;
    void EnterField(Field field) override;
    void ShowResult(Result result, const std::string &text) override;
    void ShowMessage(const std::string &text) override;
    PlotSurface &Picture() override;
    void RefreshPicture() override;
    void DescribePicture(const std::vector<std::string> &sentences) override;
    void CurvesChanged(const std::vector<CurveAccount> &curves) override;
    void Announce(const std::string &text) override;
    int OuterWidth() const override;
    int OuterHeight() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // From the first show on, the window follows its screen (ScreenChanged).
    void showEvent(QShowEvent *event) override;
    // After the first paint, once the program is idle, the warm-up.
    void paintEvent(QPaintEvent *event) override;

private:
    EntryField *FieldFor(Field field) const;
    QLabel *LabelFor(Result result) const;

    // Fits the windows to their screen's available area (FitToArea), and
    // watches that screen's area and density for the next change.
    void FitToScreen();
    void WatchScreen();
    // Moved to another screen: that screen is watched and fitted to.
    void ScreenChanged();
    // Every measure at `scale`, the window at position inside the area.
    void FitTo(const WindowScale &scale, const QRect &available, QPoint position);

    // Does ahead what the first "Kreslení" would otherwise do for the first
    // time: the picture's warm-up (ImageControl::WarmUp), and each red
    // label's font (its own size and weight, used nowhere else), text layout
    // and glyphs, for the results of the initial input and every digit,
    // measured and painted as the label does, onto an image no one sees. The
    // labels stay empty, and nothing is told to a screen reader. The first
    // "Kreslení" then finds ready what a later one finds.
    void WarmUp();

    ThrowForm form_;
    // The main window's table as the language shown has it (ControlsWithRoom).
    std::vector<ControlLayout> rows_;
    WindowLayout layout_ = kMainWindowLayout;
    QWidget *client_;
    // The controls, built from the layout table and named after their
    // roles there (the tests find them by those names).
    EntryField *v0Field_;
    EntryField *kField_;
    QLabel *timeToTopResult_;
    QLabel *topHeightResult_;
    PushButton *drawButton_;
    PushButton *newInputButton_;
    PushButton *eraseButton_;
    PushButton *quitButton_;
    ImageControl *pictureControl_;
    QAction *aboutAction_;
    // "Pro projektor", checkable, in the menu "Zobrazení".
    QAction *projectorAction_;
    Announcer *announcer_;
    // The picture's session: the probe, the overlays and the context menu.
    PictureSessionAdapter *pictureSession_;
    // The "Jazyk" menu ("languageMenu"), its items named each language in
    // itself ("language-cs", "language-en" …), the one shown checked.
    QMenu *languageMenu_;
    WindowScale scale_;
    QPointer<QScreen> watchedScreen_;
    std::unique_ptr<AboutWindow> aboutWindow_;
    bool warmUpAsked_ = false;
};

// The language a start shows: --lang=CODE among the arguments, else the one
// remembered from "Jazyk", else Czech; never the system's own. The link is
// the first other argument. Example: {"Vrh", "--lang=uk", "v0=10&k=0"}
// gives Українська and "v0=10&k=0".
struct StartArguments {
    const Language *language;
    QString link;
};
StartArguments ReadStartArguments(const QStringList &arguments, const QString &remembered);

// Starts the program: the application, the main window first, then the About
// window (hidden), then the event loop until the main window has closed.
int RunProgram(int argc, char **argv);

} // namespace vrh
