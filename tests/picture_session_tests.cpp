// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's session against a fake front end, in plain C++: the pointer
// and the keys put the marker on the overlay and the readout beside it in
// the front end's units, the overlays lie in their order over the picture
// and never in it, new curves take the marker away, and the menu's table
// gives each front end its items, enabled by what there is.
#include "form/curves_csv.h"
#include "form/form_texts.h"
#include "form/curves_workbook.h"
#include "form/overlay_stack.h"
#include "form/picture_menu.h"
#include "form/picture_session.h"
#include "form/probe_overlay.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"
#include "plot/text_painter.h"
#include "throw/frame.h"
#include "tests/box_painter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vrh {
namespace {

using test::BoxPainter;

// What the session asked of the front end, in order.
class FakeView : public PictureSessionView {
public:
    ShownSize ShowReadout(const std::string &text) override
    {
        said.push_back("readout " + text);
        readout = text;
        return readoutSize;
    }
    void PlaceReadout(double left, double top) override { place = {left, top}; }
    void HideReadout() override
    {
        said.push_back("hide");
        readout.reset();
    }
    void OverlayChanged(PixelRect rect) override { damage.push_back(rect); }
    void WantFrames(bool wanted) override { frames.push_back(wanted); }
    void PlaySound(const SampleBuffer &) override {}
    void StopSound() override {}
    void Announce(const std::string &) override {}
    void ShowMenu(const std::vector<PictureMenuEntry> &entries) override { menu = entries; }
    void SaveText(const FileRequest &file, const std::string &bytes) override
    {
        said.push_back(std::string("save ") + file.fileName + " " + file.caption);
        saved.push_back(bytes);
    }
    void SavePicture(const FileRequest &file) override { said.push_back(std::string("save ") + file.fileName); }
    void CopyPicture() override { said.push_back("copy picture"); }
    void CopyText(const std::string &text) override { said.push_back("copy " + text.substr(0, text.find('\n'))); }
    void CopyLink(const std::string &link) override { said.push_back("link " + link); }

