// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The main window's controls as the tests and benchmarks reach them: found
// by the names the layout builder gives them (their table's roles), since
// the window keeps its widgets to itself.
#pragma once

#include "ui/announcer.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/main_window.h"
#include "ui/picture_session_adapter.h"
#include "ui/push_button.h"

#include <QAction>
#include <QLabel>

namespace vrh {

// The window's child of that name and kind; a missing one stops the test.
template <class Widget>
Widget *ControlNamed(const MainWindow &window, const char *name)
{
    Widget *found = window.findChild<Widget *>(QString::fromUtf8(name));
    Q_ASSERT_X(found, "ControlNamed", name);
    return found;
}

inline EntryField *V0Field(const MainWindow &w) { return ControlNamed<EntryField>(w, "v0Field"); }
inline EntryField *KField(const MainWindow &w) { return ControlNamed<EntryField>(w, "kField"); }
inline QLabel *TimeToTopResult(const MainWindow &w) { return ControlNamed<QLabel>(w, "timeToTopResult"); }
inline QLabel *TopHeightResult(const MainWindow &w) { return ControlNamed<QLabel>(w, "topHeightResult"); }
inline PushButton *DrawButton(const MainWindow &w) { return ControlNamed<PushButton>(w, "drawButton"); }
inline PushButton *NewInputButton(const MainWindow &w) { return ControlNamed<PushButton>(w, "newInputButton"); }
inline PushButton *EraseButton(const MainWindow &w) { return ControlNamed<PushButton>(w, "eraseButton"); }
inline PushButton *QuitButton(const MainWindow &w) { return ControlNamed<PushButton>(w, "quitButton"); }
inline ImageControl *PictureControl(const MainWindow &w) { return ControlNamed<ImageControl>(w, "picture"); }
inline QAction *AboutAction(const MainWindow &w) { return ControlNamed<QAction>(w, "aboutMenuItem"); }
inline QAction *ProjectorAction(const MainWindow &w) { return ControlNamed<QAction>(w, "projectorMenuItem"); }
inline Announcer *WindowAnnouncer(const MainWindow &w) { return ControlNamed<Announcer>(w, "announcer"); }
inline PictureSessionAdapter *PictureSessionOf(const MainWindow &w)
{
    return ControlNamed<PictureSessionAdapter>(w, "pictureSession");
}

} // namespace vrh
