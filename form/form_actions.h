// What the main window's buttons do, once for both front ends: the desktop
// window and the web page each implement FormView and call these actions
// from their buttons.
#pragma once

#include "form/form_view.h"

namespace vrh {

// "Kreslení": makes v0 editable, reads v0 and then k (an unreadable text is
// answered by "Chybně zadaný údaj v0" or "… k" with the focus back in its
// field), shows t_v and h_max in the red labels and draws the next curve.
// An ArithmeticError leaves this function for the front end's general error
// handler; what was drawn stays and is shown.
void DrawAction(FormView &view);

// "Nové zadání": v0 read-only, k empty and focused, the next curve takes a
// further colour.
void NewInputAction(FormView &view);

// "Mazání": a white, hidden picture, empty fields and labels, v0 editable and
// focused, the first colour again.
void EraseAction(FormView &view);

} // namespace vrh
