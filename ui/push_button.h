// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A push button that the focus lets the keyboard press with Enter as well as
// with the space bar, and that is never a window's default button.
#pragma once

#include <QPushButton>

namespace vrh {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString &text, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vrh
