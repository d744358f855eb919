// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// vrh-data: argument parsing, messages and exit statuses; the blocks
// themselves are the throw model's (throw/curve_data.h), the same bytes on every
// processor and with either arithmetic path.
#include "cli/data_command.h"

#include "i18n/fill_in.h"
#include "numbers/arithmetic.h"
#include "throw/curve_data.h"
#include "throw/error_text.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/trajectory.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

VRH_PATH_BEGIN
namespace {

// The picture sizes that --size takes: at least one column of flight
// (width - 100 - 40 >= 1), and nothing absurdly large.
constexpr int kMinWidth = 141;
constexpr int kMaxWidth = 100000;
constexpr int kMinHeight = 41;
constexpr int kMaxHeight = 100000;

// How much of a bad argument a message shows.
constexpr int kQuotedCharacters = 40;

// The code point of the UTF-8 sequence at text[i] and its length, or length
// 0 for a broken, overlong or out-of-range sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t i, std::size_t &length)
{
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    length = 0;
    std::size_t n;
    char32_t c;
    char32_t least;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        n = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size())
        return 0;
    for (std::size_t j = 1; j < n; ++j) {
        const unsigned char next = static_cast<unsigned char>(text[i + j]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    length = n;
    return c;
}

// An argument as a message shows it: in quotes, cut after 40 characters
// (marked "…"), with control characters and broken UTF-8 shown as "?", so
// that whatever was typed can neither flood the terminal nor steer it.
std::string Quoted(std::string_view text)
{
    std::string shown = "\"";
    std::size_t i = 0;
    for (int count = 0; i < text.size(); ++count) {
        if (count == kQuotedCharacters) {
            shown += "…";
            break;
        }
        std::size_t length;
        const char32_t c = DecodeUtf8(text, i, length);
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        if (length == 0 || control) {
            shown += '?';
            i += length == 0 ? 1 : length;
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
    }
    shown += '"';
    return shown;
}

// A whole number of 1 .. 6 digits within [least, most]; no sign, no spaces.
bool ParseDimension(std::string_view text, int least, int most, int &value)
{
    if (text.empty() || text.size() > 6)
        return false;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n < least || n > most)
        return false;
    value = n;
    return true;
}

// WIDTHxHEIGHT (or X), e.g. 585x441.
bool ParseSize(std::string_view text, int &width, int &height)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    int w, h;
    if (!ParseDimension(text.substr(0, x), kMinWidth, kMaxWidth, w) ||
        !ParseDimension(text.substr(x + 1), kMinHeight, kMaxHeight, h))
        return false;
    width = w;
    height = h;
    return true;
}

// vrh-data's Czech messages carry their English beside them (a teacher's
// terminal may have no Czech); in another language a message is that
// language's alone.
int BadArguments(std::ostream &err, const std::string &what, const Catalogue &texts)
{
    // Translators: vrh-data's line after a message about bad arguments; the
    // Czech one is Czech and English, yours is in your language alone.
    err << "vrh-data: " << what << "\n" << texts.Tr("Nápověda / help: vrh-data --help") << "\n";
    return kDataBadArguments;
}

int BadSize(std::ostream &err, const std::string &given, const Catalogue &texts)
{
    const std::string w = std::to_string(kMinWidth), wMax = std::to_string(kMaxWidth);
    const std::string h = std::to_string(kMinHeight), hMax = std::to_string(kMaxHeight);
    // Translators: vrh-data's message for a bad --size: %1$s what was given,
    // %2$s to %3$s the widths it takes, %4$s to %5$s the heights; keep
    // WIDTHxHEIGHT's "x". The Czech message is Czech and English, yours in
    // your language alone.
    return BadArguments(err,
                        FillIn(texts.Tr("--size %1$s: chce ŠÍŘKAxVÝŠKA, šířka %2$s až %3$s, výška %4$s až %5$s, "
                                        "např. 585x441 / wants WIDTHxHEIGHT, width %2$s to %3$s, height %4$s to "
                                        "%5$s, e.g. 585x441"),
                               {given, w, wMax, h, hMax}),
                        texts);
}

// The help text names the step limit of --all.
static_assert(kMaxCurveSteps == 1'000'000);

} // namespace

