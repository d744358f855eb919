// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The buttons' actions against a fake main window, in plain C++: the field
// texts go in, the red labels, the messages, the fields' states, the focus,
// the curve counter and the picture come out. A fault in a rule of the form
// shows here before any window or browser is involved.
#include "form/form_texts.h"
#include "form/picture_description.h"
#include "form/throw_form.h"
#include "form/warm_up_drawing.h"
#include "form/window_layout.h"
#include "numbers/extended.h"
#include "throw/format.h"
#include "numbers/arithmetic.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "cli/data_command.h"
#include "plot/plot_surface.h"
#include "plot/text_painter.h"
#include "tests/box_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vrh {
namespace {

using test::BoxPainter;

// The main window as the actions see it, with what they did to it.
class FakeView : public FormView {
public:
    FakeView() : surface_(kPictureWidth, kPictureHeight, painter_) {}

    std::string FieldText(Field field) const override { return fields[Index(field)]; }
    void ClearField(Field field) override { fields[Index(field)].clear(); }
    void SetFieldReadOnly(Field field, bool readOnly) override { readOnlyFields[Index(field)] = readOnly; }
    void EnterField(Field field) override { entered = field; }
    void ShowResult(Result result, const std::string &text) override
    {
        results[result == Result::TimeToTop ? 0 : 1] = text;
    }
    void ShowMessage(const std::string &text) override { messages.push_back(text); }
    PlotSurface &Picture() override { return surface_; }
    void RefreshPicture() override { ++refreshes; }
    void DescribePicture(const std::vector<std::string> &sentences) override { description = sentences; }
    void CurvesChanged(const std::vector<CurveAccount> &curves) override
    {
        // Told after the description, which then has a sentence per curve
        // or says the picture is empty.
        describedFirst = describedFirst && !description.empty();
        curvesTold.push_back(curves.size());
    }
    void Announce(const std::string &text) override { announced.push_back(text); }
    int OuterWidth() const override { return kMainWindowLayout.outerWidth; }
    int OuterHeight() const override { return kMainWindowLayout.outerHeight; }

    std::string fields[2] = {"10", "0.008"};
    bool readOnlyFields[2] = {false, false};
    std::optional<Field> entered;
    std::string results[2];
    std::vector<std::string> messages;
    int refreshes = 0;
    std::vector<std::string> description;
    std::vector<std::string> announced;
    // The number of curves at each CurvesChanged.
    std::vector<std::size_t> curvesTold;
    bool describedFirst = true;

private:
    static int Index(Field field) { return field == Field::V0 ? 0 : 1; }

    // Must stay declared before surface_: members are built in order of declaration and destroyed
    // in reverse, so the painter exists for as long as the surface that was given it.
    BoxPainter painter_;
    PlotSurface surface_;
};

using Field = FormView::Field;

enum class Step { Draw, NewInput, Erase };

// A field's text set by the pupil before the step (nullptr: left alone).
struct Input {
    // A null pointer differs from an empty text: null keeps what the field holds, which may be a
    // text an earlier step has cleared, while "" would empty the field.
    const char *v0;
    const char *k;
    Step step;
};

// The state after the last step, except for messages, which gather over all the steps of a
// scenario.
struct Expected {
    const char *timeToTop;
    const char *topHeight;
    std::vector<std::string> messages;
    std::optional<std::string> errorBox; // the last step ended by an error
    bool v0ReadOnly;
    std::optional<Field> entered;
    // The form's counter at the end. It starts at 0; a new input adds one, a drawing adds one once
    // it gets as far as the curve, and an erase sets it back to 0.
    std::int32_t curveIndex;
    bool pictureCreated;
    // Independent of pictureCreated: the surface counts as visible before any picture exists, and
    // an erase leaves a picture that exists but is hidden.
    bool pictureVisible;
    const char *v0Text;
    const char *kText;
};

// Runs the steps on the form, each after the pupil's typing; returns the
// error box's text when the last step ended by an error.
std::optional<std::string> RunSteps(ThrowForm &form, FakeView &view, const std::vector<Input> &steps)
{
    std::optional<std::string> errorBox;
    for (const Input &input : steps) {
        // The typing goes straight into the fake's field and ignores its read-only flag, so a row
        // can set V0 even where the real window would refuse it.
        if (input.v0)
            view.fields[0] = input.v0;
        if (input.k)
            view.fields[1] = input.k;
        // Forgets the error of the step before, so only an error of the last step reaches the
        // caller; the steps after a failed one still run.
        errorBox.reset();
        // Announcements are checked for the last step alone. Messages and labels are kept on
        // purpose, since the rows expect them to outlast later steps.
        view.announced.clear();
        // Unreadable texts do not come this way: the form answers them with a message. What lands
        // in the handler is an error thrown out of the action, such as an overflow, and the
        // current exception can be read only inside that handler.
        try {
            switch (input.step) {
            case Step::Draw: form.Draw(view); break;
            case Step::NewInput: form.NewInput(view); break;
            case Step::Erase: form.Erase(view); break;
            }
        } catch (...) {
            errorBox = ErrorBoxText(std::current_exception());
        }
    }
    return errorBox;
}

struct Case {
    const char *scenario;
    std::vector<Input> steps;
    Expected expected;
};

// The labels depend on v0 alone: 10 / 9.81 gives 1.02 and 100 / 19.62 gives 5.10, with k at 0.008,
// 0 or -0.02 alike. Counter example: two new inputs and a drawing end at 3. In the overflow row
// 1e2467 still fits an 80-bit extended number, whose top is about 1.19e4932, but its square 1e4934
// does not; this happens before the labels and the counter are touched, so both keep the first
// drawing's values.
const std::vector<Case> kCases = {
    {"ReferenceInput",
     {{nullptr, nullptr, Step::Draw}},
     {"1.02", "5.10", {}, std::nullopt, false, std::nullopt, 1, true, true, "10", "0.008"}},
    {"NewInputThenDrawWithEmptyK",
     {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::NewInput}, {nullptr, nullptr, Step::Draw}},
     {"1.02", "5.10", {kBadKMessage}, std::nullopt, false, Field::K, 2, true, true, "10", ""}},
    {"NewInputKeepsV0ReadOnly",
     {{nullptr, nullptr, Step::NewInput}},
     {"", "", {}, std::nullopt, true, Field::K, 1, false, true, "10", ""}},
    {"NewInputTwiceSkipsAColour",
     {{nullptr, nullptr, Step::NewInput}, {nullptr, nullptr, Step::NewInput}, {nullptr, "0", Step::Draw}},
     {"1.02", "5.10", {}, std::nullopt, false, Field::K, 3, true, true, "10", "0"}},
    {"EraseThenDrawAsksForV0",
     {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::Erase}, {nullptr, nullptr, Step::Draw}},
     {"", "", {kBadV0Message}, std::nullopt, false, Field::V0, 0, true, false, "", ""}},
    {"EraseBeforeAnyDrawingCreatesAHiddenPicture",
     {{nullptr, nullptr, Step::Erase}},
     {"", "", {}, std::nullopt, false, Field::V0, 0, true, false, "", ""}},
    {"DecimalCommaInK",
     {{nullptr, "0,008", Step::Draw}},
     {"", "", {kBadKMessage}, std::nullopt, false, Field::K, 0, false, true, "10", "0,008"}},
    {"UnreadableV0IsAnsweredFirst",
     {{"abc", "x", Step::Draw}},
     {"", "", {kBadV0Message}, std::nullopt, false, Field::V0, 0, false, true, "abc", "x"}},
    {"ZeroSpeedShowsTheResultsThenTheErrorBox",
     {{"0", nullptr, Step::Draw}},
     {"0.00", "0.00", {}, "Invalid floating point operation.", false, std::nullopt, 1, true, true, "0", "0.008"}},
    {"NegativeKClimbsOutThenTheErrorBox",
     {{nullptr, "-0.02", Step::Draw}},
     {"1.02", "5.10", {}, "Invalid floating point operation.", false, std::nullopt, 1, true, true, "10", "-0.02"}},
    {"OverflowOfTheSquareKeepsTheLabels",
     {{nullptr, nullptr, Step::Draw}, {"1e2467", nullptr, Step::Draw}},
     {"1.02", "5.10", {}, "Floating point overflow.", false, std::nullopt, 1, true, true, "1e2467", "0.008"}},
};

