// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// libFuzzer target: arbitrary pairs of texts (v0, a newline, k) through
// reading, results, formatting, stepping and ticks, as one drawing uses them.
// Where the build has both arithmetic paths (x86), the same texts also go
// through vrh-data on the x87 and on the portable arithmetic, which must
// print the same bytes. Any crash, hang, sanitizer report, broken promise or
// difference between the paths below is a finding.
//
// Input: v0 text, "\n", k text, and optionally "\n" and one byte that picks
// the picture's size for vrh-data (without it, the default picture).
#include "numbers/arithmetic.h"
#include "throw/format.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "throw/trajectory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#if VRH_FUZZ_BOTH_PATHS
#include "throw/throw_constants.h"

#include <ostream>
#include <streambuf>
#include <vector>

// The two builds of cli/data_command.cpp, one per arithmetic path. The
// build's own path is the model's inline namespace, and is declared so here.
namespace vrh {
#if VRH_SOFT_ARITHMETIC
namespace x87_path {
#else
inline namespace x87_path {
#endif
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
}
#if VRH_SOFT_ARITHMETIC
inline namespace soft_path {
#else
namespace soft_path {
#endif
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
}
} // namespace vrh
#endif

using namespace vrh;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-?digits.dd" or the ten characters "[ -]d.dE[+-]dddd".
bool LooksLikeAResult(const std::string &text)
{
    if (text.size() == 10 && (text[0] == ' ' || text[0] == '-') && IsDigit(text[1]) && text[2] == '.' &&
        IsDigit(text[3]) && text[4] == 'E' && (text[5] == '+' || text[5] == '-'))
        return IsDigit(text[6]) && IsDigit(text[7]) && IsDigit(text[8]) && IsDigit(text[9]);
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == i || point + 3 != text.size())
        return false;
    for (; i < text.size(); ++i)
        if (i != point && !IsDigit(text[i]))
            return false;
    return true;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void OneDrawing(Real v0, Real k, PlotGeometry geometry)
{
    try {
        const ThrowResults r = ComputeThrow(v0);
        Require(LooksLikeAResult(FormatResult(r.t_v)));
        Require(LooksLikeAResult(FormatResult(r.h_max)));
        std::int64_t steps = 0;
        const std::int32_t pictureWidth = geometry.W + 100; // the control that gave this geometry
        TraceCurve(v0, k, r, geometry, [&](const CurveStep &s) {
            ++steps;
            Require(s.point.x == kTimeOriginColumn + s.step);
            return CurveCanStillBeSeen(s.point.x, pictureWidth);
        });
        Require(steps <= pictureWidth);
        const std::vector<TimeTick> ticks = TimeTicks(r, geometry);
        Require(ticks.size() <= static_cast<std::size_t>(std::abs(FlightColumns(geometry))) + 1);
    } catch (const ArithmeticError &) {
        // One of the program's error boxes: a normal outcome.
    }
}

#if VRH_FUZZ_BOTH_PATHS

// Where a run has written this much, it is stopped and what it wrote so far is
// compared. Every number is printed exactly, and one far beyond 10^+-300
// has thousands of digits to work out (milliseconds, more under the
// sanitizers), so a run whose speed is that large or small gets only the
// first block and a few rows; the rows of any other run stay far below the
// larger cap.
constexpr std::size_t kOrdinaryCap = 1 << 20;
constexpr std::size_t kFarMagnitudeCap = 1024;
constexpr int kFarMagnitudeExponent = 1000; // of two: about 10^301

struct CapReached {};

// Collects the bytes written and throws CapReached once the cap is full; the
// stream is set to pass that on, out of the run.
class CappedText : public std::streambuf {
public:
    explicit CappedText(std::size_t cap) : cap_(cap) {}
    const std::string &text() const { return text_; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }
    std::streamsize xsputn(const char *s, std::streamsize n) override
    {
        const std::size_t room = cap_ - text_.size();
        if (static_cast<std::size_t>(n) > room) {
            text_.append(s, room);
            throw CapReached{};
        }
        text_.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    std::size_t cap_;
    std::string text_;
};

struct Outcome {
    int status; // -1: stopped at the cap
    std::string out;
    std::string err;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

template <class Entry>
Outcome Run(Entry entry, const std::vector<std::string> &args, std::size_t cap)
{
    CappedText outText(cap), errText(cap);
    std::ostream out(&outText), err(&errText);
    out.exceptions(std::ios::badbit);
    err.exceptions(std::ios::badbit);
    int status;
    try {
        status = entry(args, out, err);
    } catch (const CapReached &) {
        status = -1;
    }
    return {status, outText.text(), errText.text()};
}

void Show(const char *path, const Outcome &o)
{
    std::fprintf(stderr, "--- %s: exit %d\n%s--- %s stderr:\n%s", path, o.status, o.out.c_str(), path, o.err.c_str());
}

// vrh-data on both paths; a difference is reported with both outputs.
void BothPathsAgree(std::string_view v0Text, std::string_view kText, int sizeByte, const std::optional<Real> &v0)
{
    // From the smallest picture the command takes to a large one.
    const char *sizes[] = {"585x441", "141x41", "142x42", "300x200", "1000x800", "150x300", "640x480", "200x41"};
    std::vector<std::string> args{std::string(v0Text), std::string(kText)};
    if (sizeByte >= 0) {
        args.push_back("--size");
        args.push_back(sizes[sizeByte % (sizeof sizes / sizeof *sizes)]);
    }
    const bool far = v0 && !detail::Equal(*v0, constants::kZero) &&
                     std::abs(detail::ILogb(*v0)) > kFarMagnitudeExponent;
    const std::size_t cap = far ? kFarMagnitudeCap : kOrdinaryCap;
    const Outcome x87 = Run(vrh::x87_path::RunDataCommand, args, cap);
    const Outcome soft = Run(vrh::soft_path::RunDataCommand, args, cap);
    if (x87 == soft)
        return;
    std::fprintf(stderr, "vrh-data differs between the arithmetic paths for the arguments");
    for (const std::string &a : args)
        std::fprintf(stderr, " \"%s\"", a.c_str());
    std::fprintf(stderr, "\n");
    Show("x87", x87);
    Show("soft", soft);
    std::abort();
}

#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view all(reinterpret_cast<const char *>(data), size);
    const std::size_t split = all.find('\n');
    const std::string_view v0Text = all.substr(0, split);
    std::string_view kText = split == std::string_view::npos ? std::string_view() : all.substr(split + 1);
    int sizeByte = -1;
    if (const std::size_t second = kText.find('\n'); second != std::string_view::npos) {
        if (second + 1 < kText.size())
            sizeByte = static_cast<unsigned char>(kText[second + 1]);
        kText = kText.substr(0, second);
    }

    const std::optional<Real> v0 = ReadReal(v0Text);
    const std::optional<Real> k = ReadReal(kText);

#if VRH_FUZZ_BOTH_PATHS
    BothPathsAgree(v0Text, kText, sizeByte, v0);
#else
    (void)sizeByte;
#endif

    if (v0)
        Require(detail::IsFinite(*v0));
    if (k)
        Require(detail::IsFinite(*k));
    if (!v0 || !k)
        return 0;
    OneDrawing(*v0, *k, {485, 421}); // the main window's picture
    OneDrawing(*v0, *k, {60, 30});   // a tiny one
    return 0;
}
