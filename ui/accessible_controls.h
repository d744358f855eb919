// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The program's own accessible interfaces, installed with the application:
// - an entry field reads its whole text (ui/entry_field_accessible.h);
// - the announcer is a notification (ui/announcer.h);
// - the picture is an image, named and described, which the Tab key reaches;
// - a caption or unit label whose words the neighbouring control's name
//   already says (an UnspokenLabel) is neither visible nor showing to a
//   screen reader.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace vrh {

// A factory for QAccessible::installFactory.
QAccessibleInterface *AccessibleControl(const QString &className, QObject *object);

} // namespace vrh
