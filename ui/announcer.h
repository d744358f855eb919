// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tells a screen reader something at once, politely: after what it is
// saying, without moving the focus. The announcer is a notification, as a
// screen reader knows them from the desktop: an invisible one-pixel child of
// the window that shows itself for a moment with the text as its name, which
// Orca then speaks ("notification t_v = 1.02 s, h_max = 5.10 m. Křivka 1, …").
//
// Qt 6.4 has no announcement event of its own, and its AT-SPI bridge sends a
// name or description change with the object instead of the new text, which
// Orca cannot speak; a notification that appears is spoken whatever has the
// focus.
#pragma once

#include <QWidget>

namespace vrh {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void Say(const QString &text);
};

} // namespace vrh
