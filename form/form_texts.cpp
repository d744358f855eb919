// The small rules that finish the form's texts.
#include "form/form_texts.h"

namespace vrh {

// Finishes the texts for the error box and the screen reader; DrawingAnnouncement is built from
// ResultAccessibleName, so an empty label shrinks to its bare name there too.
std::string ErrorBoxText(const std::exception_ptr &error)
{
    try {
        // Throwing it again lets the catch clauses sort it by type; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return WithFinalStop(e.what());
    } catch (...) {
        return WithFinalStop("Unknown error");
    }
}

std::string ResultAccessibleName(FormView::Result result, const std::string &text)
{
    const bool time = result == FormView::Result::TimeToTop;
    const std::string name = time ? "t_v" : "h_max";
    if (text.empty())
        return name;
    return name + " = " + text + (time ? " s" : " m");
}

std::string DrawingAnnouncement(const std::string &timeToTop, const std::string &topHeight,
                                const std::string &curveSentence)
{
    const std::string results = ResultAccessibleName(FormView::Result::TimeToTop, timeToTop) + ", " +
                                ResultAccessibleName(FormView::Result::TopHeight, topHeight) + ".";
    // The separating blank is added only when a sentence follows.
    return curveSentence.empty() ? results : results + " " + curveSentence;
}

} // namespace vrh