// A row prints as its scenario.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.scenario;
}

// Carries no state of its own; it only ties the test body to the table, so that each row runs and
// is reported as a separate test.
class FormActions : public ::testing::TestWithParam<Case> {};

TEST_P(FormActions, FieldTextsToLabelsPictureAndMessages)
{
    const Case &c = GetParam();
    // A new form and view for each row: the counter and the curves live in the form, so sharing
    // one would make the rows depend on their order.
    ThrowForm form;
    FakeView view;
    const std::optional<std::string> errorBox = RunSteps(form, view, c.steps);
    const Expected &e = c.expected;
    EXPECT_EQ(view.results[0], e.timeToTop);
    EXPECT_EQ(view.results[1], e.topHeight);
    EXPECT_EQ(view.messages, e.messages);
    // Two empty optionals are equal, and an empty one differs from any text, so this also proves
    // that no error came where none is expected.
    EXPECT_EQ(errorBox, e.errorBox);
    EXPECT_EQ(view.readOnlyFields[0], e.v0ReadOnly);
    // No scenario makes K read-only, so the table has no column for it.
    EXPECT_FALSE(view.readOnlyFields[1]);
    EXPECT_EQ(view.entered, e.entered);
    EXPECT_EQ(form.curveIndex(), e.curveIndex);
    // Null means that no action has needed the picture yet, as after a new input alone or an
    // unreadable text.
    EXPECT_EQ(view.Picture().picture() != nullptr, e.pictureCreated);
    EXPECT_EQ(view.Picture().isVisible(), e.pictureVisible);
    EXPECT_EQ(view.fields[0], e.v0Text);
    EXPECT_EQ(view.fields[1], e.kText);
    // Whatever a drawing or an erase changed is shown when the action ends,
    // also when it ends by an error.
    if (e.pictureCreated) {
        // Only that a refresh happened is checked, not how many, so an action may refresh more
        // than once.
        EXPECT_GT(view.refreshes, 0);
    }
}

// The scenario becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants names unique within the suite, so a new row needs a scenario without
// spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Scenarios, FormActions, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.scenario); });

// The curves shown are told whenever they change, and only then: after a
// drawing (also one that ends by an error, which has still drawn) and an
// erase, never for "Nové zadání" or an input the form cannot read; always
// after the picture's description.
TEST(FormActions, CurvesChangedFollowsTheCurvesShown)
{
    const struct {
        const char *scenario;
        std::vector<Input> steps;
        std::vector<std::size_t> told;
    } cases[] = {
        {"DrawThenNewInputThenDraw",
         {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::NewInput}, {nullptr, "0", Step::Draw}},
         {1, 2}},
        {"UnreadableInputTellsNothing", {{nullptr, "x", Step::Draw}, {"", nullptr, Step::Draw}}, {}},
        {"ErrorInTheCurveStillTells", {{"0", nullptr, Step::Draw}}, {1}},
        {"EraseTellsNoCurves", {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::Erase}}, {1, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scenario);
        ThrowForm form;
        FakeView view;
        RunSteps(form, view, c.steps);
        EXPECT_EQ(view.curvesTold, c.told);
        EXPECT_TRUE(view.describedFirst);
    }
}

