// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The entry field's accessible text, straight from the line edit.
#include "ui/entry_field_accessible.h"

#include "ui/entry_field.h"

#include <QLocale>

namespace vrh {

// Answers a screen reader's questions about an entry field by asking the line edit anew at each
// call, so no text, selection or caret is held here that could go stale. interface_cast hands out
// the text and the editable-text sides of this one object, whose calls then reach the widget
// through field(). Edits by range all end in replaceText, which clamps the range and leaves a
// read-only field alone. Offsets count QString's UTF-16 units from 0, and an end offset lies one
// past the last character.
EntryFieldAccessible::EntryFieldAccessible(EntryField *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

EntryField *EntryFieldAccessible::field() const
{
    // The cast relies on the constructor, which accepts only an EntryField and hands it to the
    // base class.
    return static_cast<EntryField *>(widget());
}

void *EntryFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each cast moves the pointer to the right base subobject; with several bases these lie at
    // different addresses, so a plain this would not do behind a void pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EntryFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString EntryFieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(t);
}

void EntryFieldAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value && !field()->isReadOnly())
        field()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QString EntryFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString all = field()->text();
    startOffset = qBound(0, startOffset, int(all.size()));
    // A negative end means the text's end. With "10", (0, -1) gives "10", (1, 9) is cut to 1-2 and
    // gives "0", and (2, 1) gives an empty string, as the end cannot fall before the start.
    endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int EntryFieldAccessible::characterCount() const
{
    return int(field()->text().size());
}

QString EntryFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run over the whole text, also at its end (where the caret may be).
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    // The one text attribute through which Qt 6.4's bridge can tell a
    // screen reader the language (it answers no object's Locale).
    return QStringLiteral("language:") + field()->locale().bcp47Name();
}

QRect EntryFieldAccessible::characterRect(int offset) const
{
    const QRect rect = field()->CharacterRect(offset);
    // CharacterRect answers in the field's coordinates, the interface in the screen's: the corner
    // moves, the size stays.
    return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
}

int EntryFieldAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    // A point outside the field belongs to no character, which is reported as -1.
    if (!field()->rect().contains(local))
        return -1;
    return field()->cursorPositionAt(local);
}

void EntryFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The line edit scrolls to show its caret: the end first, then the start.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

void EntryFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Both offsets stay 0 here, where the line edit itself would give -1 as the start of a missing
    // selection.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int EntryFieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void EntryFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection at most, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void EntryFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void EntryFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The line edit wants a start and a length: 1-3 becomes start 1, length 2.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int EntryFieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void EntryFieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

void EntryFieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void EntryFieldAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void EntryFieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (field()->isReadOnly())
        return;
    const QString all = field()->text();
    startOffset = qBound(0, startOffset, int(all.size()));
    endOffset = qBound(startOffset, endOffset, int(all.size()));
    // Replacing 1-2 of "10" by "25" joins "1", "25" and "" to "125".
    field()->setText(all.left(startOffset) + text + all.mid(endOffset));
}

} // namespace vrh
