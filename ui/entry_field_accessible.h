// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// What a screen reader reads of an entry field: its name, its whole text, its
// selection and its caret. Qt 6.4's own interface for line edits reports each
// character as a text run of length 0, and Orca, which reads a field run by
// run, drops the last character ("10" is read as "1").
//
// Example: the v0 field holding "10", all selected, on entering it: name
// "Zadejte v0", text "10", one selection 0-2, one run of attributes 0-2
// ("language:cs", the field's locale, by which a screen reader may choose
// its voice; "language:en" in English); Orca says "Zadejte v0 text. 10
// selected."
#pragma once

#include <QAccessibleWidget>

namespace vrh {

class EntryField;

class EntryFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit EntryFieldAccessible(EntryField *field);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    // The text: all of it one run, whose one attribute is the field's
    // language (its locale's BCP 47 name).
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // The selection (at most one) and the caret.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    // Changes as typing would make them; none in a read-only field.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    EntryField *field() const;
};

} // namespace vrh