const char *DataCommandHelp(const Catalogue &texts)
{
    // Translators: vrh-data --help, in Czech followed by English. Give the
    // help in your language alone, keeping the options, the CSV columns and
    // the formulas as they are, lines under 80 characters and numbers with
    // a decimal point.
    return texts.Tr(R"(vrh-data [--size ŠÍŘKAxVÝŠKA] [--all] [--] V0 K

Vypíše jako CSV čísla jednoho grafu vrhu svisle vzhůru: rychlost v0 v m/s,
koeficient odporu prostředí k (0 = bez odporu). Čísla se zadávají jako
v programu, s desetinnou tečkou (např. 0.008); vypisují se s 21 platnými
číslicemi, přesně zaokrouhlenými, na každém počítači stejně.

  První blok:  t_v,h_max,t_top,h_top
               t_v a h_max jako v červených popiscích (bez odporu, g = 9.81),
               t_top a h_top: přesný vrchol pohybu, který se v grafu krokuje
               (zrychlení -10·(1 + k·v²) při stoupání):
               t = atan(v0·√k)/(10·√k), h = ln(1 + k·v0²)/(20·k);
               pro k = 0 v0/10 a v0²/20; prázdné, když těleso nikdy neobrátí.
  Prázdný řádek, pak druhý blok:
               step,t,v,h,x,y
               jeden řádek na krok: čas v s, rychlost v m/s, výška v m
               a bod grafu v pixelech, přesně jak je kreslí program.
  --size       velikost obrázku v pixelech, šířka 141 až 100000,
               výška 41 až 100000 (výchozí 585x441)
  --all        krokovat až do dopadu, nejvýše 1000000 kroků (jinak jen
               dokud je křivka v obrázku)
  --           konec voleb: vše za ním jsou hodnoty
  --help, -h   tato nápověda

Kód ukončení:
  0  hotovo
  1  chyba výpočtu: vypíše se textem programu (např. "Invalid floating point
     operation."), řádky před ní zůstanou
  2  chybné argumenty
  3  s --all těleso nedopadlo ani po 1000000 krocích (ty jsou vypsány)

Prints the numbers of one graph of a vertical upward throw as CSV: the speed
v0 in m/s and the resistance coefficient k (0 = no resistance), given as in
the program, with a decimal point; the numbers are printed with 21 significant
digits, exactly rounded, the same on every computer.

  First block:  t_v,h_max,t_top,h_top
                t_v and h_max as the red labels show them (no resistance,
                g = 9.81); t_top and h_top: the exact top of the motion that
                the graph steps (acceleration -10·(1 + k·v²) on the way up);
                for k = 0 v0/10 and v0²/20; empty when the body never turns.
  An empty line, then the second block:
                step,t,v,h,x,y
                one row per step: time in s, speed in m/s, height in m and
                the graph's point in pixels, exactly as the program draws it.
  --size        the picture's size in pixels, width 141 to 100000, height
                41 to 100000 (default 585x441)
  --all         step until the body lands, at most 1000000 steps (else while
                the curve is in the picture)
  --            end of the options: everything after it is a value
  --help, -h    this help

Exit status:
  0  done
  1  an arithmetic error: its text is printed (e.g. "Invalid floating point
     operation."), the rows before it stay
  2  bad arguments
  3  with --all the body had not landed after 1000000 steps (which are
     printed)
)");
}

int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                   const Catalogue &texts)
{
    std::vector<std::string> values;
    int width = kPictureWidth, height = kPictureHeight;
    bool all = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // Only "--" starts an option, so a negative value needs no "--".
        if (optionsEnded || (a.rfind("--", 0) != 0 && a != "-h")) {
            values.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            out << DataCommandHelp(texts);
            return kDataDone;
        } else if (a == "--all") {
            all = true;
        } else if (a == "--size") {
            if (i + 1 == args.size())
                // Translators: vrh-data: in place of --size's missing value.
                return BadSize(err, texts.Tr("(chybí / missing)"), texts);
            if (!ParseSize(args[i + 1], width, height))
                return BadSize(err, Quoted(args[i + 1]), texts);
            ++i;
        } else {
            // Translators: vrh-data's messages for bad arguments; %1$s is the
            // argument in quotes. Each Czech message is Czech and English,
            // yours in your language alone.
            return BadArguments(err, FillIn(texts.Tr("neznámá volba / unknown option %1$s"), {Quoted(a)}), texts);
        }
    }
    if (values.size() < 2)
        return BadArguments(err, texts.Tr("zadejte v0 a k / give v0 and k"), texts);
    if (values.size() > 2)
        return BadArguments(
            err, FillIn(texts.Tr("příliš mnoho argumentů, navíc %1$s / too many arguments, extra %1$s"), {Quoted(values[2])}),
            texts);
    const std::optional<Real> v0 = ReadReal(values[0]);
    if (!v0)
        return BadArguments(err, FillIn(texts.Tr("Chybně zadaný údaj v0 / invalid v0: %1$s"), {Quoted(values[0])}),
                            texts);
    const std::optional<Real> k = ReadReal(values[1]);
    if (!k)
        return BadArguments(err, FillIn(texts.Tr("Chybně zadaný údaj k / invalid k: %1$s"), {Quoted(values[1])}),
                            texts);

    TraceEnd end;
    try {
        end = WriteCurveData(out, *v0, *k, width, height, all);
    } catch (const ArithmeticError &e) {
        out.flush();
        err << texts.Tr(ArithmeticErrorMessage(e.kind())) << '\n';
        return kDataArithmeticError;
    }
    if (end == TraceEnd::StepLimit) {
        out.flush();
        // Translators: vrh-data after --all's limit of steps (%1$s, 1000000);
        // the Czech message is Czech and English, yours in your language alone.
        err << "vrh-data: "
            << FillIn(texts.TrN("těleso nedopadlo ani po %1$s kroku, výpis je neúplný / the body had not landed "
                                "after %1$s step, the rows are incomplete",
                                "těleso nedopadlo ani po %1$s krocích, výpis je neúplný / the body had not landed "
                                "after %1$s steps, the rows are incomplete",
                                kMaxCurveSteps),
                      {std::to_string(kMaxCurveSteps)})
            << '\n';
        return kDataStepLimit;
    }
    return kDataDone;
}

int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    return RunDataCommand(args, out, err, Catalogue());
}

VRH_PATH_END
