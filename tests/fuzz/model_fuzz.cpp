// libFuzzer target: arbitrary pairs of texts (v0, a newline, k) through
// reading, results, formatting, stepping and ticks, as one drawing uses them.
// Any crash, hang, sanitizer report or broken promise below is a finding.
#include "model/format.h"
#include "model/reading.h"
#include "model/throw.h"
#include "model/trajectory.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
        const std::int32_t rightEdge = geometry.W + 100;
        TraceCurve(v0, k, r, geometry, [&](const CurveStep &s) {
            ++steps;
            Require(s.point.x == 40 + s.step);
            return s.point.x <= rightEdge + 2;
        });
        Require(steps <= rightEdge);
        const std::vector<TimeTick> ticks = TimeTicks(r, geometry);
        Require(ticks.size() <= static_cast<std::size_t>(std::abs(geometry.W - 40)) + 1);
    } catch (const ArithmeticError &) {
        // One of the program's error boxes: a normal outcome.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view all(reinterpret_cast<const char *>(data), size);
    const std::size_t split = all.find('\n');
    const std::string_view v0Text = all.substr(0, split);
    const std::string_view kText = split == std::string_view::npos ? std::string_view() : all.substr(split + 1);
    const std::optional<Real> v0 = ReadReal(v0Text);
    const std::optional<Real> k = ReadReal(kText);
    if (v0)
        Require(std::isfinite(*v0));
    if (!v0 || !k)
        return 0;
    OneDrawing(*v0, *k, {485, 421}); // the main window's picture
    OneDrawing(*v0, *k, {60, 30});   // a tiny one
    return 0;
}