    ShownSize readoutSize{300, 20};
    std::vector<std::string> said;
    std::optional<std::string> readout;
    std::optional<std::pair<double, double>> place;
    std::vector<PixelRect> damage;
    std::vector<bool> frames;
    std::vector<PictureMenuEntry> menu;
    std::vector<std::string> saved;
};

const char *const kGreenTop = "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s";

// The initial inputs, then "Nové zadání" and k 0: a black and a green curve.
std::vector<CurveAccount> TwoCurves()
{
    return {{0, "10", "0.008", {}, {}}, {2, "10", "0", {}, {}}};
}

std::vector<Rgb> Pixels(const Raster &raster)
{
    return {raster.pixels(), raster.pixels() + static_cast<std::size_t>(raster.width()) * raster.height()};
}

// A picture, a view and their session, the picture shown `shownPerPixel`
// front-end units per picture pixel, rendered at `scale`.
struct Fixture {
    explicit Fixture(PictureMenuPlace place = kOnDesktop, double shownPerPixel = 1, RenderScale scale = {1, 1})
        : session(surface, view, place)
    {
        surface.SetScale(scale);
        ErasePlot(surface, kPictureWidth, kPictureHeight);
        session.SetShownWidth(kPictureWidth * shownPerPixel);
    }
    BoxPainter painter;
    PlotSurface surface{kPictureWidth, kPictureHeight, painter};
    FakeView view;
    PictureSession session;
};

bool Inside(PixelRect inner, PixelRect outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The pointer over the green top, in a front end of two units per picture
// pixel at render scale 2: the marker on the overlay, the readout told and
// placed beside it in the front end's units; the pointer gone, the overlay
// is clear again where it was, and the picture was never touched.
TEST(PictureSession, PointerPutsTheMarkerOnTheOverlay)
{
    Fixture f(kOnDesktop, 2, {2, 1});
    f.session.CurvesChanged(TwoCurves());
    const std::vector<Rgb> picture = Pixels(*f.surface.picture());
    f.session.PointerAt(2 * 258.5, 2 * 12);
    ASSERT_EQ(f.view.readout, std::optional<std::string>(kGreenTop));
    const CurvePoint step = f.session.probe().MarkedRow().point;
    // The box of 300 x 20 units is 150 x 10 picture pixels.
    const PixelRect box = PlaceReadout(step, 150, 10, kPictureWidth, kPictureHeight);
    ASSERT_TRUE(f.view.place);
    EXPECT_EQ(*f.view.place, std::make_pair(2.0 * box.left, 2.0 * box.top));

    // The overlay is the picture's device size; over a copy of the picture
    // it is the marker drawn on one.
    ASSERT_NE(f.session.overlay(), nullptr);
    const Raster &overlay = *f.session.overlay();
    EXPECT_EQ(overlay.width(), f.surface.picture()->width());
    EXPECT_EQ(overlay.height(), f.surface.picture()->height());
    Raster composed = *f.surface.picture();
    f.session.overlays().CompositeOnto(composed, {0, 0, composed.width(), composed.height()});
    EXPECT_EQ(Pixels(composed), Pixels(PictureWithProbe(*f.surface.picture(), {2, 1}, f.session.probe())));
    EXPECT_EQ(Pixels(*f.surface.picture()), picture);
    // The first overlay is new: its whole. The marker's pixels, in a box.
    ASSERT_EQ(f.view.damage.size(), 1u);
    PixelRect marked{overlay.width(), overlay.height(), 0, 0};
    for (std::int32_t y = 0; y < overlay.height(); ++y) {
        for (std::int32_t x = 0; x < overlay.width(); ++x) {
            if (overlay.pixel(x, y) != 0)
                marked = UnionOf(marked, {x, y, x + 1, y + 1});
        }
    }
    ASSERT_FALSE(IsEmpty(marked));

    f.session.PointerLeft();
    EXPECT_EQ(f.view.readout, std::nullopt);
    ASSERT_EQ(f.view.damage.size(), 2u);
    EXPECT_TRUE(Inside(marked, f.view.damage.back()));
    EXPECT_EQ(Pixels(*f.session.overlay()), std::vector<Rgb>(Pixels(overlay).size(), 0));
    EXPECT_EQ(Pixels(*f.surface.picture()), picture);
    // Leaving twice changes nothing; a step further damages only around the
    // two places, not the whole overlay.
    f.session.PointerLeft();
    EXPECT_EQ(f.view.damage.size(), 2u);
    f.session.PointerAt(2 * 258.5, 2 * 12);
    f.session.Key({PictureKey::Name::Right});
    ASSERT_EQ(f.view.damage.size(), 4u);
    const PixelRect moved = f.view.damage.back();
    EXPECT_LT(std::int64_t{moved.right - moved.left} * (moved.bottom - moved.top), 4 * 32 * 32);
}

// The keys the session takes, with and without a modifier, and what they
// show; the parts' keys are not the probe's.
TEST(PictureSession, ArrowKeysMoveTheMarker)
{
    using Name = PictureKey::Name;
    const struct {
        const char *scenario;
        PictureKey key;
        bool taken;
        const char *readout; // nullptr: none
    } steps[] = {
        {"RightStartsOnTheLastCurve", {Name::Right}, true, "Křivka 2, zelená: t = 0.00 s, h = 0.00 m, v = 10.00 m/s"},
        {"CtrlLeftIsTheTop", {Name::Left, true}, true, kGreenTop},
        {"ShiftRightIsTheLanding",
         {Name::Right, false, false, true},
         true,
         "Křivka 2, zelená: t = 2.00 s, h = -0.02 m, v = -9.98 m/s"},
        {"UpIsTheCurveBefore", {Name::Up}, true, "Křivka 1, černá: t = 1.63 s, h = -0.01 m, v = -9.91 m/s"},
        {"MetaLeftIsTheTopToo",
         {Name::Left, false, false, false, true},
         true,
         "Křivka 1, černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s"},
        // Space is the flight's (form/flight_part.h): it starts at the next frame.
        {"SpaceIsTheFlightsKey", {Name::Space}, true, "Křivka 1, černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s"},
        {"OtherKeysPassOn", {Name::Other}, false, "Křivka 1, černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s"},
    };
    Fixture f;
    f.session.CurvesChanged(TwoCurves());
    for (const auto &s : steps) {
        SCOPED_TRACE(s.scenario);
        EXPECT_EQ(f.session.Key(s.key), s.taken);
        EXPECT_EQ(f.view.readout, s.readout ? std::optional<std::string>(s.readout) : std::nullopt);
    }
}

// New curves (a drawing, an erase) take the marker and its readout away;
// without a marker they tell the front end nothing.
TEST(PictureSession, CurvesChangedTakesTheMarkerAway)
{
    Fixture f;
    f.session.CurvesChanged(TwoCurves());
    EXPECT_TRUE(f.view.said.empty());
    f.session.Key({PictureKey::Name::Right});
    f.session.CurvesChanged({});
    EXPECT_FALSE(f.session.probe().mark());
    EXPECT_EQ(f.view.said.back(), "hide");
    EXPECT_FALSE(f.session.overlays().shows());
    const std::size_t told = f.view.said.size();
    f.session.CurvesChanged(TwoCurves());
    EXPECT_EQ(f.view.said.size(), told);
    EXPECT_TRUE(f.session.Key({PictureKey::Name::Right}));
    EXPECT_TRUE(f.view.readout);
}

// A layer of one colour over a rectangle, or nothing.
class Patch : public OverlayLayer {
public:
    Patch(PixelRect rect, Rgb colour)
        : rect_(rect),
          colour_(colour)
    {
    }
    std::optional<PixelRect> Extent(RenderScale) const override
    {
        return shown ? std::optional<PixelRect>(rect_) : std::nullopt;
    }
    void Draw(Raster &overlay, RenderScale) const override { overlay.Fill(rect_, colour_); }
    bool shown = true;

private:
    PixelRect rect_;
    Rgb colour_;
};

// The layers lie in the order added, later ones on top; the damage is
// what changed, the old places and the new; the picture under them keeps
// its pixels outside the overlay's opaque ones.
TEST(OverlayStack, LayersComposeInOrder)
{
    Patch below({2, 2, 6, 6}, 0xffff0000), above({4, 4, 8, 8}, 0xff0000ff);
    OverlayStack stack;
    stack.Add(&below);
    stack.Add(&above);
    const RenderScale scale{1, 1};
    const std::optional<PixelRect> first = stack.Update(10, 10, scale);
    ASSERT_TRUE(first);
    EXPECT_TRUE(Inside({0, 0, 10, 10}, *first) && Inside(*first, {0, 0, 10, 10})); // a new overlay, whole
    const Raster &overlay = *stack.raster();
    EXPECT_EQ(overlay.pixel(3, 3), 0xffff0000u);
    EXPECT_EQ(overlay.pixel(5, 5), 0xff0000ffu);
    EXPECT_EQ(overlay.pixel(0, 0), 0u);

    Raster picture(10, 10, kWhiteRgb);
    const Raster untouched = picture;
    stack.CompositeOnto(picture, {0, 0, 10, 10});
    EXPECT_EQ(picture.pixel(3, 3), 0xffff0000u);
    EXPECT_EQ(picture.pixel(5, 5), 0xff0000ffu);
    EXPECT_EQ(picture.pixel(9, 0), kWhiteRgb);
    // Only inside the rectangle asked for.
    Raster part = untouched;
    stack.CompositeOnto(part, {0, 0, 4, 10});
    EXPECT_EQ(part.pixel(3, 3), 0xffff0000u);
    EXPECT_EQ(part.pixel(5, 5), kWhiteRgb);

    above.shown = false;
    const std::optional<PixelRect> gone = stack.Update(10, 10, scale);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(Inside({2, 2, 8, 8}, *gone));
    EXPECT_EQ(stack.raster()->pixel(5, 5), 0xffff0000u);
    EXPECT_EQ(stack.raster()->pixel(7, 7), 0u);
    below.shown = false;
    EXPECT_TRUE(stack.Update(10, 10, scale));
    EXPECT_FALSE(stack.shows());
    // Nothing shown, nothing shown before: no damage.
    EXPECT_FALSE(stack.Update(10, 10, scale));
}

// Each front end's items from the one table, in its order and with today's
// texts, enabled by the curves, the picture and the clipboard.
TEST(PictureMenu, ItemsAndTheirEnabledStates)
{
    std::vector<std::string> desktopTexts = {"Uložit data (CSV)…", "Uložit tabulku (XLSX)…",
                                                   "Uložit obrázek (PNG)…", "Kopírovat obrázek", "Kopírovat data"};
    std::vector<std::string> pageTexts = desktopTexts;
    pageTexts.push_back("Kopírovat odkaz");
    // The flight's and the sound's, last on both.
    for (std::vector<std::string> *texts : {&desktopTexts, &pageTexts})
        texts->insert(texts->end(), {"Přehrát let", "Zpomaleně", "Poslechnout křivku"});
    const struct {
        const char *scenario;
        PictureMenuState state;
        std::vector<bool> enabled;
    } cases[] = {
        {"DesktopBeforeAnyDrawing", {kOnDesktop, true, true, false, false},
         {false, false, false, false, false, false, true, false}},
        {"DesktopAfterAnErase", {kOnDesktop, true, true, false, true}, {false, false, true, true, false, false, true, false}},
        {"DesktopWithCurves", {kOnDesktop, true, true, true, true}, {true, true, true, true, true, true, true, true}},
        {"PageWithCurves", {kOnPage, true, true, true, true}, {true, true, true, true, true, true, true, true, true}},
        {"PageWithoutAPictureClipboard", {kOnPage, true, false, true, true},
         {true, true, true, false, true, true, true, true, true}},
        {"PageWithoutAClipboard", {kOnPage, false, false, true, true},
         {true, true, true, false, false, false, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scenario);
        std::vector<std::string> texts;
        std::vector<bool> enabled;
        for (const PictureMenuEntry &entry : PictureMenuEntries(c.state)) {
            texts.push_back(entry.row->text);
            enabled.push_back(entry.enabled);
            EXPECT_FALSE(entry.checked);
        }
        EXPECT_EQ(texts, c.state.place == kOnPage ? pageTexts : desktopTexts);
        EXPECT_EQ(enabled, c.enabled);
    }
}

// A part beside the probe: it takes a key and an item of its own,
// wants frames while it plays, and hears the curves.
class Player : public PictureSessionPart {
public:
    void CurvesChanged(const std::vector<CurveAccount> &curves) override { curveCount = curves.size(); }
    bool Key(const PictureKey &key) override
    {
        if (key.name != PictureKey::Name::Other)
            return false;
        playing = !playing;
        return true;
    }
    void Tick(double now) override
    {
        if (now >= 1.0)
            playing = false;
    }
    bool WantsFrames() const override { return playing; }
    bool Choose(PictureMenuId id) override { return id == PictureMenuId::CopyLink && (checked = !checked, true); }
    bool Checked(PictureMenuId id) const override { return id == PictureMenuId::CopyLink && checked; }
    bool playing = false;
    bool checked = false;
    std::size_t curveCount = 99;
};

TEST(PictureSession, PartsTakeTheirKeysAndTheClock)
{
    Fixture f(kOnPage);
    Player player;
    f.session.AddPart(&player);
    EXPECT_EQ(player.curveCount, 0u);
    f.session.CurvesChanged(TwoCurves());
    EXPECT_EQ(player.curveCount, 2u);
    EXPECT_TRUE(f.session.Key({PictureKey::Name::Other}));
    EXPECT_TRUE(f.session.FramesWanted());
    f.session.Tick(0.5);
    f.session.Tick(1.0);
    EXPECT_FALSE(f.session.FramesWanted());
    EXPECT_EQ(f.view.frames, (std::vector<bool>{true, false}));
    // An item the part takes is its own.
    f.session.Choose(PictureMenuId::CopyLink);
    EXPECT_TRUE(f.view.said.empty());
    EXPECT_TRUE(player.checked);
}

// The items' deeds: the data as the file and the workbook hold it, under
// their names and captions; the copies and the link.
TEST(PictureSession, MenuItemsAskTheFrontEnd)
{
    Fixture f(kOnPage);
    f.session.CurvesChanged(TwoCurves());
    f.session.MenuRequested(true, false);
    ASSERT_EQ(f.view.menu.size(), 9u);
    EXPECT_FALSE(f.view.menu[3].enabled);
    for (const PictureMenuRow &row : PictureMenuRows())
        f.session.Choose(row.id);
    EXPECT_EQ(f.view.said, (std::vector<std::string>{"save vrh.csv Uložit data", "save vrh.xlsx Uložit tabulku",
                                                      "save vrh.png", "copy picture",
                                                      "copy \"Křivka 1, černá: v0 = 10, k = 0.008\"",
                                                      "link v0=10&k=0.008,0"}));
    EXPECT_EQ(f.view.saved, (std::vector<std::string>{CurvesCsvFile(TwoCurves(), kPictureWidth, kPictureHeight),
                                                      CurvesWorkbook(TwoCurves(), kPictureWidth, kPictureHeight)}));
}

} // namespace
} // namespace vrh
