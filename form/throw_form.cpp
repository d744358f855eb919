// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The buttons' actions on the fields, the red labels and the picture.
#include "form/throw_form.h"

#include "form/form_texts.h"

#include "throw/format.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"

#include <optional>

namespace vrh {
namespace {

// Shows the picture when the action ends, also when it ends by an error.
class PictureRefresh {
public:
    explicit PictureRefresh(FormView &view) : view_(view) {}
    ~PictureRefresh() { view_.RefreshPicture(); }
    PictureRefresh(const PictureRefresh &) = delete;
    PictureRefresh &operator=(const PictureRefresh &) = delete;

private:
    FormView &view_;
};

} // namespace

void ThrowForm::Draw(FormView &view)
{
    using Field = FormView::Field;
    PlotSurface &surface = view.Picture();
    const PlotGeometry geometry = GeometryForControl(surface.controlWidth(), surface.controlHeight());
    view.SetFieldReadOnly(Field::V0, false);
    const std::optional<Real> v0 = ReadReal(view.FieldText(Field::V0));
    if (!v0) {
        view.EnterField(Field::V0);
        view.ShowMessage(texts_.Tr(kBadV0Message));
        return;
    }
    const std::optional<Real> k = ReadReal(view.FieldText(Field::K));
    if (!k) {
        view.EnterField(Field::K);
        view.ShowMessage(texts_.Tr(kBadKMessage));
        return;
    }
    const ThrowResults results = ComputeThrow(*v0);
    const std::string timeToTopText = FormatResult(results.t_v);
    const std::string hMaxText = FormatResult(results.h_max);
    view.ShowResult(FormView::Result::TimeToTop, timeToTopText);
    view.ShowResult(FormView::Result::TopHeight, hMaxText);
    const std::int32_t colourIndex = curveIndex_;
    curvesShown_.push_back({colourIndex, view.FieldText(Field::V0), view.FieldText(Field::K),
                            SummarizeCurve(*v0, *k, results, geometry, surface.controlWidth()), {}, palette_});
    // The drawing counts on even when it ends by an error: the next curve
    // takes a further colour either way.
    curveIndex_ = NextCurveIndex(curveIndex_);
    // The picture shows the very text that the h_max label now shows.
    const PictureRefresh refresh(view);
    try {
        DrawPlot(surface, PenColorFor(palette_, colourIndex), *v0, *k, results, geometry, hMaxText, texts_);
    } catch (...) {
        curvesShown_.back().errorText = ErrorBoxText(std::current_exception(), texts_);
        view.DescribePicture(PictureDescription(curvesShown_, texts_));
        view.CurvesChanged(curvesShown_);
        // The error box that comes up next tells how the drawing ended.
        view.Announce(DrawingAnnouncement(timeToTopText, hMaxText, "", texts_));
        throw;
    }
    const std::vector<std::string> sentences = PictureDescription(curvesShown_, texts_);
    view.DescribePicture(sentences);
    view.CurvesChanged(curvesShown_);
    view.Announce(DrawingAnnouncement(timeToTopText, hMaxText, sentences.back(), texts_));
}

void ThrowForm::NewInput(FormView &view)
{
    view.SetFieldReadOnly(FormView::Field::V0, true);
    // The focus moves first, then the field is emptied: a screen reader
    // tells a focus that moves into a field, and then that it is empty; a
    // field that changes before it has the focus would take the focus
    // silently.
    view.EnterField(FormView::Field::K);
    view.ClearField(FormView::Field::K);
    curveIndex_ = NextCurveIndex(curveIndex_);
}

void ThrowForm::Erase(FormView &view)
{
    {
        const PictureRefresh refresh(view);
        ErasePlot(view.Picture(), view.OuterWidth(), view.OuterHeight());
    }
    curvesShown_.clear();
    view.DescribePicture(PictureDescription(curvesShown_, texts_));
    view.CurvesChanged(curvesShown_);
    view.ClearField(FormView::Field::K);
    view.ShowResult(FormView::Result::TopHeight, "");
    view.ShowResult(FormView::Result::TimeToTop, "");
    view.SetFieldReadOnly(FormView::Field::V0, false);
    // Told before the focus moves, so that it is heard before the field.
    view.Announce(texts_.Tr(kErasedAnnouncement));
    // As in "Nové zadání": the focus first, then the empty field.
    view.EnterField(FormView::Field::V0);
    view.ClearField(FormView::Field::V0);
    curveIndex_ = 0;
}

void ThrowForm::SetPalette(FormView &view, Palette palette)
{
    if (palette == palette_)
        return;
    palette_ = palette;
    DrawShownAgain(view);
}

void ThrowForm::SetLanguage(FormView &view, Catalogue texts)
{
    texts_ = std::move(texts);
    DrawShownAgain(view);
}

void ThrowForm::DrawShownAgain(FormView &view)
{
    PlotSurface &surface = view.Picture();
    if (!curvesShown_.empty()) {
        const PictureRefresh refresh(view);
        ErasePlot(surface, view.OuterWidth(), view.OuterHeight());
        surface.setPenWidth(1);
        const PlotGeometry geometry = GeometryForControl(surface.controlWidth(), surface.controlHeight());
        for (CurveAccount &curve : curvesShown_) {
            curve.palette = palette_;
            // Every curve shown has been read and computed once, so both read
            // again and ComputeThrow gives what it gave then.
            const std::optional<Real> v0 = ReadReal(curve.v0Text);
            const std::optional<Real> k = ReadReal(curve.kText);
            if (!v0 || !k)
                continue;
            try {
                const ThrowResults results = ComputeThrow(*v0);
                DrawPlot(surface, PenColorFor(palette_, curve.colourIndex), *v0, *k, results, geometry,
                         FormatResult(results.h_max), texts_);
            } catch (...) {
                // The same error as when it was first drawn, silently; its
                // account tells it, in the language now shown.
                curve.errorText = ErrorBoxText(std::current_exception(), texts_);
            }
        }
    }
    view.DescribePicture(PictureDescription(curvesShown_, texts_));
    view.CurvesChanged(curvesShown_);
}

} // namespace vrh