// The warm-up drawing, made before the first "Kreslení" on a picture of its
// own, changes nothing the form shows: the first drawing then has the first
// colour, the same pixels, words and labels as without it. The warm-up's
// own picture holds that very drawing.
TEST(WarmUpDrawing, LeavesTheFirstDrawingAsItWas)
{
    // Two separate forms, one drawn with no warm-up and one after it, so that a counter moved by
    // the warm-up would show as a difference between them.
    ThrowForm plainForm;
    FakeView plain;
    plainForm.Draw(plain);

    ThrowForm warmedForm;
    FakeView warmed;
    BoxPainter painter;
    // The same size as the view's surface, because its pixels are compared one by one with the
    // plain drawing further down.
    PlotSurface scratch(kPictureWidth, kPictureHeight, painter);
    WarmUpDrawing(scratch);
    // Still null after the warm-up, so the drawing below is what creates this view's picture.
    EXPECT_EQ(warmed.Picture().picture(), nullptr);
    warmedForm.Draw(warmed);

    EXPECT_EQ(warmedForm.curveIndex(), plainForm.curveIndex());
    EXPECT_EQ(warmed.results[0], plain.results[0]);
    EXPECT_EQ(warmed.results[1], plain.results[1]);
    EXPECT_EQ(warmed.description, plain.description);
    const Raster &a = *warmed.Picture().picture();
    const Raster &b = *plain.Picture().picture();
    // These stop the test on a mismatch, since the comparison below reads as many pixels from the
    // second picture as the first one has.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    EXPECT_TRUE(std::equal(a.pixels(), a.pixels() + std::size_t(a.width()) * std::size_t(a.height()), b.pixels()));
    const Raster &own = *scratch.picture();
    EXPECT_TRUE(std::equal(own.pixels(), own.pixels() + std::size_t(own.width()) * std::size_t(own.height()),
                           b.pixels()));
}

// The picture in words after each step: a sentence per curve since the last
// erase, in the order drawn; and what the last step told a screen reader at
// once (a drawing: its results and its curve; an error box tells its own
// error).
struct DescriptionCase {
    const char *scenario;
    std::vector<Input> steps;
    // What the view was last told. It stays empty until an action describes the picture, which is
    // not the same as the one sentence that tells of an erased picture.
    std::vector<std::string> sentences;
    std::vector<std::string> announced; // by the last step
};

// The initial inputs' curve, drawn first.
const std::string kReferenceSentence =
    "Křivka 1, černá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase 1.63 s.";

