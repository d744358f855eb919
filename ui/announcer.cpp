// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The notification that shows itself for a moment.
#include "ui/announcer.h"

namespace vrh {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // Nothing to see or click: it paints nothing and lets the mouse through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Say(const QString &text)
{
    setAccessibleName(text);
    // Showing tells the screen reader, which reads the name then; hidden
    // again at once, so that a review of the window finds nothing stale.
    show();
    hide();
}

} // namespace vrh
