// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A caption or unit label whose words the neighbouring control's name already
// says ("h_max =" beside the red "h_max = 5.10 m"): seen, but left out of what
// a screen reader shows (ui/accessible_controls.h), so that nothing is read
// twice. A class of its own because Qt picks an accessible interface by class.
#pragma once

#include <QLabel>

namespace vrh {

class UnspokenLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

} // namespace vrh