// Curve numbers count the drawings since the erase, while colours follow the form's counter, so
// they part after a new input: draw, new input, draw makes curve 2 green, the third colour.
// Repeats join only when the typed texts match the curve just before: "0.008" and "8e-3" stay
// apart, and curve 4 does not rejoin curves 1–2. A group takes the colour of its last drawing. A
// drawing that succeeds announces its labels and its sentence; one that fails in the curve
// announces the labels alone.
const std::vector<DescriptionCase> kDescriptionCases = {
    {"NoPictureYetIsEmpty", {{nullptr, nullptr, Step::NewInput}}, {}, {}},
    {"ReferenceInput",
     {{nullptr, nullptr, Step::Draw}},
     {kReferenceSentence},
     {"t_v = 1.02 s, h_max = 5.10 m. " + kReferenceSentence}},
    {"TwoCurvesInTheirColoursAndOrder",
     {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::NewInput}, {nullptr, "0", Step::Draw}},
     {kReferenceSentence, "Křivka 2, zelená: v0 = 10, k = 0; nejvyšší bod 4.98 m v čase 1.00 s; dopad v čase 2.00 s."},
     {"t_v = 1.02 s, h_max = 5.10 m. Křivka 2, zelená: v0 = 10, k = 0; nejvyšší bod 4.98 m v čase 1.00 s; "
      "dopad v čase 2.00 s."}},
    {"EraseEmptiesIt",
     {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::Erase}},
     {"Obrázek je prázdný."},
     {kErasedAnnouncement}},
    {"InputsAsTyped",
     {{" 1e1", "8e-3", Step::Draw}},
     {"Křivka 1, černá: v0 =  1e1, k = 8e-3; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase 1.63 s."},
     {"t_v = 1.02 s, h_max = 5.10 m. Křivka 1, černá: v0 =  1e1, k = 8e-3; nejvyšší bod 3.64 m v čase 0.81 s; "
      "dopad v čase 1.63 s."}},
    {"ErrorBeforeTheFirstPoint",
     {{"0", nullptr, Step::Draw}},
     {"Křivka 1, černá: v0 = 0, k = 0.008; kreslení skončilo chybou dřív, než vznikl první bod: Invalid floating "
      "point operation."},
     {"t_v = 0.00 s, h_max = 0.00 m."}},
    {"ClimbsOutOverTheTopThenAnError",
     {{nullptr, "-0.02", Step::Draw}},
     {"Křivka 1, černá: v0 = 10, k = -0.02; nejvyšší bod 17276360153064191.80 m v čase 0.67 s (nad horním okrajem "
      "obrázku); kreslení skončilo chybou: Invalid floating point operation."},
     {"t_v = 1.02 s, h_max = 5.10 m."}},
    {"LeavesThePictureOnTheRight",
     {{"2", "-0.25", Step::Draw}},
     {"Křivka 1, černá: v0 = 2, k = -0.25; nejvyšší bod 1.00 m v čase 0.50 s (nad horním okrajem obrázku); v čase "
      "0.50 s opouští obrázek pravým okrajem."},
     {"t_v = 0.20 s, h_max = 0.20 m. Křivka 1, černá: v0 = 2, k = -0.25; nejvyšší bod 1.00 m v čase 0.50 s (nad "
      "horním okrajem obrázku); v čase 0.50 s opouští obrázek pravým okrajem."}},
    {"HugeNumbersInTheLabelsForm",
     {{"1e19", "0", Step::Draw}},
     {"Křivka 1, černá: v0 = 1e19, k = 0; nejvyšší bod 5.0E+0036 m v čase 998751560549313358.00 s; dopad v čase "
      "1997503121098626720.00 s."},
     {"t_v = 1019367991845056065.00 s, h_max =  5.1E+0036 m. Křivka 1, černá: v0 = 1e19, k = 0; nejvyšší bod "
      "5.0E+0036 m v čase 998751560549313358.00 s; dopad v čase 1997503121098626720.00 s."}},
    {"UnreadableInputAddsNoCurve",
     {{nullptr, nullptr, Step::Draw}, {nullptr, "x", Step::Draw}},
     {kReferenceSentence},
     {}},
    {"OverflowBeforeDrawingAddsNoCurve",
     {{"1e2467", nullptr, Step::Draw}},
     {},
     {}},
    {"RepeatedDrawingsAreOneSentenceInTheLastColour",
     {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::Draw}},
     {"Křivka 1–3, zelená, nakreslena 3×: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase "
      "1.63 s."},
     {"t_v = 1.02 s, h_max = 5.10 m. Křivka 1–3, zelená, nakreslena 3×: v0 = 10, k = 0.008; nejvyšší bod 3.64 m "
      "v čase 0.81 s; dopad v čase 1.63 s."}},
    {"TwoHundredDrawingsAreOneSentence",
     std::vector<Input>(200, Input{nullptr, nullptr, Step::Draw}),
     {"Křivka 1–200, černá, nakreslena 200×: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v "
      "čase 1.63 s."},
     {"t_v = 1.02 s, h_max = 5.10 m. Křivka 1–200, černá, nakreslena 200×: v0 = 10, k = 0.008; nejvyšší bod "
      "3.64 m v čase 0.81 s; dopad v čase 1.63 s."}},
    {"AnotherCurveEndsTheRepeats",
     {{nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::Draw}, {nullptr, nullptr, Step::NewInput},
      {nullptr, "0", Step::Draw}, {nullptr, "0.008", Step::Draw}},
     {"Křivka 1–2, červená, nakreslena 2×: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase "
      "1.63 s.",
      "Křivka 3, modrá: v0 = 10, k = 0; nejvyšší bod 4.98 m v čase 1.00 s; dopad v čase 2.00 s.",
      "Křivka 4, žlutá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase 1.63 s."},
     {"t_v = 1.02 s, h_max = 5.10 m. Křivka 4, žlutá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; "
      "dopad v čase 1.63 s."}},
    {"InputsTypedOtherwiseAreAnotherSentence",
     {{nullptr, nullptr, Step::Draw}, {nullptr, "8e-3", Step::Draw}},
     {"Křivka 1, černá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase 1.63 s.",
      "Křivka 2, červená: v0 = 10, k = 8e-3; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase 1.63 s."},
     {"t_v = 1.02 s, h_max = 5.10 m. Křivka 2, červená: v0 = 10, k = 8e-3; nejvyšší bod 3.64 m v čase 0.81 s; "
      "dopad v čase 1.63 s."}},
    {"NinthColourIsFuchsia",
     {{nullptr, nullptr, Step::NewInput}, {nullptr, nullptr, Step::NewInput}, {nullptr, nullptr, Step::NewInput},
      {nullptr, nullptr, Step::NewInput}, {nullptr, nullptr, Step::NewInput}, {nullptr, nullptr, Step::NewInput},
      {nullptr, nullptr, Step::NewInput}, {nullptr, nullptr, Step::NewInput}, {nullptr, "0.008", Step::Draw}},
     {"Křivka 1, purpurová: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase 1.63 s."},
     {"t_v = 1.02 s, h_max = 5.10 m. Křivka 1, purpurová: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase "
      "0.81 s; dopad v čase 1.63 s."}},
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the type. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const DescriptionCase &c, std::ostream *out)
{
    *out << c.scenario;
}

class PictureInWords : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(PictureInWords, FollowsThePicture)
{
    const DescriptionCase &c = GetParam();
    ThrowForm form;
    FakeView view;
    // The returned error text is dropped here; the rows that fail show it in their sentences
    // instead.
    RunSteps(form, view, c.steps);
    EXPECT_EQ(view.description, c.sentences);
    EXPECT_EQ(view.announced, c.announced);
    // With no curves PictureDescription still gives one sentence, the one for an empty picture,
    // whereas the view's description may be empty because nothing was sent to it. So an expected
    // count of 0 becomes 1.
    EXPECT_EQ(PictureDescription(form.curvesShown()).size(), c.sentences.empty() ? 1u : c.sentences.size());
}

