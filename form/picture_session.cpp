// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's session: input to the probe and the parts, the overlays'
// damage and the readout's place to the view, the menu's items and deeds.
#include "form/picture_session.h"

#include "form/curves_csv.h"
#include "form/curves_link.h"
#include "form/curves_workbook.h"
#include "form/form_texts.h"
#include "form/probe_overlay.h"
#include "plot/plot_surface.h"
#include "plot/render_scale.h"

#include <cmath>
#include <optional>

namespace vrh {

// Joins the probe, the overlay layers and the parts behind one set of events, and turns their
// changes into calls on the view. Keys and menu choices go to the parts in the order they were
// added, and what none takes falls to the probe's arrows or the session's own deeds. A change of
// the marker passes through ProbeChanged, which reports the overlay's damage and then renews or
// hides the readout. Whatever may alter a part's wish for frames ends in FramesChanged, which
// tells the view when the combined wish flips.
PictureSession::PictureSession(const PlotSurface &surface, PictureSessionView &view, PictureMenuPlace place)
    : surface_(surface),
      view_(view),
      place_(place)
{
    // The stack and the parts list hold pointers to this object's own members, which a copied
    // session would share with the first one.
    overlays_.Add(&marker_);
    // The balls above the marker.
    overlays_.Add(flight_.bodyLayer());
    overlays_.Add(flight_.ballLayer());
    // Added first, so the flight is offered keys and menu items before any part added later.
    AddPart(&flight_);
}

std::int32_t PictureSession::pictureWidth() const
{
    return surface_.controlWidth();
}

std::int32_t PictureSession::pictureHeight() const
{
    return surface_.controlHeight();
}

void PictureSession::CurvesChanged(const std::vector<CurveAccount> &curves)
{
    curves_ = curves;
    // Read before SetCurves, which clears the mark; afterwards there would be no telling whether a
    // marker and readout still have to be taken off the view.
    const bool marked = probe_.mark().has_value();
    probe_.SetCurves(curves_, surface_.controlWidth(), surface_.controlHeight());
    for (PictureSessionPart *part : parts_)
        part->CurvesChanged(curves_);
    if (marked)
        ProbeChanged();
    FramesChanged();
}

void PictureSession::ScaleChanged()
{
    // A raster that already exists has to follow the new size even when no layer shows anything.
    if (overlays_.raster() || overlays_.shows())
        OverlaysChanged();
}

void PictureSession::SetShownWidth(double shownWidth)
{
    // A zero or negative width is ignored and the last good one kept.
    if (shownWidth > 0)
        shownWidth_ = shownWidth;
}

double PictureSession::ShownPerPicturePixel() const
{
    const int pictureWidth = surface_.controlWidth();
    // Shown units per picture pixel: 1200 units across a 600 pixel picture give 2, so a pointer at
    // 300 is over picture pixel 150. Without a usable width on either side it is 1, which also
    // avoids dividing by zero.
    return shownWidth_ > 0 && pictureWidth > 0 ? shownWidth_ / pictureWidth : 1.0;
}

void PictureSession::PointerAt(double x, double y)
{
    const double perPixel = ShownPerPicturePixel();
    // False while the nearest step stays the same, so small pointer moves neither redraw the
    // marker nor repeat the readout.
    if (probe_.PointAt(x / perPixel, y / perPixel))
        ProbeChanged();
}

void PictureSession::PointerLeft()
{
    if (probe_.Leave())
        ProbeChanged();
}

bool PictureSession::Key(const PictureKey &key)
{
    using Name = PictureKey::Name;
    using Move = Probe::Move;
    // The parts first: a paused flight takes the arrows for its ball.
    for (PictureSessionPart *part : parts_) {
        if (part->Key(key)) {
            // The key may have started or stopped the part's motion.
            FramesChanged();
            return true;
        }
    }
    std::optional<Move> move;
    switch (key.name) {
    case Name::Left: move = key.modified() ? Move::Top : Move::PreviousStep; break;
    case Name::Right: move = key.modified() ? Move::Landing : Move::NextStep; break;
    case Name::Up: move = Move::PreviousCurve; break;
    case Name::Down: move = Move::NextCurve; break;
    // Space, S, H, Escape and the rest: the parts' keys (the flight player,
    // the curve's sound), the first part that takes one has it.
    default: break;
    }
    if (move) {
        // Step returns false when the marker stays put, for example at a curve's last step or with
        // no curves. The arrow still counts as taken, but the view and the parts are not told.
        if (probe_.Step(*move)) {
            ProbeChanged();
            for (PictureSessionPart *part : parts_)
                part->ProbeStepped(probe_);
        }
        return true;
    }
    return false;
}

std::vector<PictureMenuEntry> PictureSession::MenuEntries(bool textClipboard, bool pictureClipboard) const
{
    // Filled by position, and the last four fields are all bool: a swapped pair would compile and
    // enable the wrong items.
    const PictureMenuState state{place_, textClipboard, pictureClipboard, !curves_.empty(),
                                 surface_.picture() != nullptr};
    return PictureMenuEntries(state, [this](PictureMenuId id) {
        for (const PictureSessionPart *part : parts_)
            if (part->Checked(id))
                return true;
        return false;
    });
}

void PictureSession::MenuRequested(bool textClipboard, bool pictureClipboard)
{
    view_.ShowMenu(MenuEntries(textClipboard, pictureClipboard));
}

std::string PictureSession::DataFile() const
{
    return CurvesCsvFile(curves_, surface_.controlWidth(), surface_.controlHeight(), texts());
}

std::string PictureSession::WorkbookFile() const
{
    return CurvesWorkbook(curves_, surface_.controlWidth(), surface_.controlHeight(), texts());
}

void PictureSession::Choose(PictureMenuId id)
{
    // An id that a part takes never reaches the switch below.
    for (PictureSessionPart *part : parts_) {
        if (part->Choose(id)) {
            FramesChanged();
            return;
        }
    }
    switch (id) {
    case PictureMenuId::SaveData:
        view_.SaveText({texts().Tr(kSaveDataCaption), kDataFileName, texts().Tr(kDataFileType), kDataMediaType},
                       DataFile());
        break;
    case PictureMenuId::SaveWorkbook:
        view_.SaveText({texts().Tr(kSaveWorkbookCaption), kWorkbookFileName, texts().Tr(kWorkbookFileType),
                        kWorkbookMediaType},
                       WorkbookFile());
        break;
    case PictureMenuId::SavePicture:
        view_.SavePicture(
            {texts().Tr(kSavePictureCaption), kPictureFileName, texts().Tr(kPictureFileType), kPictureMediaType});
        break;
    case PictureMenuId::CopyPicture: view_.CopyPicture(); break;
    case PictureMenuId::CopyData:
        view_.CopyText(CurvesCsv(curves_, surface_.controlWidth(), surface_.controlHeight(), texts()));
        break;
    case PictureMenuId::CopyLink:
        // The link carries one palette, that of the last curve drawn; the empty case is tested
        // first because back() on an empty vector is undefined.
        view_.CopyLink(CurvesLinkIn(curves_, curves_.empty() ? Palette::Usual : curves_.back().palette,
                                    texts().language()));
        break;
    // The flight part's own, taken above.
    case PictureMenuId::PlayFlight:
    case PictureMenuId::SlowMotion:
    case PictureMenuId::HearCurve: break;
    }
}

void PictureSession::Tick(double nowSeconds)
{
    for (PictureSessionPart *part : parts_)
        part->Tick(nowSeconds);
    // After all parts have moved, so a flight that ends on this tick stops the clock unless
    // another part still wants it.
    FramesChanged();
}

void PictureSession::AddPart(PictureSessionPart *part)
{
    parts_.push_back(part);
    // Brings a part added late up to date with the curves already shown; during construction the
    // list is empty.
    part->CurvesChanged(curves_);
}

void PictureSession::FramesChanged()
{
    bool wanted = false;
    // Stops asking once one part says yes, so WantsFrames must not be relied on for side effects.
    for (const PictureSessionPart *part : parts_)
        wanted = wanted || part->WantsFrames();
    if (wanted == framesWanted_)
        return;
    // Stored before the view is told, so a view that reads FramesWanted inside the call sees the
    // new value.
    framesWanted_ = wanted;
    view_.WantFrames(wanted);
}

void PictureSession::OverlaysChanged()
{
    // The overlay has the raster's size as the surface makes it at its
    // scale, picture or not.
    const RenderScale scale = surface_.scale();
    const auto width = static_cast<std::int32_t>(ScaledEdge(surface_.controlWidth(), scale));
    const auto height = static_cast<std::int32_t>(ScaledEdge(surface_.controlHeight(), scale));
    // Each layer's part of the change on its own: the flight's two balls
    // are two small boxes, not the strip between them.
    if (overlays_.Update(width, height, scale))
        for (const PixelRect &part : overlays_.changedParts())
            view_.OverlayChanged(part);
}

void PictureSession::ProbeChanged()
{
    OverlaysChanged();
    ShowProbeReadout();
}

void PictureSession::ShowProbeReadout()
{
    // MarkedRow dereferences the mark, so the case without one has to leave before it.
    if (!probe_.mark()) {
        view_.HideReadout();
        return;
    }
    ShowReadoutBeside(probe_.Readout(texts()), probe_.MarkedRow().point, true);
}

void PictureSession::ShowReadoutBeside(const std::string &text, CurvePoint step, bool spoken)
{
    // The text is shown before it is placed, because its size is known only from the view's
    // answer.
    const ShownSize size = spoken ? view_.ShowReadout(text) : view_.ShowReadoutQuietly(text);
    const double perPixel = ShownPerPicturePixel();
    // The size is converted to picture pixels for placing and the corner back to shown units. At 2
    // units per pixel a 231 by 19 box counts as 116 by 10, rounded up so that its extent is not
    // underestimated, and a left edge of 55 is passed on as 110.
    const PixelRect box = PlaceReadout(step, static_cast<std::int32_t>(std::ceil(size.width / perPixel)),
                                       static_cast<std::int32_t>(std::ceil(size.height / perPixel)),
                                       surface_.controlWidth(), surface_.controlHeight());
    view_.PlaceReadout(box.left * perPixel, box.top * perPixel);
}

} // namespace vrh
