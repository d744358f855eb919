// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The accessible interfaces of the entry fields, the picture and the labels
// that their neighbours speak for.
#include "ui/accessible_controls.h"

#include "ui/entry_field.h"
#include "ui/entry_field_accessible.h"

#include <QAccessibleWidget>

namespace vrh {
namespace {

// A label left out of what a screen reader shows: neither visible nor showing.
class UnspokenLabelAccessible : public QAccessibleWidget {
public:
    explicit UnspokenLabelAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

} // namespace

QAccessibleInterface *AccessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String("vrh::EntryField"))
        return new EntryFieldAccessible(static_cast<EntryField *>(object));
    if (className == QLatin1String("vrh::Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String("vrh::ImageControl"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (className == QLatin1String("vrh::UnspokenLabel"))
        return new UnspokenLabelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace vrh
