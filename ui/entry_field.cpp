// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Whole-text selection on entering a field.
#include "ui/entry_field.h"

#include <QFocusEvent>
#include <QFontMetrics>

namespace vrh {

EntryField::EntryField(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
}

void EntryField::Enter()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

QRect EntryField::CharacterRect(int offset) const
{
    // Measured from the caret, which the line edit places after its own
    // margins and scrolling.
    const QString shown = displayText();
    offset = qBound(0, offset, int(shown.size()));
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.mid(offset, 1)) : 0;
    return QRect(left, caret.top(), width, caret.height());
}

void EntryField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break; // a click places the cursor; returning to the window keeps the selection
    default:
        selectAll();
    }
}

} // namespace vrh
