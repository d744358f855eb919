// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight and the curve's sound in the picture's session, against a fake
// front end and a fake clock: Space, S, H, Escape and the arrows while
// paused, the menu's items, what a screen reader is told (the start and the
// end, never a frame), the sounds asked of the front end, and the overlay:
// the balls on it while a play is shown, transparent again once it is
// dismissed, the picture itself never touched.
#include "form/curve_sound.h"
#include "form/flight_balls.h"
#include "form/picture_session.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"
#include "plot/text_painter.h"
#include "throw/frame.h"
#include "tests/box_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vrh {
namespace {

using test::BoxPainter;

class FakeView : public PictureSessionView {
public:
    ShownSize ShowReadout(const std::string &text) override
    {
        readout = text;
        spokenReadouts.push_back(text);
        return {300, 20};
    }
    ShownSize ShowReadoutQuietly(const std::string &text) override
    {
        readout = text;
        return {300, 20};
    }
    void PlaceReadout(double, double) override {}
    void HideReadout() override { readout.reset(); }
    void OverlayChanged(PixelRect rect) override
    {
        ++overlayChanges;
        damage.push_back(rect);
    }
    void WantFrames(bool wanted) override { frames = wanted; }
    void PlaySound(const SampleBuffer &sound) override { sounds.push_back(sound); }
    void StopSound() override { ++stops; }
    void Announce(const std::string &text) override { said.push_back(text); }
    void ShowMenu(const std::vector<PictureMenuEntry> &entries) override { menu = entries; }
    void SaveText(const FileRequest &, const std::string &) override {}
    void SavePicture(const FileRequest &) override {}
    void CopyPicture() override {}
    void CopyText(const std::string &) override {}
    void CopyLink(const std::string &) override {}

