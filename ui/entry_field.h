// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A single-line entry that selects its whole text whenever the keyboard or
// the program moves the focus into it (not when the mouse does).
#pragma once

#include <QLineEdit>

namespace vrh {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    EntryField(const QString &text, QWidget *parent);

    // Moves the focus here and selects the whole text.
    void Enter();

    // Where the character at offset is drawn, in the field's coordinates
    // (the text's end: a zero-width box after the last character).
    QRect CharacterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace vrh
