// vrh-data: argument parsing, the closed-form block and the step rows.
#include "cli/data_command.h"

#include "model/format.h"
#include "model/reading.h"
#include "model/throw.h"
#include "model/trajectory.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>

namespace vrh {
namespace {

// 21 significant digits: enough to tell every extended value apart. The C
// locale's "." is the decimal point whatever the user's locale.
std::string Number(Real x)
{
    if (!std::isfinite(x))
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", x);
    return text;
}

struct Top {
    Real t;
    Real h;
};

// The top of the stepped motion's own law, v' = -10 (1 + k v^2) on the way
// up, in closed form; nothing when the body never turns (k v0^2 <= -1).
std::optional<Top> ExactTop(Real v0, Real k)
{
    if (k == 0)
        return Top{v0 / 10, v0 * v0 / 20};
    const Real kv2 = k * v0 * v0;
    if (kv2 <= -1)
        return std::nullopt;
    const Real root = std::sqrt(std::fabs(k));
    const Real t = k > 0 ? std::atan(v0 * root) / (10 * root) : std::atanh(v0 * root) / (10 * root);
    return Top{t, std::log1p(kv2) / (20 * k)};
}

bool ParseSize(const std::string &text, int &width, int &height)
{
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (w < 141 || h < 41 || w > 100000 || h > 100000)
        return false;
    width = w;
    height = h;
    return true;
}

int BadArguments(std::ostream &err, const std::string &what)
{
    err << "vrh-data: " << what << "\n"
        << "Nápověda / help: vrh-data --help\n";
    return 2;
}

} // namespace

const char *DataCommandHelp()
{
    return R"(vrh-data V0 K [--size ŠÍŘKAxVÝŠKA] [--all]

Vypíše jako CSV čísla jednoho grafu vrhu svisle vzhůru: rychlost v0 v m/s,
koeficient odporu prostředí k (0 = bez odporu). Čísla se píší jako v programu,
s desetinnou tečkou (např. 0.008).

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
  --size       velikost obrázku v pixelech (výchozí 585x441)
  --all        krokovat až do dopadu (jinak jen dokud je křivka v obrázku)

Chyba výpočtu se vypíše textem programu (např. "Invalid floating point
operation.") a příkaz skončí kódem 1; chybné argumenty kódem 2.

Prints the numbers of one graph of a vertical upward throw as CSV: the speed
v0 in m/s and the resistance coefficient k (0 = no resistance), written as in
the program, with a decimal point.

  First block:  t_v,h_max,t_top,h_top
                t_v and h_max as the red labels show them (no resistance,
                g = 9.81); t_top and h_top: the exact top of the motion that
                the graph steps (acceleration -10·(1 + k·v²) on the way up);
                for k = 0 v0/10 and v0²/20; empty when the body never turns.
  An empty line, then the second block:
                step,t,v,h,x,y
                one row per step: time in s, speed in m/s, height in m and
                the graph's point in pixels, exactly as the program draws it.
  --size        the picture's size in pixels (default 585x441)
  --all         step until the body lands (else while the curve is in the
                picture)

An arithmetic error prints the program's error text and exits with 1; bad
arguments exit with 2.
)";
}

int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    std::vector<std::string> values;
    int width = 585, height = 441;
    bool all = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--help" || a == "-h") {
            out << DataCommandHelp();
            return 0;
        } else if (a == "--all") {
            all = true;
        } else if (a == "--size") {
            if (i + 1 == args.size() || !ParseSize(args[i + 1], width, height))
                return BadArguments(err, "--size chce ŠÍŘKAxVÝŠKA, např. 585x441 / --size wants WIDTHxHEIGHT, e.g. 585x441");
            ++i;
        } else if (a.rfind("--", 0) == 0) {
            return BadArguments(err, "neznámá volba / unknown option " + a);
        } else {
            values.push_back(a);
        }
    }
    if (values.size() != 2)
        return BadArguments(err, "zadejte v0 a k / give v0 and k");
    const std::optional<Real> v0 = ReadReal(values[0]);
    if (!v0)
        return BadArguments(err, "Chybně zadaný údaj v0 / invalid v0: " + values[0]);
    const std::optional<Real> k = ReadReal(values[1]);
    if (!k)
        return BadArguments(err, "Chybně zadaný údaj k / invalid k: " + values[1]);

    const PlotGeometry geometry = GeometryForControl(width, height);
    try {
        const ThrowResults results = ComputeThrow(*v0);
        const std::optional<Top> top = ExactTop(*v0, *k);
        out << "t_v,h_max,t_top,h_top\n"
            << FormatResult(results.t_v) << ',' << FormatResult(results.h_max) << ','
            << (top ? Number(top->t) : "") << ',' << (top ? Number(top->h) : "") << "\n\n"
            << "step,t,v,h,x,y\n"
            << "0,0," << Number(*v0) << ",0,40," << geometry.H - 39 << '\n';
        TraceCurve(*v0, *k, results, geometry, [&](const CurveStep &s) {
            out << s.step << ',' << Number(static_cast<Real>(s.step) * s.dt) << ',' << Number(s.v) << ','
                << Number(s.y) << ',' << s.point.x << ',' << s.point.y << '\n';
            // As the drawing: once past the right edge nothing more is seen.
            return all || s.point.x <= width + 2;
        });
    } catch (const ArithmeticError &e) {
        out.flush();
        std::string text = e.what();
        err << text << ".\n";
        return 1;
    }
    return 0;
}

} // namespace vrh
