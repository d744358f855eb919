// The program's own accessible interfaces, installed with the application:
// - an entry field reads its whole text (ui/entry_field_accessible.h);
// - the announcer is a notification (ui/announcer.h);
// - the picture is an image, named and described, which the Tab key reaches;
// - a caption or unit label whose words the neighbouring control's name
//   already says ("h_max =" beside the red "h_max = 5.10 m") is not shown to
//   a screen reader, so that nothing is read twice. Such a label has the
//   property kSpokenByNeighbour set to true.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace vrh {

inline constexpr const char *kSpokenByNeighbour = "spokenByNeighbour";

// A factory for QAccessible::installFactory.
QAccessibleInterface *AccessibleControl(const QString &className, QObject *object);

} // namespace vrh
