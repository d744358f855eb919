// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The functions that the page's scripts call (web/app.js, web/picture.js,
// web/probe.js): the buttons, the display's scale, the warm-up, and the
// picture's pointer, keys, menu and clock for its session. Each runs on the
// page's one PageView (web/page_view.h).
#include "form/curves_link.h"
#include "form/form_texts.h"
#include "form/picture_description.h"
#include "form/picture_menu.h"
#include "form/picture_session.h"
#include "i18n/language.h"
#include "web/page_view.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vrh {
namespace {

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

// A KeyboardEvent.key as the session names it.
PictureKey::Name KeyName(const std::string &key)
{
    using Name = PictureKey::Name;
    if (key == "ArrowLeft")
        return Name::Left;
    if (key == "ArrowRight")
        return Name::Right;
    if (key == "ArrowUp")
        return Name::Up;
    if (key == "ArrowDown")
        return Name::Down;
    if (key == " ")
        return Name::Space;
    if (key == "s" || key == "S")
        return Name::S;
    if (key == "h" || key == "H")
        return Name::H;
    if (key == "Escape")
        return Name::Escape;
    return Name::Other;
}

} // namespace
} // namespace vrh

extern "C" {

// The page is ready: the red labels, still empty, get their names.
EMSCRIPTEN_KEEPALIVE void vrh_start()
{
    vrh::PageView &view = vrh::View();
    view.ShowResult(vrh::FormView::Result::TimeToTop, "");
    view.ShowResult(vrh::FormView::Result::TopHeight, "");
    view.DescribePicture(vrh::PictureDescription(view.form().curvesShown()));
    view.CurvesChanged(view.form().curvesShown());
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

// ---- The picture's session: pointer, keys, menu, clock -----------------

// The pointer at (x, y) CSS pixels from the canvas's top left corner.
EMSCRIPTEN_KEEPALIVE void vrh_probe_point(double x, double y)
{
    vrh::Guarded([x, y](vrh::PageView &view) { view.session().PointerAt(x, y); });
}

// The pointer or the focus has left the picture.
EMSCRIPTEN_KEEPALIVE void vrh_probe_leave()
{
    vrh::Guarded([](vrh::PageView &view) { view.session().PointerLeft(); });
}

// A key (KeyboardEvent.key) pressed on the focused picture, with Ctrl, Alt,
// Shift and Meta as held. 1 when the session took it.
EMSCRIPTEN_KEEPALIVE int vrh_picture_key(const char *key, int ctrl, int alt, int shift, int meta)
{
    const vrh::PictureKey pressed{vrh::KeyName(key), ctrl != 0, alt != 0, shift != 0, meta != 0};
    bool taken = false;
    vrh::Guarded([&](vrh::PageView &view) { taken = view.session().Key(pressed); });
    return taken ? 1 : 0;
}

// The context menu asked for; the browser can put text, and pictures, on
// the clipboard or not. The module opens it (web/probe.js showMenu).
EMSCRIPTEN_KEEPALIVE void vrh_menu_request(int textClipboard, int pictureClipboard)
{
    vrh::Guarded([=](vrh::PageView &view) {
        view.session().MenuRequested(textClipboard != 0, pictureClipboard != 0);
    });
}

// A menu item chosen, by its id in the table (form/picture_menu.h).
EMSCRIPTEN_KEEPALIVE void vrh_menu_choose(int id)
{
    for (const vrh::PictureMenuRow &row : vrh::PictureMenuRows()) {
        if (static_cast<int>(row.id) == id)
            vrh::Guarded([&row](vrh::PageView &view) { view.session().Choose(row.id); });
    }
}

// The page is idle after new curves: their steps made now, not by the
// first pointer, play or sound on them.
EMSCRIPTEN_KEEPALIVE void vrh_prepare_steps()
{
    vrh::Guarded([](vrh::PageView &view) { view.session().probe().curves(); });
}

// An animation frame, at the page's monotonic clock in seconds.
EMSCRIPTEN_KEEPALIVE void vrh_tick(double nowSeconds)
{
    vrh::Guarded([nowSeconds](vrh::PageView &view) { view.session().Tick(nowSeconds); });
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
        [&view](vrh::FormView::Field field, const std::string &text) { view.SetField(field, text); },
        [&view] { view.form().NewInput(view); },
        [&view] { view.form().Draw(view); },
        [&view] { return view.form().curveIndex(); },
        [&view](const std::exception_ptr &error) { view.ShowError(error); },
    });
}

} // extern "C"