// These run under the name Scenarios/PictureInWords, apart from the plain tests below that share
// the suite name but do not use the fixture.
INSTANTIATE_TEST_SUITE_P(Scenarios, PictureInWords, ::testing::ValuesIn(kDescriptionCases),
                         [](const ::testing::TestParamInfo<DescriptionCase> &info) {
                             return std::string(info.param.scenario);
                         });

// Each drawing's pen colour, seen on the time axis at (10, 382): the form's
// counter picks it, "Nové zadání" skips one, "Mazání" goes back to black,
// and a drawing that ends by an error has still taken its colour.
TEST(FormColours, EachDrawingTakesTheCountersColour)
{
    struct Row {
        const char *scenario;
        std::vector<Input> steps;
        Rgb axis;
    };
    // Leaves both fields alone, so it can draw only while they hold readable texts. After a new
    // input K must be typed again, and after an erase both fields, as the rows below do.
    const Input draw = {nullptr, nullptr, Step::Draw};
    const Input newInput = {nullptr, nullptr, Step::NewInput};
    // Opaque colours: ff in the top byte, then red, green and blue.
    const Rgb black = 0xff000000, red = 0xffff0000, green = 0xff008000;
    // Worked example: draw takes colour 0, the new input passes over 1, and the next drawing takes
    // 2, green. The tenth drawing has index 9, one past the last named colour, and is black.
    const Row rows[] = {
        {"FirstDrawingIsBlack", {draw}, black},
        {"SecondDrawingIsRed", {draw, draw}, red},
        {"NewInputSkipsAColour", {draw, newInput, {nullptr, "0.008", Step::Draw}}, green},
        {"EraseGoesBackToBlack", {draw, draw, {nullptr, nullptr, Step::Erase}, {"10", "0.008", Step::Draw}}, black},
        {"ErrorInTheCurveStillTakesItsColour", {{nullptr, "-0.02", Step::Draw}, {nullptr, "0.008", Step::Draw}}, red},
        {"UnreadableInputTakesNone", {{nullptr, "x", Step::Draw}, {nullptr, "0.008", Step::Draw}}, black},
        {"TenthDrawingIsBlackAgain", std::vector<Input>(10, draw), black},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.scenario);
        ThrowForm form;
        FakeView view;
        RunSteps(form, view, row.steps);
        // The pixel below can be read only from a picture that exists, so the row stops here
        // without one.
        ASSERT_NE(view.Picture().picture(), nullptr);
        // Each drawing paints the axis again in its own pen, so this pixel shows the colour of the
        // last drawing only.
        EXPECT_EQ(view.Picture().PixelAt(10, 382), row.axis);
    }
}

