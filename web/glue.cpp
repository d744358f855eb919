// The web page's side of the main window: the fields, red labels, messages
// and picture of the page as a FormView, the browser's text painting as a
// TextPainter, and the functions that the page's buttons call. The buttons'
// logic stays in the page's ThrowForm (form/throw_form.h); the page only
// shows what it asks for.
#include "form/curves_csv.h"
#include "form/curves_link.h"
#include "form/form_texts.h"
#include "form/picture_description.h"
#include "form/probe.h"
#include "form/probe_overlay.h"
#include "form/throw_form.h"
#include "form/window_layout.h"
#include "form/warm_up_drawing.h"
#include "i18n/language.h"
#include "web/page_texts.h"
#include "throw/frame.h"
#include "plot/plot_surface.h"
#include "plot/render_scale.h"
#include "plot/text_cache.h"
#include "plot/text_painter.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// The picture's pixels go to the page as R, G, B, A bytes in the module's
// memory, seen by the canvas's image data without a copy, valid for this
// call only (the memory may grow later). The canvas's backing store takes
// the raster's size.
// Only the `count` rectangles (left, top, right, bottom, one after the
// other in `changed`) of them changed since the picture was last shown at
// this size.
EM_JS(void, vrh_js_show_picture,
      (const std::uint32_t *pixels, int width, int height, int visible, const std::int32_t *changed, int count), {
    const bytes = pixels ? new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4) : null;
    const rects = [];
    for (let i = 0, c = changed >> 2; i < count; i++, c += 4)
        rects.push({left: HEAP32[c], top: HEAP32[c + 1], right: HEAP32[c + 2], bottom: HEAP32[c + 3]});
    Module.page.showPicture(bytes, width, height, visible !== 0, rects);
});

// Before the first picture: the canvas takes the raster's size and these
// pixels (all transparent, so that it looks as it did), valid for this call
// only.
EM_JS(void, vrh_js_prepare_canvas, (const std::uint32_t *pixels, int width, int height), {
    VrhPicture.prepareCanvas(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
});

// The picture's text services (web/picture.js): a text's advance, ascent and
// cell height at a pixel size, and its glyphs' coverage in a mask.
EM_JS(void, vrh_js_measure_text, (const char *text, int pixelSize, int *measures), {
    const m = VrhPicture.measureText(UTF8ToString(text), pixelSize);
    HEAP32.set([m.advance, m.ascent, m.height], measures >> 2);
});

// The texts, UTF-8, each ended by 0, one after the other in `texts`; each
// record is a text's pixel size, baseline, window (left, top, right, bottom)
// and mask pointer.
EM_JS(void, vrh_js_text_coverages, (const char *texts, int textBytes, const std::int32_t *records, int count), {
    const strings = new TextDecoder().decode(HEAPU8.subarray(texts, texts + textBytes)).split(String.fromCharCode(0));
    const windows = [];
    for (let i = 0, r = records >> 2; i < count; i++, r += 7) {
        const left = HEAP32[r + 2], top = HEAP32[r + 3], width = HEAP32[r + 4] - left, height = HEAP32[r + 5] - top;
        windows.push({text: strings[i], pixelSize: HEAP32[r], baseline: HEAP32[r + 1], left, top, width, height,
                      mask: HEAPU8.subarray(HEAP32[r + 6], HEAP32[r + 6] + width * height)});
    }
    VrhPicture.textCoverages(windows);
});

// The canvas's displayed width in CSS pixels and the device pixel ratio, now;
// from here on the page calls vrh_set_scale when either changes.
EM_JS(void, vrh_js_watch_display, (double *display), {
    const d = VrhPicture.watchDisplay(Module);
    HEAPF64.set([d.cssWidth, d.devicePixelRatio], display >> 3);
});

// The probe's readout (web/probe.js): shown with its text, or hidden for
// none; its box's size in CSS pixels comes back in `size`.
EM_JS(void, vrh_js_show_readout, (const char *text, double *size), {
    const box = VrhProbe.showReadout(UTF8ToString(text));
    HEAPF64.set([box.width, box.height], size >> 3);
});

// The readout's box at (left, top) CSS pixels from the canvas's corner.
EM_JS(void, vrh_js_place_readout, (double left, double top), { VrhProbe.placeReadout(left, top); });

// The menu's deeds: a text downloaded as a file, the picture (R, G, B, A
// bytes) downloaded as PNG under a name or, without one, copied, and a text
// or the page's address with a link copied, where the browser lets a page
// write to the clipboard.
EM_JS(void, vrh_js_download_text, (const char *name, const char *text, int length),
      { VrhProbe.downloadText(UTF8ToString(name), HEAPU8.slice(text, text + length)); });
EM_JS(void, vrh_js_give_picture, (const char *name, const std::uint32_t *pixels, int width, int height), {
    const bytes = new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4).buffer);
    VrhProbe.givePicture(name ? UTF8ToString(name) : null, bytes, width, height);
});
EM_JS(void, vrh_js_copy_text, (const char *text), { VrhProbe.copyText(UTF8ToString(text)); });
EM_JS(void, vrh_js_copy_link, (const char *link), { VrhProbe.copyLink(UTF8ToString(link)); });

