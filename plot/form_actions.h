// What the main window's buttons do, once for both front ends: the desktop
// window and the web page each implement FormView and call these actions
// from their buttons.
#pragma once

#include <string>

namespace vrh {

class PlotSurface;

// The parts of the main window that its actions read and change.
class FormView {
public:
    enum class Field { V0, K };              // Edit1 ("Zadejte v0"), Edit2 ("Zadejte k")
    enum class Result { TimeToTop, TopHeight }; // Label2 (t_v), Label3 (h_max)

    virtual ~FormView() = default;

    virtual std::string FieldText(Field field) const = 0;
    virtual void ClearField(Field field) = 0;
    virtual void SetFieldReadOnly(Field field, bool readOnly) = 0;
    // Focuses the field and selects its whole text.
    virtual void EnterField(Field field) = 0;
    // The red label's text; empty for none.
    virtual void ShowResult(Result result, const std::string &text) = 0;
    // A message with one OK button ("Chybně zadaný údaj v0").
    virtual void ShowMessage(const std::string &text) = 0;
    // The image control's picture.
    virtual PlotSurface &Picture() = 0;
    // The picture changed: show it, or hide the control, when the action ends.
    virtual void RefreshPicture() = 0;
    // The main window's current outer size, which "Mazání" erases.
    virtual int OuterWidth() const = 0;
    virtual int OuterHeight() const = 0;
};

// What a screen reader hears for a red label showing `text`: "t_v = 1.02 s",
// "h_max = 5.10 m", or just "t_v" / "h_max" while it is empty.
std::string ResultAccessibleName(FormView::Result result, const std::string &text);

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

// The confirmation that guards every way of closing the main window.
inline constexpr const char *kQuitQuestion = "Opravdu chcete skončit?";

} // namespace vrh