TEST(PictureInWords, ColourNamesFollowThePenColours)
{
    // Nine names, then black twice: an index past the ninth colour does not start the round again,
    // or index 10 would be red. The 200 drawings above, ending at index 199, are black for the
    // same reason.
    const char *names[] = {"černá", "červená", "zelená", "modrá", "žlutá", "šedá", "fialová", "kaštanová",
                           "purpurová", "černá", "černá"};
    for (std::int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(ColourName(i), names[i]) << i;
    // An index below zero also gives black instead of reading before the table.
    EXPECT_EQ(ColourName(-1), "černá");
}

// The view "Pro projektor" switched with curves shown: they are drawn again,
// each in its own counter value's colour of the new palette, the counter,
// fields and labels untouched; switched back, the picture is pixel for pixel
// the one drawn in the usual palette.
TEST(ProjectorView, CurvesShownAreDrawnAgainInTheNewPalette)
{
    struct Row {
        const char *scenario;
        std::vector<Input> steps;
    };
    const Input newInput = {nullptr, nullptr, Step::NewInput};
    const Row rows[] = {
        {"ThreeCurvesAfterNewInputEach",
         {{nullptr, "0.008", Step::Draw}, newInput, {nullptr, "0", Step::Draw}, newInput,
          {nullptr, "0.1", Step::Draw}}},
        {"OneAfterAnother", {{nullptr, "0.008", Step::Draw}, {nullptr, "0", Step::Draw}}},
        {"AnErrorInTheLastCurve", {{nullptr, "0.008", Step::Draw}, newInput, {nullptr, "-0.02", Step::Draw}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.scenario);
        ThrowForm form;
        FakeView view;
        RunSteps(form, view, row.steps);
        ASSERT_NE(view.Picture().picture(), nullptr);
        const Raster usual = *view.Picture().picture();
        const std::vector<std::string> usualWords = view.description;
        const std::int32_t counter = form.curveIndex();
        const std::string fields[2] = {view.fields[0], view.fields[1]};
        const std::string results[2] = {view.results[0], view.results[1]};

        form.SetPalette(view, Palette::Projector);
        EXPECT_EQ(form.palette(), Palette::Projector);
        EXPECT_EQ(form.curveIndex(), counter);
        EXPECT_EQ(view.fields[0], fields[0]);
        EXPECT_EQ(view.fields[1], fields[1]);
        EXPECT_EQ(view.results[0], results[0]);
        EXPECT_EQ(view.results[1], results[1]);
        ASSERT_NE(view.Picture().picture(), nullptr);
        EXPECT_TRUE(view.Picture().isVisible());
        const Raster &projector = *view.Picture().picture();
        // Every pixel the usual palette painted in a curve's colour now has
        // the same curve's projector colour (or a later curve's on top).
        std::vector<Rgb> usualColours, projectorColours;
        for (const CurveAccount &c : form.curvesShown()) {
            EXPECT_EQ(c.palette, Palette::Projector);
            usualColours.push_back(PenColorFor(c.colourIndex));
            projectorColours.push_back(PenColorFor(Palette::Projector, c.colourIndex));
        }
        std::size_t changed = 0;
        for (std::int32_t y = 0; y < usual.height(); ++y)
            for (std::int32_t x = 0; x < usual.width(); ++x) {
                const Rgb before = usual.pixel(x, y), after = projector.pixel(x, y);
                for (std::size_t i = 0; i < usualColours.size(); ++i) {
                    if (before == usualColours[i] && usualColours[i] != projectorColours[i]) {
                        EXPECT_NE(std::find(projectorColours.begin(), projectorColours.end(), after),
                                  projectorColours.end())
                            << x << "," << y;
                        ++changed;
                    }
                }
                // No usual colour that the projector's palette replaces is left.
                for (std::size_t i = 0; i < usualColours.size(); ++i) {
                    if (usualColours[i] != projectorColours[i]) {
                        EXPECT_NE(after, usualColours[i]) << x << "," << y;
                    }
                }
            }
        EXPECT_GT(changed, 0u);
        ASSERT_EQ(view.description.size(), usualWords.size());

        form.SetPalette(view, Palette::Usual);
        const Raster &back = *view.Picture().picture();
        ASSERT_EQ(back.width(), usual.width());
        ASSERT_EQ(back.height(), usual.height());
        EXPECT_TRUE(std::equal(usual.pixels(), usual.pixels() + usual.width() * usual.height(), back.pixels()));
        EXPECT_EQ(view.description, usualWords);
    }
}

TEST(ProjectorView, DescriptionNamesTheProjectorsColours)
{
    ThrowForm form;
    FakeView view;
    form.SetPalette(view, Palette::Projector);
    EXPECT_EQ(view.Picture().picture(), nullptr); // nothing shown, nothing drawn
    const Input newInput = {nullptr, nullptr, Step::NewInput};
    RunSteps(form, view, {{nullptr, "0.008", Step::Draw}, newInput, {nullptr, "0", Step::Draw}, newInput,
                          {nullptr, "0.1", Step::Draw}});
    ASSERT_EQ(view.description.size(), 3u);
    EXPECT_EQ(view.description[2].rfind("Křivka 3, oranžová: v0 = 10, k = 0.1;", 0), 0u) << view.description[2];
    EXPECT_EQ(view.Picture().PixelAt(10, 382), PenColorFor(Palette::Projector, 4)); // the axis takes it too
    form.SetPalette(view, Palette::Usual);
    EXPECT_EQ(view.description[2].rfind("Křivka 3, žlutá: ", 0), 0u) << view.description[2];
    EXPECT_EQ(view.Picture().PixelAt(10, 382), PenColorFor(4));
}

// The description's numbers are those of vrh-data's rows for the same input:
// the highest row's h and t, and the last row's t (the landing, or the last
// step drawn before the curve left the picture).
TEST(PictureInWords, NumbersAreVrhDataRows)
{
    struct Row {
        const char *scenario;
        const char *v0;
        const char *k;
        bool stopsAtAnError;
    };
    const Row rows[] = {
        {"ReferenceInput", "10", "0.008", false},
        {"NoResistance", "10", "0", false},
        {"StrongResistance", "10", "0.1", false},
        {"LeavesThePicture", "2", "-0.25", false},
        {"StopsAtAnError", "10", "-0.02", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.scenario);
        std::ostringstream out, err;
        // The command prints the rows it reached even when the curve stops at an error, and tells
        // of the error by status 1. The failing row below therefore still has a highest point to
        // compare.
        const int status = RunDataCommand({row.v0, row.k}, out, err);
        EXPECT_EQ(status, row.stopsAtAnError ? 1 : 0);
        // The second block: step,t,v,h,x,y.
        std::istringstream lines(out.str());
        std::string line;
        // Skips the first block up to the header of the rows. If that header is never found, the
        // loop ends with the text, no row is read and the assertion after the reading fails.
        while (std::getline(lines, line) && line != "step,t,v,h,x,y") {
        }
        // Empty until the first row, so no starting height has to be made up that a real one might
        // fail to exceed.
        std::optional<Real> topH, topT, lastT;
        while (std::getline(lines, line)) {
            std::vector<std::string> cells;
            std::istringstream fields(line);
            for (std::string cell; std::getline(fields, cell, ',');)
                cells.push_back(cell);
            // Guards the indexing below: by the header, cell 1 is t and cell 3 is h.
            ASSERT_EQ(cells.size(), 6u) << line;
            const Real t = *ReadReal(cells[1]);
            const Real h = *ReadReal(cells[3]);
            // 21 digits read back exactly: the very step's value.
            if (!topH || detail::Less(*topH, h)) {
                topH = h;
                topT = t;
            }
            // Overwritten by each row, which leaves the time of the last one.
            lastT = t;
        }
        ASSERT_TRUE(topH && lastT);

        ThrowForm form;
        FakeView view;
        // The same two texts that the command got, typed into a fresh form, so that both sides
        // start from equal input.
        RunSteps(form, view, {{row.v0, row.k, Step::Draw}});
        ASSERT_EQ(view.description.size(), 1u);
        const std::string &sentence = view.description[0];
        // Formatting the command's full values the way the sentence does allows a plain text
        // search. For 10 and 0.008 it looks for "nejvyšší bod 3.64 m v čase 0.81 s".
        EXPECT_NE(sentence.find("nejvyšší bod " + FormatResult(*topH) + " m v čase " + FormatResult(*topT) + " s"),
                  std::string::npos)
            << sentence;
        // A curve that ended by an error has the error's text in its sentence in place of a final
        // time, so there is nothing to look for.
        if (!row.stopsAtAnError) {
            EXPECT_NE(sentence.find("v čase " + FormatResult(*lastT) + " s"), std::string::npos) << sentence;
        }
    }
}

TEST(FormTexts, ErrorBoxText)
{
    struct Row {
        const char *scenario;
        // A pointer to an exception lets one table hold errors of unrelated types, even a thrown
        // number.
        std::exception_ptr error;
        const char *text;
    };
    // The mark "!" has code 33, below 46 for the full stop, and such an ending gets no stop added.
    // The number 42 is not a std::exception and has no text to show, hence the fixed answer.
    const Row rows[] = {
        {"ArithmeticErrorGetsItsStop", std::make_exception_ptr(ArithmeticError(ArithmeticErrorKind::Overflow)),
         "Floating point overflow."},
        {"TextEndingInAStopKeepsIt", std::make_exception_ptr(std::runtime_error("Done.")), "Done."},
        {"TextEndingBelowTheStopGetsNone", std::make_exception_ptr(std::runtime_error("Hotovo!")), "Hotovo!"},
        {"AnythingElseIsUnknown", std::make_exception_ptr(42), "Unknown error."},
    };
    for (const Row &row : rows)
        EXPECT_EQ(ErrorBoxText(row.error), row.text) << row.scenario;
}

TEST(FormTexts, ResultAccessibleNames)
{
    EXPECT_EQ(ResultAccessibleName(FormView::Result::TimeToTop, "1.02"), "t_v = 1.02 s");
    EXPECT_EQ(ResultAccessibleName(FormView::Result::TopHeight, "5.10"), "h_max = 5.10 m");
    // Without a result the name is the bare symbol: the equals sign and the unit go together with
    // the number.
    EXPECT_EQ(ResultAccessibleName(FormView::Result::TimeToTop, ""), "t_v");
    EXPECT_EQ(ResultAccessibleName(FormView::Result::TopHeight, ""), "h_max");
}

// The tables hold together: names are unique, the tab order has no gaps and
// no control reaches past the client area, on the desktop or on a phone.
TEST(WindowLayout, TablesHoldTogether)
{
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
        std::vector<int> tabOrder;
        std::vector<std::string> names;
        for (const ControlLayout &row : window->controls) {
            SCOPED_TRACE(std::string(window->name) + "." + row.name);
            // Counted before the name is added, so the first use passes and the second one fails.
            EXPECT_EQ(std::count(names.begin(), names.end(), row.name), 0);
            names.push_back(row.name);
            // A negative number marks a control outside the tab order; it is left out so that it
            // makes no gap.
            if (row.tabOrder >= 0)
                tabOrder.push_back(row.tabOrder);
            // Menu items are held to the rules for names and tab order but not to those for
            // places.
            if (row.kind == ControlKind::MenuItem)
                continue;
            // Touching the edge is allowed: a control may end exactly where the client area does.
            EXPECT_LE(row.left + row.width, window->content.width);
            EXPECT_LE(row.top + row.height, window->content.height);
            for (const Phone phone : kPhones) {
                const PhonePlace &place = PlaceOn(row, phone);
                EXPECT_LE(place.left + place.width, ExtentOn(*window, phone).width);
                EXPECT_LE(place.top + place.height, ExtentOn(*window, phone).height);
            }
        }
        // Once sorted, the numbers have to equal their own positions. This catches gaps and
        // duplicates alike: 0, 1, 1 fails at position 2, and so does 0, 1, 3.
        std::sort(tabOrder.begin(), tabOrder.end());
        for (std::size_t i = 0; i < tabOrder.size(); ++i)
            EXPECT_EQ(tabOrder[i], static_cast<int>(i)) << window->name;
    }
    // The form draws on a surface of kPictureWidth by kPictureHeight, so the desktop's control
    // must have the same size.
    const ControlLayout &picture = ControlNamed(kMainWindowLayout, "picture");
    EXPECT_EQ(picture.width, kPictureWidth);
    EXPECT_EQ(picture.height, kPictureHeight);
    // A name missing from the table throws; a misspelt one cannot quietly yield some other
    // control.
    EXPECT_THROW(ControlNamed(kMainWindowLayout, "noSuchControl"), std::out_of_range);
}

// The extents are the controls' reach: the desktop's client area ends at the
// picture's right and bottom edges and at the About window's button.
TEST(WindowLayout, ExtentsAreTheControlsReach)
{
    struct Row {
        const char *scenario;
        Extent extent;
        Extent expected;
    };
    const ControlLayout &picture = ControlNamed(kMainWindowLayout, "picture");
    const ControlLayout &close = ControlNamed(kAboutWindowLayout, "closeButton");
    // The sideways row compares with the picture's height alone, without its top. As the test
    // above keeps top plus height within the extent, the picture has to start at the upper edge
    // when held sideways.
    const Row rows[] = {
        {"MainWindowToThePicture", kMainWindowLayout.content,
         {picture.left + kPictureWidth, picture.top + kPictureHeight}},
        {"AboutWindowToItsButton", kAboutWindowLayout.content,
         {close.left + close.width, close.top + close.height}},
        {"UprightDownToThePicture", kMainWindowLayout.upright,
         {picture.upright.left + picture.upright.width, picture.upright.top + picture.upright.height}},
        {"SidewaysAcrossToThePicture", kMainWindowLayout.sideways,
         {picture.sideways.left + picture.sideways.width, picture.sideways.height}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.extent.width, row.expected.width) << row.scenario;
        EXPECT_EQ(row.extent.height, row.expected.height) << row.scenario;
    }
}

// On a phone the picture keeps its proportions (within a pixel's rounding),
// spans the width held upright and the height held sideways, and no two
// controls that have a size overlap: a finger meets one at a time.
TEST(WindowLayout, PhoneArrangements)
{
    const ControlLayout &picture = ControlNamed(kMainWindowLayout, "picture");
    for (const Phone phone : kPhones) {
        SCOPED_TRACE(phone == Phone::Upright ? "upright" : "sideways");
        const PhonePlace &place = PlaceOn(picture, phone);
        // The proportions compared without division: dividing both sides by kPictureWidth shows
        // that the height may differ from the exact scaled height by one pixel at most.
        EXPECT_LE(std::abs(place.width * kPictureHeight - place.height * kPictureWidth), kPictureWidth);
        if (phone == Phone::Upright)
            EXPECT_EQ(place.width, kMainWindowLayout.upright.width);
        else
            EXPECT_EQ(place.height, kMainWindowLayout.sideways.height);
        for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
            for (const ControlLayout &a : window->controls) {
                const PhonePlace &p = PlaceOn(a, phone);
                if (a.kind == ControlKind::MenuItem)
                    continue;
                // Catches a control whose place was left at zeros. A control in the upper left
                // corner passes as long as it has a width.
                EXPECT_TRUE(p.left > 0 || p.top > 0 || p.width > 0) << a.name << " has no place";
                for (const ControlLayout &b : window->controls) {
                    const PhonePlace &q = PlaceOn(b, phone);
                    // A control of height 0 takes up no room and cannot overlap; comparing a
                    // control with itself would always report an overlap.
                    if (&a == &b || p.height == 0 || q.height == 0)
                        continue;
                    // Two boxes are apart when one ends before the other starts on either axis.
                    // Shared edges count as apart: a box from 0 to 10 and one starting at 10 do
                    // not overlap.
                    const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
                                       p.top + p.height <= q.top || q.top + q.height <= p.top;
                    EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
                }
            }
        }
    }
}