// The page's address records the curves' link after "#" (none: no "#").
EM_JS(void, vrh_js_set_link, (const char *link), { VrhProbe.setLink(UTF8ToString(link)); });

// Another language: the page's texts by element id (web/page_texts.h) as
// JSON, the language's code for <html lang>, and the context menu's items.
// `places` is CSS over the page's layout, the room the language's captions
// need (web/page_texts.h).
EM_JS(void, vrh_js_set_texts, (const char *code, const char *texts, const char *menuTexts, const char *places), {
    Module.page.setTexts(UTF8ToString(code), JSON.parse(UTF8ToString(texts)), UTF8ToString(menuTexts).split("\n"),
                         UTF8ToString(places));
});

namespace vrh {
namespace {

// Texts are measured and rasterised by the browser with the page's own
// Liberation Sans; the surface boxes, scales and blends them.
class PageTextPainter : public TextPainter {
public:
    TextMeasures Measure(const std::string &text, int pixelSize) override
    {
        int measures[3] = {0, 0, 0};
        vrh_js_measure_text(text.c_str(), pixelSize, measures);
        return {measures[0], measures[1], measures[2]};
    }

    void Coverage(std::span<const GlyphWindow> texts) override
    {
        std::string joined;
        std::vector<std::int32_t> records;
        records.reserve(7 * texts.size());
        for (const GlyphWindow &text : texts) {
            // (A text ends at its first 0, as a C string.)
            joined.append(text.text.c_str());
            joined += '\0';
            const PixelRect &w = text.window;
            records.insert(records.end(), {text.pixelSize, text.baseline, w.left, w.top, w.right, w.bottom,
                                           static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(text.mask))});
        }
        vrh_js_text_coverages(joined.data(), static_cast<int>(joined.size()), records.data(),
                              static_cast<int>(texts.size()));
    }
};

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

class PageView : public FormView {
public:
    // The canvas's size is read when the picture is first needed, not when
    // the page starts: by then the page has been laid out and painted.
    PageView() : surface_(kPictureWidth, kPictureHeight, texts_, kBlackRgb) {}

    // The canvas's displayed size or the screen's density changed: the
    // picture at the new scale, shown.
    void SetDisplay(double cssWidth, double devicePixelRatio)
    {
        if (cssWidth > 0)
            cssWidth_ = cssWidth;
        if (const std::optional<RenderScale> scale = ScaleForDisplay(cssWidth, devicePixelRatio)) {
            surface_.SetScale(*scale);
            if (surface_.picture())
                RefreshPicture();
        }
    }