    std::optional<std::string> readout;
    std::vector<std::string> spokenReadouts;
    std::vector<std::string> said;
    std::vector<SampleBuffer> sounds;
    std::vector<PictureMenuEntry> menu;
    std::vector<PixelRect> damage;
    int overlayChanges = 0;
    int stops = 0;
    bool frames = false;
};

std::vector<CurveAccount> TwoCurves()
{
    return {{0, "10", "0.008", {}, {}}, {2, "10", "0", {}, {}}};
}

std::vector<Rgb> Pixels(const Raster &raster)
{
    return {raster.pixels(), raster.pixels() + static_cast<std::size_t>(raster.width()) * raster.height()};
}

struct Fixture {
    Fixture() : session(surface, view, kOnDesktop)
    {
        ErasePlot(surface, kPictureWidth, kPictureHeight);
        session.SetShownWidth(kPictureWidth);
        session.CurvesChanged(TwoCurves());
        picture = Pixels(*surface.picture());
    }
    bool Key(PictureKey::Name name, bool ctrl = false) { return session.Key({name, ctrl}); }
    const FlightPlayer &player() const { return session.flight().player(); }
    // Whether the overlay is transparent everywhere.
    bool OverlayClear() const
    {
        const Raster *overlay = session.overlay();
        if (!overlay)
            return true;
        const std::vector<Rgb> pixels = Pixels(*overlay);
        return std::all_of(pixels.begin(), pixels.end(), [](Rgb p) { return p == 0; });
    }
    BoxPainter painter;
    PlotSurface surface{kPictureWidth, kPictureHeight, painter};
    FakeView view;
    PictureSession session;
    std::vector<Rgb> picture;
};

using Name = PictureKey::Name;

TEST(FlightInTheSession, SpacePlaysTheNewestCurveAndEscapeDismissesIt)
{
    Fixture f;
    EXPECT_TRUE(f.Key(Name::Space));
    // The play starts with the next frame's clock.
    EXPECT_TRUE(f.view.frames);
    EXPECT_FALSE(f.player().HasBall());
    f.session.Tick(10);
    ASSERT_TRUE(f.player().HasBall());
    EXPECT_EQ(f.player().curve().number, 2u);
    // The first frame shows the ball; the start is told with the next.
    EXPECT_TRUE(f.view.said.empty());
    f.session.Tick(10.001);
    EXPECT_EQ(f.view.said, (std::vector<std::string>{"Přehrávání letu: Křivka 2, zelená."}));
    EXPECT_EQ(f.view.readout, "Křivka 2, zelená: t = 0.00 s, h = 0.00 m, v = 10.00 m/s");
    // Both balls on the overlay, in the green curve's colour.
    const CurvePoint start = f.player().CurrentRow().point;
    ASSERT_NE(f.session.overlay(), nullptr);
    EXPECT_EQ(f.session.overlay()->pixel(start.x, start.y), PenColorFor(2));
    EXPECT_EQ(f.session.overlay()->pixel(kBodyBallColumn, start.y), PenColorFor(2));

    const int changes = f.view.overlayChanges;
    f.session.Tick(10.5);
    EXPECT_GT(f.view.overlayChanges, changes);
    // A frame later: each ball's own box, old and new place, never the
    // strip between the body at the axis and the ball on the curve.
    f.view.damage.clear();
    f.session.Tick(10.517);
    ASSERT_FALSE(f.view.damage.empty());
    for (const PixelRect &box : f.view.damage)
        EXPECT_LT(std::int64_t{box.right - box.left} * (box.bottom - box.top), 30 * 30) << box.left;
    f.session.Tick(11);
    EXPECT_EQ(f.view.readout, "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s");
    const CurvePoint top = f.player().CurrentRow().point;
    EXPECT_EQ(f.session.overlay()->pixel(kBodyBallColumn, top.y), PenColorFor(2));
    EXPECT_EQ(f.session.overlay()->pixel(kBodyBallColumn, start.y), 0u);
    f.session.Tick(12.5);
    EXPECT_EQ(f.player().state(), FlightPlayer::State::Ended);
    EXPECT_FALSE(f.view.frames);
    EXPECT_EQ(f.view.said.back(), "Dopad v čase 2.00 s.");
    // No frame was spoken: only the start and the end.
    EXPECT_EQ(f.view.said.size(), 2u);
    EXPECT_TRUE(f.view.spokenReadouts.empty());

    EXPECT_TRUE(f.Key(Name::Escape));
    EXPECT_FALSE(f.player().HasBall());
    EXPECT_FALSE(f.view.readout);
    EXPECT_TRUE(f.OverlayClear());
    EXPECT_EQ(Pixels(*f.surface.picture()), f.picture);
    // Nothing more to stop: Escape is not the picture's.
    EXPECT_FALSE(f.Key(Name::Escape));
}

TEST(FlightInTheSession, PlaysTheProbesCurve)
{
    Fixture f;
    f.session.PointerAt(300, 300); // the black curve's nearest step
    ASSERT_TRUE(f.session.probe().mark());
    ASSERT_EQ(f.session.probe().mark()->curve, 0u);
    f.Key(Name::Space);
    f.session.Tick(0);
    f.session.Tick(0.016);
    EXPECT_EQ(f.player().curve().number, 1u);
    EXPECT_EQ(f.view.said, (std::vector<std::string>{"Přehrávání letu: Křivka 1, černá."}));
    // Dismissed, the probe's readout comes back.
    f.Key(Name::Escape);
    EXPECT_EQ(f.view.readout, f.session.probe().Readout());
}

TEST(FlightInTheSession, PausedArrowsStepTheBallNotTheProbe)
{
    Fixture f;
    f.Key(Name::Space);
    f.session.Tick(0);
    f.session.Tick(0.5);
    const std::size_t row = f.player().row();
    EXPECT_TRUE(f.Key(Name::Space));
    EXPECT_EQ(f.player().state(), FlightPlayer::State::Paused);
    EXPECT_FALSE(f.view.frames);
    f.Key(Name::Right);
    f.Key(Name::Right);
    f.Key(Name::Left);
    EXPECT_EQ(f.player().row(), row + 1);
    EXPECT_FALSE(f.session.probe().mark());
    f.Key(Name::Right, true); // to the landing
    EXPECT_EQ(f.player().row(), f.player().curve().rows.size() - 1);
    // Resumed at the next frame, from the landing: it ends at once.
    f.Key(Name::Space);
    EXPECT_TRUE(f.view.frames);
    f.session.Tick(100);
    EXPECT_EQ(f.player().state(), FlightPlayer::State::Ended);
    EXPECT_EQ(f.view.said.back(), "Dopad v čase 2.00 s.");
    // Ended, Space plays it again from its start.
    f.Key(Name::Space);
    f.session.Tick(200);
    EXPECT_EQ(f.player().row(), 0u);
    EXPECT_EQ(f.player().state(), FlightPlayer::State::Playing);
}

TEST(FlightInTheSession, PlayingArrowsAreTheProbes)
{
    Fixture f;
    f.Key(Name::Space);
    f.session.Tick(0);
    EXPECT_TRUE(f.Key(Name::Right));
    EXPECT_TRUE(f.session.probe().mark());
}

TEST(FlightInTheSession, SlowMotionByKeyAndMenu)
{
    Fixture f;
    EXPECT_TRUE(f.Key(Name::S));
    f.session.MenuRequested();
    const auto slow = std::find_if(f.view.menu.begin(), f.view.menu.end(),
                                   [](const PictureMenuEntry &e) { return e.row->id == PictureMenuId::SlowMotion; });
    ASSERT_NE(slow, f.view.menu.end());
    EXPECT_TRUE(slow->checked);
    f.session.Choose(PictureMenuId::PlayFlight);
    f.session.Tick(0);
    f.session.Tick(4);
    EXPECT_EQ(f.view.readout, "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s; zpomaleno 4×");
    EXPECT_EQ(f.view.said.front(), "Přehrávání letu: Křivka 2, zelená, zpomaleno 4×.");
    f.session.Choose(PictureMenuId::SlowMotion);
    EXPECT_FALSE(f.player().slowMotion());
}

TEST(FlightInTheSession, SoundOnlyWhenAskedFor)
{
    Fixture f;
    // The probe's steps are silent before a curve was heard.
    f.Key(Name::Right);
    f.Key(Name::Right);
    EXPECT_TRUE(f.view.sounds.empty());
    EXPECT_TRUE(f.Key(Name::H));
    ASSERT_EQ(f.view.sounds.size(), 1u);
    // The probe's curve: the green one, where Right started.
    const std::vector<CurveSteps> &curves = f.session.probe().curves();
    EXPECT_EQ(f.view.sounds[0].samples, CurveSound(curves[1]).samples);
    // Now each step of the probe by keys sounds its pitch.
    f.Key(Name::Right);
    ASSERT_EQ(f.view.sounds.size(), 2u);
    ASSERT_EQ(f.session.probe().mark()->row, 2u);
    EXPECT_EQ(f.view.sounds[1].samples, StepBlip(curves[1], 2).samples);
    // Escape stops the sound.
    EXPECT_TRUE(f.Key(Name::Escape));
    EXPECT_EQ(f.view.stops, 1);
    // The menu's item: the probe's curve again.
    f.session.Choose(PictureMenuId::HearCurve);
    EXPECT_EQ(f.view.sounds.size(), 3u);
}

TEST(FlightInTheSession, NewCurvesEndThePlayUnsaid)
{
    Fixture f;
    f.Key(Name::Space);
    f.session.Tick(0);
    f.session.Tick(0.5);
    f.session.CurvesChanged({});
    EXPECT_FALSE(f.player().HasBall());
    EXPECT_FALSE(f.view.frames);
    EXPECT_TRUE(f.OverlayClear());
    EXPECT_EQ(f.view.said.size(), 1u);
    // Without curves, nothing to play or hear.
    f.Key(Name::Space);
    f.Key(Name::H);
    f.session.Tick(1);
    EXPECT_FALSE(f.player().HasBall());
    EXPECT_TRUE(f.view.sounds.empty());
}

} // namespace
} // namespace vrh