// On the smallest common phone each window fits across the screen's short
// side with one design pixel as large as the least text needs, even in an
// engine that rounds the design pixel down to a 1/60 CSS pixel, and no
// text of a phone arrangement is smaller than the main window's.
TEST(WindowLayout, PhoneArrangementsFitTheSmallestPhone)
{
    EXPECT_GE(kSmallestPhoneSide * 60 / kPhoneShortSide * kMainFontPixels, kLeastPhoneText * 60);
    struct Row {
        const char *scenario;
        std::int32_t shortSide;
    };
    const Row rows[] = {
        {"MainWindowUprightAcross", kMainWindowLayout.upright.width},
        {"AboutWindowUprightAcross", kAboutWindowLayout.upright.width},
        {"MainWindowSidewaysWithItsFrame", PhoneFrameHeight(true) + kMainWindowLayout.sideways.height},
        {"AboutWindowSidewaysWithItsFrame", PhoneFrameHeight(false) + kAboutWindowLayout.sideways.height},
    };
    for (const Row &row : rows)
        EXPECT_LE(row.shortSide, kPhoneShortSide) << row.scenario;
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
        for (const ControlLayout &control : window->controls) {
            for (const Phone phone : kPhones) {
                const std::int32_t own = control.fontPixels > 0 ? control.fontPixels : window->fontPixels;
                const std::int32_t phoneFont = PlaceOn(control, phone).fontPixels;
                const std::int32_t font = phoneFont > 0 ? phoneFont : own;
                EXPECT_GE(font, kMainFontPixels) << window->name << "." << control.name;
            }
        }
    }
}

