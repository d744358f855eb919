// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The web page's side of the main window: the fields, red labels, messages
// and picture of the page as a FormView (form/form_view.h), with the page's
// form behind its buttons, the picture's canvases and the picture's session.
// The buttons' logic stays in the ThrowForm; the page only shows what it
// asks for.
//
// Example: "Kreslení" on the page runs form().Draw(view): the fields are
// read through the page, the red labels shown, the curve drawn on the
// surface and only its damage put on the picture's canvas; the session hears
// the new curves and the address follows them.
#pragma once

#include "form/form_view.h"
#include "form/throw_form.h"
#include "plot/plot_surface.h"
#include "plot/text_cache.h"
#include "web/page_session.h"
#include "web/page_text_painter.h"
#include "web/page_warm_up.h"
#include "web/picture_canvas.h"

#include <exception>
#include <string>
#include <vector>

namespace vrh {

class PageView : public FormView {
public:
    // The canvas's size is read when the picture is first needed, not when
    // the page starts: by then the page has been laid out and painted.
    PageView();

    // The canvas's displayed size or the screen's density changed: the
    // picture and its overlays at the new scale, shown.
    void SetDisplay(double cssWidth, double devicePixelRatio);

    std::string FieldText(Field field) const override;
    void ClearField(Field field) override;
    void SetFieldReadOnly(Field field, bool readOnly) override;
    void EnterField(Field field) override;
    void ShowResult(Result result, const std::string &text) override;
    void ShowMessage(const std::string &text) override;
    PlotSurface &Picture() override;
    void RefreshPicture() override;
    void DescribePicture(const std::vector<std::string> &sentences) override;
    // The curves changed: the session starts afresh (the marker and its
    // readout go, where there were any), the address follows.
    void CurvesChanged(const std::vector<CurveAccount> &curves) override;
    void Announce(const std::string &text) override;
    // A page has no outer window size: "Mazání" erases the desktop window's
    // design size, which covers the whole picture.
    int OuterWidth() const override;
    int OuterHeight() const override;

    // Sets a field's text, as typed (a link's curves).
    void SetField(Field field, const std::string &text);
    // The error box, for an error that ends an action.
    void ShowError(const std::exception_ptr &error);

    // Every text of the page in the catalogue's language, at once: the
    // controls, dialogs and menus (web/page_texts.h), the room its captions
    // need, the picture with its curves drawn again, its description, the
    // results' names and the address's "lang=".
    void SetLanguage(Catalogue texts);
    // The curves' link with the view's part, and the language's where it is
    // not Czech: "lang=uk&v0=10&k=0.008".
    std::string Link() const;

    // One step of the warm-up for the first drawing (web/page_warm_up.h);
    // true while another is worth its time.
    bool WarmUp() { return warmUp_.Step(); }

    ThrowForm &form() { return form_; }
    PictureSession &session() { return session_.session(); }

private:
    // The canvas's displayed width and density, read once; from then on the
    // page tells of every change (vrh_set_scale).
    void WatchDisplay();

    static int Index(Field field) { return field == Field::V0 ? 0 : 1; }
    static int Index(Result result) { return result == Result::TimeToTop ? 0 : 1; }

    PageTextPainter painter_;
    // The browser's answers, kept: each drawing asks for the texts of the
    // one before it.
    TextCache texts_{painter_};
    PictureCanvas canvas_;
    PlotSurface surface_;
    ThrowForm form_;
    PageSession session_;
    PageWarmUp warmUp_;
    bool displayWatched_ = false;
    // What the red labels show, for their names in another language.
    std::string results_[2];
};

} // namespace vrh
