// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The catalogues and the program's texts through them: the lookup, the
// plural rules, the built-in catalogues against their headers and msgids,
// and every text of the form, the picture and vrh-data in a test language
// made from the template (every text "⟦" + itself, tests/i18n/
// make_pseudo_catalogue.sh): a text without its "⟦" did not go through the
// catalogue.
#include "cli/data_command.h"
#include "form/curve_steps.h"
#include "form/curves_csv.h"
#include "form/flight_player.h"
#include "form/form_texts.h"
#include "form/picture_description.h"
#include "form/probe.h"
#include "form/throw_form.h"
#include "form/window_layout.h"
#include "i18n/catalogue.h"
#include "i18n/embedded_catalogues.h"
#include "i18n/fill_in.h"
#include "i18n/language.h"
#include "numbers/arithmetic.h"
#include "plot/plot_surface.h"
#include "plot/text_painter.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "tests/box_painter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vrh {
namespace {

// Three bytes in UTF-8; std::string compares bytes, so no locale is needed. Texts built from
// several catalogue texts carry one mark for each piece, as in "⟦⟦Křivka 1, ⟦černá: …", which
// shows where every piece was looked up.
const std::string kMark = "⟦";

bool Marked(const std::string &text)
{
    // rfind from position 0 can match only at the very start, so a mark further in does not count
    // and an empty text is not marked. A piece left in Czech inside a marked sentence passes here;
    // the tests that compare whole sentences catch that.
    return text.rfind(kMark, 0) == 0;
}

std::vector<unsigned char> FileBytes(const char *path)
{
    // Binary mode keeps the bytes as they are, zeros and line ends included. A file that cannot be
    // opened gives an empty vector, not an error. The catalogue takes that as having no texts, so
    // it shows up later as missing marks.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The test language, under English plural rules.
const Catalogue &Pseudo()
{
    // Read once, at the first call, and shared by the tests after it. The English rule gives form
    // 0 for 1 and form 1 for any other count. LanguageFor returns null for a code it does not
    // know, so the code here must be one of kLanguages.
    static const Catalogue pseudo(*LanguageFor("en"), FileBytes(VRH_PSEUDO_CATALOGUE));
    return pseudo;
}

TEST(FillIn, PlaceholdersInAnyOrder)
{
    struct Row {
        const char *scenario;
        const char *pattern;
        std::vector<std::string> values;
        const char *filled;
    };
    // A placeholder is filled by its number, not its place: "%2$s, then %1$s" with a, b gives "b,
    // then a". One whose number has no value disappears, so "a%3$sb" with a single value gives
    // "ab", and a percent sign that begins no placeholder stays.
    const Row rows[] = {
        {"InOrder", "%1$s: dopad v čase %2$s s.", {"Křivka 1, černá", "1.63"}, "Křivka 1, černá: dopad v čase 1.63 s."},
        {"Reordered", "%2$s, then %1$s", {"a", "b"}, "b, then a"},
        {"Repeated", "%1$s / %1$s", {"x"}, "x / x"},
        {"PercentSign", "100%% of %1$s", {"k"}, "100% of k"},
        {"MissingValueLeftOut", "a%3$sb", {"x"}, "ab"},
        {"NoPlaceholder", "Obrázek je prázdný.", {}, "Obrázek je prázdný."},
        {"LonePercentAtEnd", "5 %", {}, "5 %"},
    };
    for (const Row &row : rows) {
        std::string filled;
        // A braced list has its length fixed when compiled, while a row's vector has not, so each
        // length gets its own call. The default case passes exactly two values: a row with three
        // needs a case of its own, or its third value is dropped.
        switch (row.values.size()) {
        case 0: filled = FillIn(row.pattern, {}); break;
        case 1: filled = FillIn(row.pattern, {row.values[0]}); break;
        default: filled = FillIn(row.pattern, {row.values[0], row.values[1]}); break;
        }
        EXPECT_EQ(filled, row.filled) << row.scenario;
    }
}

// The forms of the counts that tell the rules apart, as each language's
// grammar has them: 1, 2, 5, 11, 12, 21, 22, 25, 111, 200.
TEST(PluralRules, FormsOfTheTellingCounts)
{
    // The position in this list is the position in each row of forms below, so a count added here
    // needs a form added at the same place in every row. The 0 at the end goes with the many in
    // all six languages.
    const unsigned long counts[] = {1, 2, 5, 11, 12, 21, 22, 25, 111, 200, 0};
    // 21 and 22 separate the Slavic rules: Ukrainian goes by the last digit and takes forms 0 and
    // 1, Polish takes 2 and 1, Czech and Slovak take 2 for both. 11, 12 and 111 check that the
    // teens are left out of the last-digit rule.
    const std::map<std::string, std::vector<unsigned>> forms = {
        {"cs", {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}}, {"sk", {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"uk", {0, 1, 2, 2, 2, 0, 1, 2, 2, 2, 2}}, {"pl", {0, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2}},
        {"en", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {"de", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Language &language : kLanguages) {
        // at() throws for a code that has no row, so a language added to kLanguages fails here
        // until its forms are written down.
        const std::vector<unsigned> &expected = forms.at(language.code);
        for (std::size_t i = 0; i < std::size(counts); ++i)
            EXPECT_EQ(language.plural(counts[i]), expected[i]) << language.code << " " << counts[i];
    }
}

TEST(Languages, NamedInThemselvesCzechFirst)
{
    std::vector<std::string> names;
    for (const Language &language : kLanguages)
        names.push_back(language.ownName);
    // The order is checked as well as the names, so moving a row of kLanguages fails this test.
    EXPECT_EQ(names, (std::vector<std::string>{"Čeština", "English", "Slovenčina", "Українська", "Deutsch", "Polski"}));
    EXPECT_STREQ(SourceLanguage().code, "cs");
    EXPECT_EQ(LanguageFor("fr"), nullptr);
}

TEST(Languages, FromTheEnvironmentAsGettextReadsIt)
{
    struct Row {
        const char *scenario;
        std::map<std::string, std::string> environment;
        const char *code;
    };
    // In LanguageListFirst, "fr:sk:en" passes over fr, which is not built in, and stops at sk,
    // before LANG's de is looked at. An empty LC_ALL counts as not set. Under the locale C or
    // C.UTF-8 the LANGUAGE list is not used at all.
    const std::vector<Row> rows = {
        {"NothingSetIsCzech", {}, "cs"},
        {"LangAlone", {{"LANG", "uk_UA.UTF-8"}}, "uk"},
        {"LcAllBeforeLcMessagesBeforeLang", {{"LC_ALL", "de_AT@euro"}, {"LC_MESSAGES", "pl_PL"}, {"LANG", "sk"}}, "de"},
        {"LcMessagesBeforeLang", {{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "sk_SK"}}, "pl"},
        {"LanguageListFirst", {{"LANGUAGE", "fr:sk:en"}, {"LANG", "de_DE.UTF-8"}}, "sk"},
        {"LanguageIgnoredUnderC", {{"LANGUAGE", "en"}, {"LANG", "C"}}, "cs"},
        {"LanguageIgnoredUnderCUtf8", {{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}}, "cs"},
        {"UnknownLanguagesFallToTheLocale", {{"LANGUAGE", "fr:it"}, {"LANG", "en_GB.UTF-8"}}, "en"},
        {"UnknownLocaleIsCzech", {{"LANG", "fr_FR.UTF-8"}}, "cs"},
        {"EmptyLcAllSkipped", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
        {"CzechLocale", {{"LANG", "cs_CZ.UTF-8"}}, "cs"},
    };
    for (const Row &row : rows) {
        // Static so that the lambda can reach it without a capture; a lambda without captures can
        // become a plain function pointer. It must be set to the current row before each call, or
        // the lookup would read the row before.
        static const std::map<std::string, std::string> *environment;
        environment = &row.environment;
        const Language &language = LanguageFromEnvironment([](const char *name) -> const char * {
            // Gives null for a variable that is not set, as getenv does, and a pointer to an empty
            // text for one set to nothing; the EmptyLcAllSkipped row depends on that difference.
            // The pointer stays valid because the row outlives the call.
            const auto found = environment->find(name);
            return found == environment->end() ? nullptr : found->second.c_str();
        });
        EXPECT_STREQ(language.code, row.code) << row.scenario;
    }
}

TEST(Catalogue, CzechIsTheTextsThemselves)
{
    // A catalogue made without a file answers with the text it was asked for. With two forms to
    // choose from, TrN gives the first for 1 and the second for 5. The other tests use such a
    // catalogue wherever they want Czech.
    const Catalogue czech;
    EXPECT_STREQ(czech.Tr("Kreslení"), "Kreslení");
    EXPECT_STREQ(czech.TrC("barva křivky", "černá"), "černá");
    EXPECT_STREQ(czech.TrN("po %1$s kroku", "po %1$s krocích", 1), "po %1$s kroku");
    EXPECT_STREQ(czech.TrN("po %1$s kroku", "po %1$s krocích", 5), "po %1$s krocích");
    EXPECT_STREQ(czech.Tr(""), "");
}

TEST(Catalogue, LooksUpTextsContextsAndPlurals)
{
    const Catalogue &pseudo = Pseudo();
    EXPECT_EQ(std::string(pseudo.Tr("Kreslení")), kMark + "Kreslení");
    // The empty msgid is the header, never a text.
    EXPECT_STREQ(pseudo.Tr(""), "");
    // The same Czech word in two roles: the context tells them apart.
    EXPECT_EQ(std::string(pseudo.TrC("zavírá okno O programu", "Konec")), kMark + "Konec");
    EXPECT_EQ(std::string(pseudo.TrC("barva křivky", "černá")), kMark + "černá");
    // The context is part of the key: černá is in the catalogue under another context, and that
    // entry must not be used in its place.
    EXPECT_STREQ(pseudo.TrC("no such context", "černá"), "černá");
    // A text the catalogue lacks stays Czech.
    EXPECT_STREQ(pseudo.Tr("Žádný takový text"), "Žádný takový text");
    // A plural text is found by its msgid, so these must match the template byte for byte.
    // Rewording the sentence in the program means changing it here and making the template anew,
    // or the lookup falls back to Czech and the marks are gone.
    const char *one = "%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s; výpočet skončil po %6$s kroku.";
    const char *many = "%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s; výpočet skončil po %6$s krocích.";
    EXPECT_EQ(std::string(pseudo.TrN(one, many, 1)), kMark + one);
    EXPECT_EQ(std::string(pseudo.TrN(one, many, 2)), kMark + many);
    EXPECT_EQ(std::string(pseudo.TrN(one, many, 1000000)), kMark + many);
}

TEST(Catalogue, RejectsWhatIsNoCatalogue)
{
    const std::vector<unsigned char> garbage(64, 0x41);
    EXPECT_THROW(Catalogue(SourceLanguage(), garbage), std::invalid_argument);
    std::vector<unsigned char> cut = FileBytes(VRH_PSEUDO_CATALOGUE);
    // The beginning of the file is still intact after the cut, so this case fails only if the
    // catalogue checks its contents against the length it was given.
    cut.resize(cut.size() / 2);
    EXPECT_THROW(Catalogue(SourceLanguage(), cut), std::invalid_argument);
    // No bytes at all are accepted, unlike wrong bytes: the result is a catalogue of size 0. The
    // tests of the built-in catalogues use that size to pass over a language that has no
    // translation of its own.
    EXPECT_EQ(Catalogue(SourceLanguage(), {}).size(), 0u);
}

// The placeholders a text holds, as a set: "%1$s … %2$s" -> {1, 2}.
std::set<char> Placeholders(std::string_view text)
{
    std::set<char> found;
    // Written as i + 3 < size, the bound keeps text[i + 3] inside and cannot wrap around for texts
    // shorter than four bytes. One digit is read, so "%10$s" would not be found. Repeats collapse,
    // as the result is a set.
    for (std::size_t i = 0; i + 3 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '$' && text[i + 3] == 's')
            found.insert(text[i + 1]);
    return found;
}

// Every PO file of po/ built in: its Plural-Forms the language's own rule,
// every translation complete in its plural forms and with its msgid's
// placeholders.
TEST(BuiltInCatalogues, AgreeWithTheirLanguagesAndTheirMsgids)
{
    for (const Language &language : kLanguages) {
        const Catalogue catalogue = CatalogueFor(language);
        if (catalogue.size() == 0)
            continue;
        SCOPED_TRACE(language.code);
        // The header is the entry with the empty msgid, which sorts before all others and so sits
        // at index 0. The assertions end the test here because the reading of Plural-Forms below
        // depends on it.
        ASSERT_TRUE(catalogue.Original(0).empty()) << "no header";
        const std::string header(catalogue.Translation(0));
        const std::size_t at = header.find("Plural-Forms:");
        ASSERT_NE(at, std::string::npos);
        // 13 is the length of "Plural-Forms:". The rule runs from there to the end of its line;
        // with no line end after it, the length becomes huge and substr takes the rest of the
        // header.
        std::string forms = header.substr(at + 13, header.find('\n', at) - at - 13);
        // Spaces are taken out of both sides, so "n==1 ? 0 : 1" and "n==1?0:1" count as the same
        // rule. Any other difference in the writing fails, even where the two rules give the same
        // forms.
        auto squeeze = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        EXPECT_EQ(squeeze(forms), squeeze(language.pluralForms));
        // Looks at the very start of the language's own rule; whatever does not begin with
        // "nplurals=3" is taken to have two forms. A language with another number of forms needs
        // this line changed.
        const std::size_t nplurals = std::string(language.pluralForms).find("nplurals=3") == 0 ? 3 : 2;
        for (std::size_t i = 1; i < catalogue.size(); ++i) {
            const std::string_view original = catalogue.Original(i);
            const std::string_view translation = catalogue.Translation(i);
            // An entry with plurals keeps its singular and plural msgid in one text with a zero
            // byte between them, and its translated forms are joined the same way. Without a zero
            // byte, split is npos and id is the whole text.
            const std::size_t split = original.find('\0');
            const std::string_view id = original.substr(0, split);
            std::set<char> wanted = Placeholders(id);
            std::vector<std::string_view> translated;
            if (split == std::string_view::npos) {
                translated.push_back(translation);
            } else {
                // What either msgid holds may appear in a translated form, so the two sets are
                // joined before any form is checked.
                for (const char c : Placeholders(original.substr(split + 1)))
                    wanted.insert(c);
                std::size_t start = 0;
                // Cuts at each zero byte: "a\0b\0c" gives a and b in the loop, and c, which has no
                // zero byte after it, from the line below. An empty translation still gives one
                // empty piece, which the check for empty texts then reports.
                for (std::size_t end; (end = translation.find('\0', start)) != std::string_view::npos; start = end + 1)
                    translated.push_back(translation.substr(start, end - start));
                translated.push_back(translation.substr(start));
                EXPECT_EQ(translated.size(), nplurals) << id;
            }
            for (std::size_t form = 0; form < translated.size(); ++form) {
                const std::string_view text = translated[form];
                EXPECT_FALSE(text.empty()) << id;
                const std::set<char> have = Placeholders(text);
                std::size_t missing = 0;
                for (const char c : wanted)
                    missing += have.count(c) ? 0 : 1;
                // The form for one may say its count in words, as msgfmt
                // --check allows.
                const bool formOfOne = split != std::string_view::npos && form == language.plural(1);
                EXPECT_LE(missing, formOfOne ? 1u : 0u) << "placeholders missing: " << text;
                // The other direction: a number that the msgid does not have gets no value when
                // the text is filled in, so it would silently vanish from the sentence.
                for (const char c : have)
                    EXPECT_TRUE(wanted.count(c)) << "placeholder %" << c << "$s unknown in: " << text;
            }
        }
    }
}

using test::BoxPainter;

// Stands in for the window: it hands the form its two input texts and keeps what the form says, so
// that tests can read it back. Messages and announcements pile up in order, while the description
// is replaced each time and holds the latest one. Calls no test here looks at do nothing.
class FakeView : public FormView {
public:
    FakeView() : surface_(kPictureWidth, kPictureHeight, painter_) {}

    std::string FieldText(Field field) const override { return fields[field == Field::V0 ? 0 : 1]; }
    void ClearField(Field field) override { fields[field == Field::V0 ? 0 : 1].clear(); }
    void SetFieldReadOnly(Field, bool) override {}
    void EnterField(Field) override {}
    void ShowResult(Result, const std::string &) override {}
    void ShowMessage(const std::string &text) override { messages.push_back(text); }
    PlotSurface &Picture() override { return surface_; }
    void RefreshPicture() override {}
    void DescribePicture(const std::vector<std::string> &sentences) override { description = sentences; }
    void CurvesChanged(const std::vector<CurveAccount> &) override {}
    void Announce(const std::string &text) override { announced.push_back(text); }
    int OuterWidth() const override { return kMainWindowLayout.outerWidth; }
    int OuterHeight() const override { return kMainWindowLayout.outerHeight; }

    // A copy, so that it can be compared after the form has drawn again on the same surface. Empty
    // while the surface has no picture.
    std::vector<Rgb> Pixels()
    {
        const Raster *raster = surface_.picture();
        return raster ? std::vector<Rgb>(raster->pixels(), raster->pixels() + raster->width() * raster->height())
                      : std::vector<Rgb>();
    }

    // V0 and k, in the order FieldText uses. A test that sets nothing draws the throw that lands
    // at 1.63 s.
    std::string fields[2] = {"10", "0.008"};
    std::vector<std::string> messages;
    std::vector<std::string> description;
    std::vector<std::string> announced;

private:
    // Must stay declared before surface_: members are built in the order of declaration, and
    // surface_ is given this painter.
    BoxPainter painter_;
    PlotSurface surface_;
};

// Every text of the layout tables goes through the catalogue.
TEST(ThroughTheCatalogue, EveryTextOfTheWindows)
{
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
        EXPECT_TRUE(Marked(CaptionOf(*window, Pseudo()))) << window->name;
        EXPECT_EQ(CaptionOf(*window, Catalogue()), window->caption);
        for (const ControlLayout &row : window->controls) {
            // An empty text has nothing to translate, and the text of an entry field is not held
            // to the mark. The same holds below for an accessible name that is empty.
            if (*row.text && row.kind != ControlKind::Entry) {
                EXPECT_TRUE(Marked(TextOf(row, Pseudo()))) << row.name;
                EXPECT_EQ(TextOf(row, Catalogue()), row.text) << row.name;
            }
            if (*row.accessibleName) {
                EXPECT_TRUE(Marked(AccessibleNameOf(row, Pseudo()))) << row.name;
            }
        }
    }
}

TEST(ThroughTheCatalogue, EveryConstantOfTheForm)
{
    // The list is kept by hand: a new constant of the form is not checked until it is added here.
    // A missing mark means that the template does not have the text.
    for (const char *text : {kAboutText, kBadV0Message, kBadKMessage, kQuitTitle, kQuitQuestion, kYesButton,
                             kNoButton, kOkButton, kPictureAccessibleName, kSaveDataItem, kSavePictureItem,
                             kCopyPictureItem, kCopyDataItem, kCopyLinkItem, kSaveDataCaption, kSavePictureCaption,
                             kDataFileType, kPictureFileType, kNotSavedMessage, kErasedAnnouncement, kEndedText,
                             kRestartButton, kMessageTitle, kMenuBarName, kLanguageMenu})
        EXPECT_TRUE(Marked(Pseudo().Tr(text))) << text;
}

TEST(ThroughTheCatalogue, ErrorBoxTexts)
{
    struct Row {
        ArithmeticErrorKind kind;
        const char *czech;
    };
    // These msgids are in English even in the Czech program, so the text without a catalogue is
    // the English one.
    for (const Row &row : {Row{ArithmeticErrorKind::InvalidOperation, "Invalid floating point operation."},
                           Row{ArithmeticErrorKind::DivisionByZero, "Floating point division by zero."},
                           Row{ArithmeticErrorKind::Overflow, "Floating point overflow."}}) {
        const std::exception_ptr error = std::make_exception_ptr(ArithmeticError(row.kind));
        EXPECT_EQ(ErrorBoxText(error), row.czech);
        EXPECT_EQ(ErrorBoxText(error, Pseudo()), kMark + row.czech);
    }
    // An int is none of the program's errors, so it gets the general text, which has to be
    // translated too.
    EXPECT_EQ(ErrorBoxText(std::make_exception_ptr(42), Pseudo()), kMark + "Unknown error.");
}

// The picture's description and the announcement for the reference inputs,
// each sentence the catalogue's whole, its numbers with a decimal point.
TEST(ThroughTheCatalogue, DescriptionsAndAnnouncements)
{
    struct Row {
        const char *scenario;
        const char *v0;
        const char *k;
        const char *sentence;
    };
    // The first mark belongs to the whole sentence, the second to the curve's name filled into it,
    // the third to the colour filled into the name. The numbers carry none and must read the same
    // in any language.
    const Row rows[] = {
        {"Landed", "10", "0.008",
         "⟦⟦Křivka 1, ⟦černá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s; dopad v čase 1.63 s."},
        {"NoResistance", "10", "0",
         "⟦⟦Křivka 1, ⟦černá: v0 = 10, k = 0; nejvyšší bod 4.98 m v čase 1.00 s; dopad v čase 2.00 s."},
        {"LeavesOnTheRightAboveTheTop", "2", "-0.25",
         "⟦⟦Křivka 1, ⟦černá: v0 = 2, k = -0.25; nejvyšší bod 1.00 m v čase 0.50 s (nad horním okrajem obrázku); "
         "v čase 0.50 s opouští obrázek pravým okrajem."},
        {"ErrorBeforeTheFirstPoint", "0", "0.008",
         "⟦⟦Křivka 1, ⟦černá: v0 = 0, k = 0.008; kreslení skončilo chybou dřív, než vznikl první bod: "
         "⟦Invalid floating point operation."},
    };
    for (const Row &row : rows) {
        FakeView view;
        ThrowForm form;
        form.SetLanguage(view, Pseudo());
        view.fields[0] = row.v0;
        view.fields[1] = row.k;
        // Drawing with v0 = 0 throws out of Draw. The description must be in place by then, since
        // it is read after the catch.
        try {
            form.Draw(view);
        } catch (const ArithmeticError &) {
        }
        ASSERT_EQ(view.description.size(), 1u) << row.scenario;
        EXPECT_EQ(view.description[0], row.sentence) << row.scenario;
    }
    FakeView view;
    ThrowForm form;
    form.SetLanguage(view, Pseudo());
    // Nothing has been drawn yet, so this sentence comes from SetLanguage itself, which describes
    // the picture anew.
    EXPECT_EQ(view.description, std::vector<std::string>{kMark + "Obrázek je prázdný."});
    // Drawn twice alike, the second in the next colour.
    form.Draw(view);
    form.Draw(view);
    // Two curves with the same input share one sentence, "1–2" and "2×", with the colour of the
    // later one.
    EXPECT_EQ(view.description,
              std::vector<std::string>{"⟦⟦Křivka 1–2, ⟦červená, nakreslena 2×: v0 = 10, k = 0.008; nejvyšší bod 3.64 m "
                                       "v čase 0.81 s; dopad v čase 1.63 s."});
    // t_v and h_max follow from v0 alone, as ComputeThrow takes no k. That is why 1.02 s and 5.10
    // m stand beside the drawn curve's 0.81 s and 3.64 m.
    EXPECT_EQ(view.announced.back(), "⟦⟦t_v = 1.02 s, ⟦h_max = 5.10 m. " + view.description[0]);
    view.fields[1] = "x";
    form.Draw(view);
    EXPECT_EQ(view.messages.back(), kMark + kBadKMessage);
    form.Erase(view);
    EXPECT_EQ(view.announced.back(), kMark + kErasedAnnouncement);
}

TEST(ThroughTheCatalogue, ProbeReadoutAndSavedData)
{
    const std::vector<CurveAccount> curves = {
        {0, "10", "0.008", SummarizeCurve(*ReadReal("10"), *ReadReal("0.008"), ComputeThrow(*ReadReal("10")), GeometryForControl(kPictureWidth, kPictureHeight),
                                          kPictureWidth),
         {}}};
    Probe probe;
    probe.SetCurves(curves, kPictureWidth, kPictureHeight);
    probe.Step(Probe::Move::Top);
    // The top is a computed point of the curve and not the exact summit, so the speed there is
    // 0.04 and not 0.
    EXPECT_EQ(probe.Readout(), "Křivka 1, černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s");
    EXPECT_EQ(probe.Readout(Pseudo()), "⟦⟦Křivka 1, ⟦černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s");
    const std::string csv = CurvesCsv(curves, kPictureWidth, kPictureHeight, Pseudo());
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "\"⟦⟦Křivka 1, ⟦černá: v0 = 10, k = 0.008\"");
    // The numbers below the header are vrh-data's in every language.
    const std::string czech = CurvesCsv(curves, kPictureWidth, kPictureHeight);
    // Compares from the first line end on, leaving out the header line, which is the one that
    // changes with the language.
    EXPECT_EQ(csv.substr(csv.find('\n')), czech.substr(czech.find('\n')));
}

// The flight's readout and announcements in the language asked for, the
// error's text of a flight that ends at one too (the curve's steps were
// made in Czech).
TEST(ThroughTheCatalogue, FlightReadoutAndAnnouncements)
{
    // Both entries start with 0 and both are called černá, yet the second is "Křivka 2" below: the
    // number comes from the place in the list. The summaries stay empty, as the steps are worked
    // out from the input texts.
    const std::vector<CurveAccount> curves = {{0, "0", "0.008", {}, {}}, {0, "10", "0.008", {}, {}}};
    const std::vector<CurveSteps> steps = StepsOfCurves(curves, kPictureWidth, kPictureHeight);
    FlightPlayer player;
    ASSERT_TRUE(player.Play(steps[0], kPictureWidth, kPictureHeight, 0));
    // With v0 = 0 the error comes before the first point, so the flight is over at its first tick,
    // at 0.00 s.
    EXPECT_EQ(player.Tick(0), FlightPlayer::Event::Ended);
    EXPECT_EQ(player.EndAnnouncement(), "Let skončil chybou v čase 0.00 s: Invalid floating point operation.");
    EXPECT_EQ(player.EndAnnouncement(Pseudo()),
              "⟦Let skončil chybou v čase 0.00 s: ⟦Invalid floating point operation.");
    // The test language keeps the original words behind its mark, so it cannot show that they were
    // replaced. A real translation can: its own text must be there and "Invalid" must be gone.
    const Catalogue ukrainian = CatalogueFor(*LanguageFor("uk"));
    const std::string end = player.EndAnnouncement(ukrainian);
    EXPECT_NE(end.find(ukrainian.Tr("Invalid floating point operation.")), std::string::npos) << end;
    EXPECT_EQ(end.find("Invalid"), std::string::npos) << end;

    player.SetSlowMotion(true, 0);
    ASSERT_TRUE(player.Play(steps[1], kPictureWidth, kPictureHeight, 0));
    EXPECT_EQ(player.StartAnnouncement(Pseudo()), "⟦Přehrávání letu: ⟦Křivka 2, ⟦černá, ⟦zpomaleno 4×.");
    const std::string readout = player.Readout(Pseudo());
    EXPECT_TRUE(Marked(readout)) << readout;
    EXPECT_NE(readout.find("; ⟦zpomaleno 4×"), std::string::npos) << readout;
}

// "Jazyk": the curves stay as they were drawn, the counter too; back in
// Czech the picture is the very one it was.
TEST(ThroughTheCatalogue, AnotherLanguageKeepsTheCurves)
{
    FakeView view;
    ThrowForm form;
    form.Draw(view);
    form.NewInput(view);
    // A different k keeps the curves apart. Two alike would be told in one sentence, and the test
    // expects two descriptions.
    view.fields[1] = "0";
    form.Draw(view);
    const std::vector<Rgb> czechPixels = view.Pixels();
    const std::vector<std::string> czechDescription = view.description;
    form.SetLanguage(view, Pseudo());
    EXPECT_EQ(form.curvesShown().size(), 2u);
    // The number the next curve will get: two are drawn, so 3. A change of language that drew the
    // curves again as new ones would move it on.
    EXPECT_EQ(form.curveIndex(), 3);
    ASSERT_EQ(view.description.size(), 2u);
    EXPECT_TRUE(Marked(view.description[1]));
    form.SetLanguage(view, Catalogue());
    EXPECT_EQ(view.Pixels(), czechPixels);
    EXPECT_EQ(view.description, czechDescription);
}

// Each built-in language tells the reference curves and the probe's top
// in its own words, with the very numbers and their decimal points.
TEST(BuiltInCatalogues, ReferenceDescriptionsAndReadoutsInEachLanguage)
{
    struct Row {
        const char *scenario;
        const char *v0;
        const char *k;
        std::vector<std::string> numbers;
    };
    const Row rows[] = {
        {"Landed", "10", "0.008", {"0.008", "3.64", "0.81", "1.63"}},
        {"NoResistance", "10", "0", {"4.98", "1.00", "2.00"}},
        {"LeavesOnTheRight", "2", "-0.25", {"-0.25", "1.00", "0.50"}},
        {"ErrorBeforeTheFirstPoint", "0", "0.008", {"0.008"}},
    };
    for (const Language &language : kLanguages) {
        const Catalogue texts = CatalogueFor(language);
        if (texts.size() == 0)
            continue;
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(language.code) + " " + row.scenario);
            std::string sentences[2];
            // Each input is drawn twice with a fresh view and form: sentences[0] in the language
            // under test, sentences[1] in Czech, where SetLanguage is not called.
            for (int czech = 0; czech < 2; ++czech) {
                FakeView view;
                ThrowForm form;
                if (!czech)
                    form.SetLanguage(view, CatalogueFor(language));
                view.fields[0] = row.v0;
                view.fields[1] = row.k;
                try {
                    form.Draw(view);
                } catch (const ArithmeticError &) {
                }
                ASSERT_EQ(view.description.size(), 1u);
                sentences[czech] = view.description[0];
            }
            EXPECT_NE(sentences[0], sentences[1]);
            for (const std::string &number : row.numbers)
                EXPECT_NE(sentences[0].find(number), std::string::npos) << number << " in " << sentences[0];
            // No number with a decimal comma.
            for (std::size_t i = 1; i + 1 < sentences[0].size(); ++i)
                EXPECT_FALSE(sentences[0][i] == ',' && std::isdigit(static_cast<unsigned char>(sentences[0][i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(sentences[0][i + 1])))
                    << sentences[0];
        }
        const std::vector<CurveAccount> curves = {
            {0, "10", "0.008",
             SummarizeCurve(*ReadReal("10"), *ReadReal("0.008"), ComputeThrow(*ReadReal("10")), GeometryForControl(kPictureWidth, kPictureHeight),
                            kPictureWidth),
             {}}};
        Probe probe;
        probe.SetCurves(curves, kPictureWidth, kPictureHeight);
        probe.Step(Probe::Move::Top);
        const std::string readout = probe.Readout(texts);
        // Differing from the Czech readout shows that it was translated; the numbers looked for
        // below are the Czech ones, so they must have come through unchanged.
        EXPECT_NE(readout, probe.Readout()) << language.code;
        for (const char *number : {"0.81", "3.64", "0.04"})
            EXPECT_NE(readout.find(number), std::string::npos) << language.code << ": " << readout;
    }
}

TEST(ThroughTheCatalogue, VrhDataHelpAndMessages)
{
    struct Row {
        const char *scenario;
        std::vector<std::string> args;
        int status;
    };
    const Row rows[] = {
        {"Help", {"--help"}, kDataDone},
        {"NoValues", {}, kDataBadArguments},
        {"UnknownOption", {"--x", "1", "2"}, kDataBadArguments},
        {"TooMany", {"1", "2", "3"}, kDataBadArguments},
        {"BadV0", {"x", "0"}, kDataBadArguments},
        {"BadK", {"1", "x"}, kDataBadArguments},
        {"BadSize", {"--size", "1x1", "1", "0"}, kDataBadArguments},
        {"MissingSize", {"--size"}, kDataBadArguments},
        {"ArithmeticError", {"0", "0.008"}, kDataArithmeticError},
    };
    for (const Row &row : rows) {
        std::ostringstream out, err, czechOut, czechErr;
        EXPECT_EQ(RunDataCommand(row.args, out, err, Pseudo()), row.status) << row.scenario;
        // Without a catalogue the command speaks Czech. This run is the standard for the rows
        // written before an arithmetic error.
        RunDataCommand(row.args, czechOut, czechErr);
        // The help goes to the output, while complaints about arguments and arithmetic errors go
        // to the error stream, away from the CSV.
        const std::string said = row.status == kDataDone ? out.str() : err.str();
        if (row.status == kDataBadArguments) {
            // "vrh-data: ⟦…" and the help's line.
            EXPECT_EQ(said.rfind("vrh-data: ⟦", 0), 0u) << row.scenario << ": " << said;
            EXPECT_NE(said.find("\n⟦Nápověda / help"), std::string::npos) << row.scenario;
        } else if (row.status == kDataArithmeticError) {
            EXPECT_EQ(said, "⟦Invalid floating point operation.\n");
            // The rows before the error are the same in every language.
            EXPECT_EQ(out.str(), czechOut.str());
        } else {
            EXPECT_TRUE(Marked(said)) << row.scenario;
        }
    }
    // The CSV is the same bytes in every language.
    std::ostringstream out, err, czechOut, czechErr;
    RunDataCommand({"10", "0.008"}, out, err, Pseudo());
    RunDataCommand({"10", "0.008"}, czechOut, czechErr);
    EXPECT_EQ(out.str(), czechOut.str());
}

} // namespace
} // namespace vrh