    std::string FieldText(Field field) const override
    {
        const int length = vrh_js_field_text_length(Index(field));
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        vrh_js_field_text_copy(Index(field), text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    void ClearField(Field field) override { vrh_js_clear_field(Index(field)); }

    void SetFieldReadOnly(Field field, bool readOnly) override
    {
        vrh_js_set_field_read_only(Index(field), readOnly ? 1 : 0);
    }

    void EnterField(Field field) override { vrh_js_enter_field(Index(field)); }

    void ShowResult(Result result, const std::string &text) override
    {
        results_[Index(result)] = text;
        vrh_js_show_result(Index(result), text.c_str(), ResultAccessibleName(result, text, form_.texts()).c_str());
    }

    void ShowMessage(const std::string &text) override { vrh_js_show_message(text.c_str()); }

    // Every text of the page in the catalogue's language, at once: the
    // controls, dialogs and menus, the picture with its curves drawn again,
    // its description, the results' names and the address's "lang=".
    void SetLanguage(Catalogue texts)
    {
        form_.SetLanguage(*this, std::move(texts));
        const std::string places = LanguagePlacesCss(
            form_.texts(), [this](const std::string &text, int pixels) { return painter_.Measure(text, pixels).advance; });
        vrh_js_set_texts(form_.texts().language().code, PageTextsJson(form_.texts()).c_str(), MenuTexts().c_str(),
                         places.c_str());
        for (const Result result : {Result::TimeToTop, Result::TopHeight})
            ShowResult(result, results_[Index(result)]);
    }

    // The context menu's items, "\n" between them: save data, save picture,
    // copy picture, copy data, copy link.
    std::string MenuTexts() const
    {
        const Catalogue &texts = form_.texts();
        return std::string(texts.Tr(kSaveDataItem)) + "\n" + texts.Tr(kSavePictureItem) + "\n" +
               texts.Tr(kCopyPictureItem) + "\n" + texts.Tr(kCopyDataItem) + "\n" + texts.Tr(kCopyLinkItem);
    }

    // The curves' link, with the language's part where it is not Czech.
    std::string Link() const
    {
        const std::string curves = CurvesLink(form_.curvesShown(), form_.palette());
        const Language &language = form_.texts().language();
        if (&language == &SourceLanguage())
            return curves;
        return "lang=" + std::string(language.code) + (curves.empty() ? "" : "&" + curves);
    }

    PlotSurface &Picture() override
    {
        WatchDisplay();
        return surface_;
    }

    void RefreshPicture() override
    {
        const PlotSurface::Damage damage = surface_.TakeDamage();
        const Raster *raster = surface_.picture();
        const int visible = surface_.isVisible() ? 1 : 0;
        if (!raster) {
            vrh_js_show_picture(nullptr, 0, 0, visible, nullptr, 0);
            return;
        }
        const PixelRect whole{0, 0, raster->width(), raster->height()};
        // What the canvas takes of the canvas's copy.
        std::vector<PixelRect> changed{whole};
        const bool sameSize = shown_.size() == PixelCount(*raster);
        if (probe_.mark()) {
            // The probe's marker over the picture, on a copy.
            ToCanvasBytes(PictureWithProbe(*raster, surface_.scale(), probe_), whole);
        } else if (shownHasMarker_ || !sameSize || (damage.fresh && !shownBlank_)) {
            ToCanvasBytes(*raster, whole);
        } else {
            // The canvas's copy has the picture as last shown (or, for a
            // fresh raster, its white): only what was painted since changes.
            // The canvas itself may still be blank: a fresh raster is
            // shown whole.
            for (const PixelRect &rect : damage.rects)
                ToCanvasBytes(*raster, rect);
            if (!damage.fresh)
                changed = CanvasPuts(damage.rects);
        }
        shownHasMarker_ = probe_.mark().has_value();
        shownBlank_ = false;
        std::vector<std::int32_t> rects;
        for (const PixelRect &r : changed)
            rects.insert(rects.end(), {r.left, r.top, r.right, r.bottom});
        vrh_js_show_picture(shown_.data(), raster->width(), raster->height(), visible, rects.data(),
                            static_cast<int>(changed.size()));
    }

    // A page has no outer window size: "Mazání" erases the desktop window's
    // design size, which covers the whole picture.
    void DescribePicture(const std::vector<std::string> &sentences) override
    {
        std::string joined;
        for (const std::string &sentence : sentences)
            joined += (joined.empty() ? "" : "\n") + sentence;
        vrh_js_describe_picture(joined.c_str());
    }

    // The curves changed: the probe starts afresh (its marker and readout
    // go, where there were any), the address follows.
    void CurvesChanged(const std::vector<CurveAccount> &curves) override
    {
        const bool marked = probe_.mark().has_value();
        probe_.SetCurves(curves, surface_.controlWidth(), surface_.controlHeight());
        if (marked)
            ShowProbe();
        vrh_js_set_link(Link().c_str());
    }

    // ---- The probe and the data out ------------------------------------

    Probe &probe() { return probe_; }

    // The pointer at (x, y) CSS pixels from the canvas's corner, or at no
    // step; the picture's pixels are the canvas's CSS width over 585.
    bool PointAt(double x, double y)
    {
        const double perPixel = cssWidth_ / kPictureWidth;
        return perPixel > 0 && probe_.PointAt(x / perPixel, y / perPixel);
    }

    // The marker and the readout as the probe has them now.
    void ShowProbe()
    {
        if (surface_.picture())
            RefreshPicture();
        double size[2] = {0, 0};
        vrh_js_show_readout(probe_.Readout(form_.texts()).c_str(), size);
        if (!probe_.mark())
            return;
        const double perPixel = cssWidth_ / kPictureWidth;
        if (!(perPixel > 0))
            return;
        const PixelRect box =
            PlaceReadout(probe_.MarkedRow().point, static_cast<std::int32_t>(std::ceil(size[0] / perPixel)),
                         static_cast<std::int32_t>(std::ceil(size[1] / perPixel)), surface_.controlWidth(),
                         surface_.controlHeight());
        vrh_js_place_readout(box.left * perPixel, box.top * perPixel);
    }

    // The picture's raster as R, G, B, A bytes, without the marker; empty
    // before the first drawing or erase.
    const std::vector<std::uint32_t> &PlainPicture(std::int32_t &width, std::int32_t &height)
    {
        plain_.clear();
        width = height = 0;
        if (const Raster *raster = surface_.picture()) {
            width = raster->width();
            height = raster->height();
            plain_.resize(PixelCount(*raster));
            ToCanvasBytes(*raster, {0, 0, width, height}, plain_);
        }
        return plain_;
    }

    void Announce(const std::string &text) override { vrh_js_announce(text.c_str()); }

    int OuterWidth() const override { return kMainWindowLayout.outerWidth; }
    int OuterHeight() const override { return kMainWindowLayout.outerHeight; }

    // The error box, for an error that ends an action.
    void ShowError(const std::exception_ptr &error)
    {
        vrh_js_show_error(ErrorBoxText(error, form_.texts()).c_str());
    }

    // One step of doing, while the page waits for its first drawing, what
    // that drawing would otherwise do for the first time. The first step
    // makes the picture's raster ready at the canvas's scale; the second
    // the canvas-ordered copy and the canvas's own backing store (filled
    // transparent, so that nothing changes on the screen); each later one
    // draws the warm-up drawing on a picture of its own (the module's code
    // runs better once the browser has seen it run, the glyphs' canvas is
    // made) and converts it for the canvas without showing it. True while
    // another step is worth its time: until a drawing is no faster than the
    // fastest before it, at most kWarmUpDrawings of them, and never once the
    // page has a picture.
    bool WarmUp()
    {
        if (surface_.picture())
            return false;
        WatchDisplay();
        const int step = warmUpSteps_++;
        if (step == 0) {
            surface_.PrepareRaster();
            return true;
        }
        if (step == 1) {
            // (The raster's size at the scale, as the surface makes it.)
            const auto width = static_cast<int>(ScaledEdge(kPictureWidth, surface_.scale()));
            const auto height = static_cast<int>(ScaledEdge(kPictureHeight, surface_.scale()));
            shown_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
            vrh_js_prepare_canvas(shown_.data(), width, height);
            // The canvas's copy then holds the white of the raster to come
            // (white is the same word in either byte order): the first
            // picture copies only what it draws.
            std::fill(shown_.begin(), shown_.end(), kWhiteRgb);
            shownBlank_ = true;
            return true;
        }
        PlotSurface scratch(kPictureWidth, kPictureHeight, texts_, kBlackRgb);
        scratch.SetScale(surface_.scale());
        const double start = emscripten_get_now();
        WarmUpDrawing(scratch);
        // (Its pixels converted as a picture's are, into a copy of its own.)
        const Raster &drawn = *scratch.picture();
        std::vector<std::uint32_t> bytes(PixelCount(drawn));
        ToCanvasBytes(drawn, {0, 0, drawn.width(), drawn.height()}, bytes);
        const double time = emscripten_get_now() - start;
        const bool faster = time < 0.9 * fastestWarmUp_;
        fastestWarmUp_ = std::min(fastestWarmUp_, time);
        return faster && step - 1 < kWarmUpDrawings;
    }

    // The form behind the page's buttons.
    ThrowForm &form() { return form_; }

private:
    static constexpr int kWarmUpDrawings = 8;

    // The canvas's displayed width and density, read once; from then on the
    // page tells of every change (vrh_set_scale).
    void WatchDisplay()
    {
        if (displayWatched_)
            return;
        displayWatched_ = true;
        double display[2] = {0, 0};
        vrh_js_watch_display(display);
        SetDisplay(display[0], display[1]);
    }

    // The canvas takes changed rectangles one by one while they are few
    // and cover well under their common box (a curve, its axes and a few
    // texts), else that box in one go: each put has a cost of its own.
    static std::vector<PixelRect> CanvasPuts(const std::vector<PixelRect> &rects)
    {
        constexpr std::size_t kMostPuts = 64;
        if (rects.empty())
            return {};
        PixelRect box = rects.front();
        std::int64_t area = 0;
        for (const PixelRect &r : rects) {
            box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                   std::max(box.bottom, r.bottom)};
            area += std::int64_t{r.right - r.left} * (r.bottom - r.top);
        }
        if (rects.size() <= kMostPuts && 2 * area < std::int64_t{box.right - box.left} * (box.bottom - box.top))
            return rects;
        return {box};
    }

    static std::size_t PixelCount(const Raster &raster)
    {
        return static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height());
    }