// The desktop's windows scaled to the screen: by nothing where they fit, by
// the tighter of the two sides where they do not.
TEST(WindowLayout, WindowScaleFitsTheScreen)
{
    const std::int32_t w = kMainWindowLayout.outerWidth, h = kMainWindowLayout.outerHeight;
    struct Row {
        const char *scenario;
        std::int32_t width;
        std::int32_t height;
        double scale;
    };
    // The scale is the smaller of width / w and height / h, never above 1 and, with no room at
    // all, still 0.25. At 853 by 533 the height is the tighter side, so 533 / h is expected; at
    // 600 by 1000 it is the width. One pixel short is already enough to scale down.
    const Row rows[] = {
        {"RoomToSpare", 1920, 1080, 1},
        {"ExactlyTheWindow", w, h, 1},
        {"LaptopAt150Percent", 853, 533, 533.0 / h},
        {"FullHdAt200Percent", 960, 540, 540.0 / h},
        {"NarrowerThanTheWindow", 600, 1000, 600.0 / w},
        {"APixelShort", w, h - 1, (h - 1.0) / h},
        {"NoRoomAtAll", 0, 0, 0.25},
    };
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(WindowScaleFor(row.width, row.height), row.scale) << row.scenario;
}

TEST(WindowLayout, PageIdsAreKebabCase)
{
    // A capital starts a new word and becomes a small letter after a hyphen. A digit does not
    // start one, so "v0" stays whole, and a name without capitals comes back unchanged.
    EXPECT_EQ(KebabCase("v0Field"), "v0-field");
    EXPECT_EQ(KebabCase("timeToTopResult"), "time-to-top-result");
    EXPECT_EQ(KebabCase("picture"), "picture");
}

} // namespace
} // namespace vrh
