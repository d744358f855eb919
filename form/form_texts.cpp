// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The small rules that finish the form's texts.
#include "form/form_texts.h"

#include "i18n/fill_in.h"
#include "throw/format.h"

namespace vrh {

std::string ErrorBoxText(const std::exception_ptr &error, const Catalogue &texts)
{
    try {
        std::rethrow_exception(error);
    } catch (const ArithmeticError &e) {
        return texts.Tr(ArithmeticErrorMessage(e.kind()));
    } catch (const std::exception &e) {
        return WithFinalStop(e.what());
    } catch (...) {
        // Translators: the error box's text for an error the program cannot name.
        return texts.Tr("Unknown error.");
    }
}

std::string ShownNumber(Real value)
{
    std::string text = FormatResult(value);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::string ResultAccessibleName(FormView::Result result, const std::string &text, const Catalogue &texts)
{
    const bool time = result == FormView::Result::TimeToTop;
    if (text.empty())
        return time ?
                    // Translators: a screen reader's name of the empty red
                    // result of the time to the top, as the caption "t_v ="
                    // writes it.
                    texts.Tr("t_v")
                    :
                    // Translators: the same for the height of the top (" h_max =").
                    texts.Tr("h_max");
    return FillIn(time ?
                       // Translators: a screen reader's name of the red result with
                       // its number (%1$s, with a decimal point) and unit.
                       texts.Tr("t_v = %1$s s")
                       :
                       // Translators: the same for the height of the top.
                       texts.Tr("h_max = %1$s m"),
                  {text});
}

std::string DrawingAnnouncement(const std::string &timeToTop, const std::string &topHeight,
                                const std::string &curveSentence, const Catalogue &texts)
{
    // Translators: what a screen reader says after "Kreslení": the two
    // results (%1$s "t_v = 1.02 s", %2$s "h_max = 5.10 m") as one sentence.
    const std::string results = FillIn(texts.Tr("%1$s, %2$s."),
                                       {ResultAccessibleName(FormView::Result::TimeToTop, timeToTop, texts),
                                        ResultAccessibleName(FormView::Result::TopHeight, topHeight, texts)});
    return curveSentence.empty() ? results : results + " " + curveSentence;
}

} // namespace vrh
