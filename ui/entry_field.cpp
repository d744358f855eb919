// Whole-text selection on entering a field.
#include "ui/entry_field.h"

#include <QFocusEvent>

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