    // The raster's pixels inside `rect` into shown_, the canvas's copy:
    // 0xffRRGGBB words become the canvas's byte order, R, G, B, A, red and
    // blue changing places, two pixels at a time.
    void ToCanvasBytes(const Raster &raster, PixelRect rect)
    {
        shown_.resize(PixelCount(raster));
        ToCanvasBytes(raster, rect, shown_);
    }

    // The same into `bytes`, of the raster's size.
    static void ToCanvasBytes(const Raster &raster, PixelRect rect, std::vector<std::uint32_t> &bytes)
    {
        const auto swap = [](std::uint64_t pair) {
            return (pair & 0xff00ff00ff00ff00u) | ((pair >> 16) & 0x000000ff000000ffu) |
                   ((pair & 0x000000ff000000ffu) << 16);
        };
        // A rectangle as wide as the raster is one run of rows.
        const bool fullRows = rect.left == 0 && rect.right == raster.width();
        const std::size_t width = static_cast<std::size_t>(raster.width());
        const std::size_t runLength = static_cast<std::size_t>(rect.right - rect.left) *
                                      (fullRows ? static_cast<std::size_t>(rect.bottom - rect.top) : 1);
        for (std::int32_t y = rect.top; y < (fullRows ? rect.top + 1 : rect.bottom); ++y) {
            const std::size_t start = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(rect.left);
            const Rgb *from = raster.pixels() + start;
            std::uint32_t *to = bytes.data() + start;
            std::size_t i = 0;
            for (; i + 2 <= runLength; i += 2) {
                std::uint64_t pair;
                std::memcpy(&pair, from + i, sizeof pair);
                pair = swap(pair);
                std::memcpy(to + i, &pair, sizeof pair);
            }
            if (i < runLength)
                to[i] = static_cast<std::uint32_t>(swap(from[i]));
        }
    }

