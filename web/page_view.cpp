// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's FormView: the module's calls to the page (web/app.js) and back.
#include "web/page_view.h"

#include "form/curves_link.h"
#include "form/form_texts.h"
#include "form/window_layout.h"
#include "i18n/language.h"
#include "web/page_texts.h"
#include "throw/frame.h"
#include "plot/render_scale.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>

// The page's side (web/app.js) is the object `page` handed to the module
// when it is created; these calls reach it.

EM_JS(int, vrh_js_field_text_length, (int field), { return lengthBytesUTF8(Module.page.fieldText(field)); });

EM_JS(void, vrh_js_field_text_copy, (int field, char *buffer, int size),
      { stringToUTF8(Module.page.fieldText(field), buffer, size); });

EM_JS(void, vrh_js_clear_field, (int field), { Module.page.clearField(field); });

EM_JS(void, vrh_js_set_field, (int field, const char *text), { Module.page.setField(field, UTF8ToString(text)); });

EM_JS(void, vrh_js_set_field_read_only, (int field, int readOnly),
      { Module.page.setFieldReadOnly(field, readOnly !== 0); });

EM_JS(void, vrh_js_enter_field, (int field), { Module.page.enterField(field); });

EM_JS(void, vrh_js_show_result, (int result, const char *text, const char *accessibleName),
      { Module.page.showResult(result, UTF8ToString(text), UTF8ToString(accessibleName)); });

EM_JS(void, vrh_js_show_message, (const char *text), { Module.page.showMessage(UTF8ToString(text)); });

// The sentences joined by "\n".
EM_JS(void, vrh_js_describe_picture, (const char *sentences),
      { Module.page.describePicture(UTF8ToString(sentences).split("\n")); });

EM_JS(void, vrh_js_announce, (const char *text), { Module.page.announce(UTF8ToString(text)); });

EM_JS(void, vrh_js_show_error, (const char *text), { Module.page.showError(UTF8ToString(text)); });

// The canvas's displayed width in CSS pixels and the device pixel ratio, now;
// from here on the page calls vrh_set_scale when either changes.
EM_JS(void, vrh_js_watch_display, (double *display), {
    const d = VrhPicture.watchDisplay(Module);
    HEAPF64.set([d.cssWidth, d.devicePixelRatio], display >> 3);
});

// The page's address records the curves' link after "#" (none: no "#").
EM_JS(void, vrh_js_set_link, (const char *link), { VrhProbe.setLink(UTF8ToString(link)); });

// New curves: once the page is idle, their steps are made (vrh_prepare_steps),
// so that the first probe, play or sound on them costs what later ones do.
EM_JS(void, vrh_js_prepare_when_idle, (), { VrhProbe.prepareWhenIdle(); });

// Another language: its code for <html lang>, the page's texts by element id
// (web/page_texts.h) as JSON, and CSS over the page's layout, the room the
// language's captions need.
EM_JS(void, vrh_js_set_texts, (const char *code, const char *texts, const char *places), {
    Module.page.setTexts(UTF8ToString(code), JSON.parse(UTF8ToString(texts)), UTF8ToString(places));
});

namespace vrh {
namespace {

// The scale at which a canvas shown cssWidth CSS pixels wide has one raster
// pixel per device pixel: its device width (rounded) over the picture's
// columns. Nothing for a canvas not laid out.
std::optional<RenderScale> ScaleForDisplay(double cssWidth, double devicePixelRatio)
{
    const double deviceWidth = std::round(cssWidth * devicePixelRatio);
    if (!(deviceWidth >= 1) || deviceWidth > 1e6)
        return std::nullopt;
    return ClampedScale(static_cast<std::int64_t>(deviceWidth), kPictureWidth);
}

} // namespace

PageView::PageView()
    : surface_(kPictureWidth, kPictureHeight, texts_, kBlackRgb),
      session_(surface_, canvas_),
      warmUp_(surface_, canvas_, texts_, session_.session(), [this] { WatchDisplay(); })
{
    // The session's readout, menu and data speak the form's language.
    session_.session().SetTexts(form_.texts());
}

void PageView::SetDisplay(double cssWidth, double devicePixelRatio)
{
    session_.session().SetShownWidth(cssWidth);
    if (const std::optional<RenderScale> scale = ScaleForDisplay(cssWidth, devicePixelRatio)) {
        surface_.SetScale(*scale);
        if (surface_.picture())
            RefreshPicture();
        session_.session().ScaleChanged();
    }
}

std::string PageView::FieldText(Field field) const
{
    const int length = vrh_js_field_text_length(Index(field));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    vrh_js_field_text_copy(Index(field), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void PageView::ClearField(Field field)
{
    vrh_js_clear_field(Index(field));
}

void PageView::SetField(Field field, const std::string &text)
{
    vrh_js_set_field(Index(field), text.c_str());
}

void PageView::SetFieldReadOnly(Field field, bool readOnly)
{
    vrh_js_set_field_read_only(Index(field), readOnly ? 1 : 0);
}

void PageView::EnterField(Field field)
{
    vrh_js_enter_field(Index(field));
}

void PageView::ShowResult(Result result, const std::string &text)
{
    results_[Index(result)] = text;
    vrh_js_show_result(Index(result), text.c_str(), ResultAccessibleName(result, text, form_.texts()).c_str());
}

void PageView::ShowMessage(const std::string &text)
{
    vrh_js_show_message(text.c_str());
}

PlotSurface &PageView::Picture()
{
    WatchDisplay();
    return surface_;
}

void PageView::RefreshPicture()
{
    canvas_.ShowPicture(surface_);
}

void PageView::DescribePicture(const std::vector<std::string> &sentences)
{
    std::string joined;
    for (const std::string &sentence : sentences)
        joined += (joined.empty() ? "" : "\n") + sentence;
    vrh_js_describe_picture(joined.c_str());
}

void PageView::CurvesChanged(const std::vector<CurveAccount> &curves)
{
    session_.session().CurvesChanged(curves);
    vrh_js_set_link(Link().c_str());
    if (!curves.empty())
        vrh_js_prepare_when_idle();
}

void PageView::Announce(const std::string &text)
{
    vrh_js_announce(text.c_str());
}

int PageView::OuterWidth() const
{
    return kMainWindowLayout.outerWidth;
}

int PageView::OuterHeight() const
{
    return kMainWindowLayout.outerHeight;
}

void PageView::ShowError(const std::exception_ptr &error)
{
    vrh_js_show_error(ErrorBoxText(error, form_.texts()).c_str());
}

void PageView::SetLanguage(Catalogue texts)
{
    form_.SetLanguage(*this, std::move(texts));
    const std::string places = LanguagePlacesCss(
        form_.texts(), [this](const std::string &text, int pixels) { return painter_.Measure(text, pixels).advance; });
    vrh_js_set_texts(form_.texts().language().code, PageTextsJson(form_.texts()).c_str(), places.c_str());
    for (const Result result : {Result::TimeToTop, Result::TopHeight})
        ShowResult(result, results_[Index(result)]);
}

std::string PageView::Link() const
{
    return CurvesLinkIn(form_.curvesShown(), form_.palette(), form_.texts().language());
}

void PageView::WatchDisplay()
{
    if (displayWatched_)
        return;
    displayWatched_ = true;
    double display[2] = {0, 0};
    vrh_js_watch_display(display);
    SetDisplay(display[0], display[1]);
}

} // namespace vrh
