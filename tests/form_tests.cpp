// The buttons' actions against a fake main window, in plain C++: the field
// texts go in, the red labels, the messages, the fields' states, the focus,
// the curve counter and the picture come out. A fault in a rule of the form
// shows here before any window or browser is involved.
#include "form/curve_counter.h"
#include "form/form_actions.h"
#include "form/form_texts.h"
#include "form/window_layout.h"
#include "model/extended.h"
#include "model/frame.h"
#include "plot/plot_surface.h"
#include "plot/text_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vrh {
namespace {

// Texts as boxes of a fixed size: the form's rules do not look at glyphs.
class BoxPainter : public TextPainter {
public:
    int PaintText(Raster &raster, int x, int y, const std::string &text, int, Rgb, Rgb brush) override
    {
        const int advance = 7 * static_cast<int>(text.size());
        raster.Fill({x, y, x + advance, y + 15}, brush);
        return advance;
    }
};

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
    int OuterWidth() const override { return kMainWindowLayout.outerWidth; }
    int OuterHeight() const override { return kMainWindowLayout.outerHeight; }

    std::string fields[2] = {"10", "0.008"};
    bool readOnlyFields[2] = {false, false};
    std::optional<Field> entered;
    std::string results[2];
    std::vector<std::string> messages;
    int refreshes = 0;

private:
    static int Index(Field field) { return field == Field::V0 ? 0 : 1; }

    BoxPainter painter_;
    PlotSurface surface_;
};

using Field = FormView::Field;

enum class Step { Draw, NewInput, Erase };

// A field's text set by the pupil before the step (nullptr: left alone).
struct Input {
    const char *v0;
    const char *k;
    Step step;
};

struct Expected {
    const char *timeToTop;
    const char *topHeight;
    std::vector<std::string> messages;
    std::optional<std::string> errorBox; // the last step ended by an error
    bool v0ReadOnly;
    std::optional<Field> entered;
    std::int32_t curveIndex;
    bool pictureCreated;
    bool pictureVisible;
    const char *v0Text;
    const char *kText;
};

struct Case {
    const char *scenario;
    std::vector<Input> steps;
    Expected expected;
};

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

class FormActions : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { curveIndex = 0; }
};

TEST_P(FormActions, FieldTextsToLabelsPictureAndMessages)
{
    const Case &c = GetParam();
    FakeView view;
    std::optional<std::string> errorBox;
    for (const Input &input : c.steps) {
        if (input.v0)
            view.fields[0] = input.v0;
        if (input.k)
            view.fields[1] = input.k;
        errorBox.reset();
        try {
            switch (input.step) {
            case Step::Draw: DrawAction(view); break;
            case Step::NewInput: NewInputAction(view); break;
            case Step::Erase: EraseAction(view); break;
            }
        } catch (...) {
            errorBox = ErrorBoxText(std::current_exception());
        }
    }
    const Expected &e = c.expected;
    EXPECT_EQ(view.results[0], e.timeToTop);
    EXPECT_EQ(view.results[1], e.topHeight);
    EXPECT_EQ(view.messages, e.messages);
    EXPECT_EQ(errorBox, e.errorBox);
    EXPECT_EQ(view.readOnlyFields[0], e.v0ReadOnly);
    EXPECT_FALSE(view.readOnlyFields[1]);
    EXPECT_EQ(view.entered, e.entered);
    EXPECT_EQ(curveIndex, e.curveIndex);
    EXPECT_EQ(view.Picture().picture() != nullptr, e.pictureCreated);
    EXPECT_EQ(view.Picture().isVisible(), e.pictureVisible);
    EXPECT_EQ(view.fields[0], e.v0Text);
    EXPECT_EQ(view.fields[1], e.kText);
    // Whatever a drawing or an erase changed is shown when the action ends,
    // also when it ends by an error.
    if (e.pictureCreated) {
        EXPECT_GT(view.refreshes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FormActions, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.scenario); });

TEST(FormTexts, ErrorBoxText)
{
    struct Row {
        const char *scenario;
        std::exception_ptr error;
        const char *text;
    };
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
    EXPECT_EQ(ResultAccessibleName(FormView::Result::TimeToTop, ""), "t_v");
    EXPECT_EQ(ResultAccessibleName(FormView::Result::TopHeight, ""), "h_max");
}

// The tables hold together: every control has a place in both arrangements,
// names are unique, the tab order has no gaps and no control reaches past
// the client area.
TEST(WindowLayout, TablesHoldTogether)
{
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
        std::vector<int> tabOrder;
        std::vector<std::string> names;
        for (const ControlLayout &row : window->controls) {
            SCOPED_TRACE(std::string(window->name) + "." + row.name);
            EXPECT_EQ(std::count(names.begin(), names.end(), row.name), 0);
            names.push_back(row.name);
            if (row.tabOrder >= 0)
                tabOrder.push_back(row.tabOrder);
            if (row.kind == ControlKind::MenuItem)
                continue;
            EXPECT_LE(row.left + row.width, window->contentWidth);
            EXPECT_LE(row.top + row.height, window->contentHeight);
            const NarrowPlace &place = NarrowPlaceOf(*window, row.name);
            EXPECT_LE(place.left + place.width, window->narrowWidth);
            EXPECT_LE(place.top + place.height, window->narrowHeight);
        }
        std::sort(tabOrder.begin(), tabOrder.end());
        for (std::size_t i = 0; i < tabOrder.size(); ++i)
            EXPECT_EQ(tabOrder[i], static_cast<int>(i)) << window->name;
    }
    const ControlLayout &picture = ControlNamed(kMainWindowLayout, "picture");
    EXPECT_EQ(picture.width, kPictureWidth);
    EXPECT_EQ(picture.height, kPictureHeight);
    EXPECT_EQ(NarrowPlaceOf(kMainWindowLayout, "picture").width, kMainWindowLayout.narrowWidth);
    EXPECT_THROW(ControlNamed(kMainWindowLayout, "noSuchControl"), std::out_of_range);
}

TEST(WindowLayout, PageIdsAreKebabCase)
{
    EXPECT_EQ(KebabCase("v0Field"), "v0-field");
    EXPECT_EQ(KebabCase("timeToTopResult"), "time-to-top-result");
    EXPECT_EQ(KebabCase("picture"), "picture");
}

} // namespace
} // namespace vrh