    static int Index(Field field) { return field == Field::V0 ? 0 : 1; }
    static int Index(Result result) { return result == Result::TimeToTop ? 0 : 1; }

    PageTextPainter painter_;
    // The browser's answers, kept: each drawing asks for the texts of the
    // one before it.
    TextCache texts_{painter_};
    // The picture as the canvas takes it, kept between refreshes.
    std::vector<std::uint32_t> shown_;
    PlotSurface surface_;
    ThrowForm form_;
    // What the red labels show, for their names in another language.
    std::string results_[2];
    Probe probe_;
    // The canvas's displayed width, CSS pixels.
    double cssWidth_ = kPictureWidth;
    // The picture for a file or the clipboard.
    std::vector<std::uint32_t> plain_;
    bool displayWatched_ = false;
    // shown_ has the probe's marker in it: the next picture without it is
    // copied whole.
    bool shownHasMarker_ = false;
    // shown_ is the white of the raster to come, made ahead.
    bool shownBlank_ = false;
    int warmUpSteps_ = 0;
    double fastestWarmUp_ = 1e300;
};

// The page's one view, made when the page first calls the module.
PageView &View()
{
    static PageView view;
    return view;
}

// Runs a button's action like the desktop's general error handler: an error
// that ends it (an arithmetic error of a drawing) becomes the error box, what
// was drawn stays, and the page goes on.
template <class Action>
void Guarded(Action action)
{
    try {
        action(View());
    } catch (...) {
        View().ShowError(std::current_exception());
    }
}

} // namespace
} // namespace vrh

extern "C" {

// The page is ready: the red labels, still empty, get their names.
EMSCRIPTEN_KEEPALIVE void vrh_start()
{
    vrh::View().ShowResult(vrh::FormView::Result::TimeToTop, "");
    vrh::View().ShowResult(vrh::FormView::Result::TopHeight, "");
    vrh::View().DescribePicture(vrh::PictureDescription(vrh::View().form().curvesShown()));
    vrh::View().CurvesChanged(vrh::View().form().curvesShown());
}

// The picture's canvas is now shown cssWidth CSS pixels wide on a screen of
// this device pixel ratio: the picture is rendered again at
// round(cssWidth * devicePixelRatio) / 585 and shown, its raster as large as
// the canvas's device pixels.
EMSCRIPTEN_KEEPALIVE void vrh_set_scale(double cssWidth, double devicePixelRatio)
{
    vrh::Guarded([cssWidth, devicePixelRatio](vrh::PageView &view) { view.SetDisplay(cssWidth, devicePixelRatio); });
}

// A step of the page's warm-up for its first drawing, while it is idle;
// true while another is worth doing.
// (It shows no error: one that ends it would end the drawing too, and is
// shown then.)
EMSCRIPTEN_KEEPALIVE int vrh_warm_up()
{
    try {
        return vrh::View().WarmUp() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// "Kreslení".
EMSCRIPTEN_KEEPALIVE void vrh_draw()
{
    vrh::Guarded([](vrh::PageView &view) { view.form().Draw(view); });
}

// "Nové zadání".
EMSCRIPTEN_KEEPALIVE void vrh_new_input()
{
    vrh::Guarded([](vrh::PageView &view) { view.form().NewInput(view); });
}

// "Mazání".
EMSCRIPTEN_KEEPALIVE void vrh_erase()
{
    vrh::Guarded([](vrh::PageView &view) { view.form().Erase(view); });
}

// "Zobrazení › Pro projektor" on (1) or off (0): the curves shown drawn
// again in that palette.
EMSCRIPTEN_KEEPALIVE void vrh_set_projector(int on)
{
    vrh::Guarded([on](vrh::PageView &view) {
        view.form().SetPalette(view, on ? vrh::Palette::Projector : vrh::Palette::Usual);
    });
}

// 1 while the projector's view is on.
EMSCRIPTEN_KEEPALIVE int vrh_projector() { return vrh::View().form().palette() == vrh::Palette::Projector ? 1 : 0; }

// The question asked before the program ends.
EMSCRIPTEN_KEEPALIVE const char *vrh_quit_question() { return vrh::View().form().texts().Tr(vrh::kQuitQuestion); }

// Another language, its compiled catalogue's bytes (a .mo file, the page's
// lang-CODE.js) given, or none for Czech: every text of the page changes at
// once, the curves kept. 0 for a code the program lacks or bytes that are
// no catalogue; nothing changes then.
EMSCRIPTEN_KEEPALIVE int vrh_set_language(const char *code, const unsigned char *bytes, int size)
{
    const vrh::Language *language = vrh::LanguageFor(code);
    if (!language)
        return 0;
    try {
        vrh::Catalogue texts(*language, std::span(bytes, bytes ? static_cast<std::size_t>(size) : 0));
        vrh::Guarded([&texts](vrh::PageView &view) { view.SetLanguage(std::move(texts)); });
        return 1;
    } catch (const std::invalid_argument &) {
        return 0;
    }
}

// The language a link names ("#lang=uk&v0=10" -> "uk"), empty for none.
EMSCRIPTEN_KEEPALIVE const char *vrh_link_language(const char *link)
{
    static std::string code;
    code = vrh::LinkLanguage(link);
    return code.c_str();
}

// ---- The probe on the picture, its menu and the link ----------------------

// The pointer at (x, y) CSS pixels from the canvas's top left corner.
EMSCRIPTEN_KEEPALIVE void vrh_probe_point(double x, double y)
{
    vrh::Guarded([x, y](vrh::PageView &view) {
        if (view.PointAt(x, y))
            view.ShowProbe();
    });
}

// The pointer or the focus has left the picture.
EMSCRIPTEN_KEEPALIVE void vrh_probe_leave()
{
    vrh::Guarded([](vrh::PageView &view) {
        if (view.probe().Leave())
            view.ShowProbe();
    });
}

// A key (KeyboardEvent.key) pressed on the focused picture, with Ctrl, Alt,
// Shift or Meta held (jump) or not: Left and Right one step, with a
// modifier the top and the landing, Up and Down another curve. 1 when the
// key was the probe's.
EMSCRIPTEN_KEEPALIVE int vrh_probe_key(const char *key, int jump)
{
    using Move = vrh::Probe::Move;
    const std::string name = key;
    std::optional<Move> move;
    if (name == "ArrowLeft")
        move = jump ? Move::Top : Move::PreviousStep;
    else if (name == "ArrowRight")
        move = jump ? Move::Landing : Move::NextStep;
    else if (name == "ArrowUp")
        move = Move::PreviousCurve;
    else if (name == "ArrowDown")
        move = Move::NextCurve;
    if (!move)
        return 0;
    vrh::Guarded([move](vrh::PageView &view) {
        if (view.probe().Step(*move))
            view.ShowProbe();
    });
    return 1;
}

// The context menu's items, "\n" between them: save data, save picture, copy
// picture, copy data, copy link.
EMSCRIPTEN_KEEPALIVE const char *vrh_menu_texts()
{
    static std::string texts;
    texts = vrh::View().MenuTexts();
    return texts.c_str();
}

// What the menu's items can do now: 1 there are curves (their data), 2
// there is a picture, together.
EMSCRIPTEN_KEEPALIVE int vrh_menu_state()
{
    return (vrh::View().form().curvesShown().empty() ? 0 : 1) | (vrh::View().Picture().picture() ? 2 : 0);
}

// A menu item chosen, in the order of vrh_menu_texts.
EMSCRIPTEN_KEEPALIVE void vrh_menu_action(int item)
{
    vrh::Guarded([item](vrh::PageView &view) {
        const vrh::PlotSurface &surface = view.Picture();
        const int width = surface.controlWidth(), height = surface.controlHeight();
        const std::vector<vrh::CurveAccount> &curves = view.form().curvesShown();
        switch (item) {
        case 0: {
            const std::string csv = vrh::CurvesCsvFile(curves, width, height, view.form().texts());
            vrh_js_download_text(vrh::kDataFileName, csv.data(), static_cast<int>(csv.size()));
            break;
        }
        case 1:
        case 2: {
            std::int32_t w, h;
            const std::vector<std::uint32_t> &pixels = view.PlainPicture(w, h);
            if (!pixels.empty())
                vrh_js_give_picture(item == 1 ? vrh::kPictureFileName : nullptr, pixels.data(), w, h);
            break;
        }
        case 3: vrh_js_copy_text(vrh::CurvesCsv(curves, width, height, view.form().texts()).c_str()); break;
        case 4: vrh_js_copy_link(view.Link().c_str()); break;
        default: break;
        }
    });
}

// The page was opened at an address with a "#": the view of its link
// ("p=1", the projector's), then its curves, drawn as typed; a damaged link
// draws nothing and says nothing.
EMSCRIPTEN_KEEPALIVE void vrh_open_link(const char *link)
{
    // The language's part was the page's to read (vrh_link_language).
    const std::optional<vrh::LinkedPicture> picture = vrh::ReadLinkedPicture(vrh::WithoutLanguage(link));
    if (!picture)
        return;
    vrh::PageView &view = vrh::View();
    if (picture->palette == vrh::Palette::Projector)
        vrh::Guarded([](vrh::PageView &v) { v.form().SetPalette(v, vrh::Palette::Projector); });
    vrh::DrawLinkedCurves(picture->curves, {
        [](vrh::FormView::Field field, const std::string &text) {
            vrh_js_set_field(field == vrh::FormView::Field::V0 ? 0 : 1, text.c_str());
        },
        [&view] { view.form().NewInput(view); },
        [&view] { view.form().Draw(view); },
        [&view] { return view.form().curveIndex(); },
        [&view](const std::exception_ptr &error) { view.ShowError(error); },
    });
}

} // extern "C"
