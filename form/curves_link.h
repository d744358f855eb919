// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The curves shown as a link: the page's address records their inputs after
// "#" and a page opened at such an address draws them again, in the same
// colours; the desktop takes the same text on its command line.
//
// Example: the initial inputs drawn, then "Nové zadání" and k 0, then again
// with k 0.1: "v0=10&k=0.008,0,0.1". Curves drawn with another v0 each list
// them all ("v0=10,20&k=0.008,0.008"); colours other than those of a
// "Nové zadání" before each further curve (0, 2, 4, …) are listed as the
// curve counter's values ("c=0,1"). The view "Pro projektor" is "p=1" after
// them ("v0=10&k=0.008&p=1"), or alone when no curve is shown ("p=1").
#pragma once

#include "form/form_view.h"
#include "form/picture_description.h"
#include "i18n/language.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrh {

// The bounds of what a link may ask for; a longer or larger one is damaged.
inline constexpr std::size_t kMaxLinkLength = 4096;
inline constexpr std::size_t kMaxLinkedCurves = 50;
inline constexpr std::size_t kMaxLinkedValueLength = 100;
inline constexpr std::int32_t kMaxLinkedColourIndex = 1000;

// The text after "#" for the curves shown and the form's palette (which the
// curves shown also carry: "p=1" for either); empty for no curve in the
// usual palette. Every character of an input other than a
// letter, a digit, "." and "-" is written as %XX (a space as %20, "+" as
// %2B).
std::string CurvesLink(const std::vector<CurveAccount> &curves, Palette palette = Palette::Usual);

struct LinkedCurve {
    std::string v0Text;
    std::string kText;
    std::int32_t colourIndex;
};

// The curves a link asks for, or nothing for a damaged one: an empty text,
// more than kMaxLinkLength characters, a part other than one "v0", one "k",
// at most one "c" and at most one "p" (ReadLinkedPicture), a broken %XX or a control character, no k or more than kMaxLinkedCurves,
// a v0 list neither of one value nor of one per k, a value longer than
// kMaxLinkedValueLength, or colours that are not whole numbers from 0 to
// kMaxLinkedColourIndex, one per k, each above the one before. Everything
// up to the first "#" is skipped, so the page's whole address will do. The
// values are not read here: each is read as a typed one
// when it is drawn.
std::optional<std::vector<LinkedCurve>> ReadCurvesLink(std::string_view link);

// What a link asks for: its curves and its view.
struct LinkedPicture {
    std::vector<LinkedCurve> curves;
    // Projector for "p=1"; a link without "p" leaves the view as it is.
    Palette palette = Palette::Usual;
};

// The same as ReadCurvesLink with the view: at most one "p", whose value is
// "1" only; with it the curves may be left out ("p=1", no curves), and
// without it a link of curves alone is read as ReadCurvesLink reads it.
//   ReadLinkedPicture("v0=10&k=0.008&p=1") -> one curve, Palette::Projector
//   ReadLinkedPicture("p=1")               -> no curve, Palette::Projector
//   ReadLinkedPicture("v0=10&k=0.008&p=0"), ("p=1&p=1"), ("p=1&v0=10") -> nothing
std::optional<LinkedPicture> ReadLinkedPicture(std::string_view link);

// A link may also name the language the page shows, in a part of its own
// beside the curves' (in any place): "#lang=uk&v0=10&k=0.008". LinkLanguage
// gives that part's code ("uk"; empty for none), and WithoutLanguage the link
// without it ("#v0=10&k=0.008"), which ReadCurvesLink reads as before. The
// code is not checked here: one the program lacks leaves the language as it
// is.
std::string LinkLanguage(std::string_view link);
std::string WithoutLanguage(std::string_view link);
// The link of the curves in the view, with the language's part first where
// it is not Czech: "lang=uk&v0=10&k=0.008"; Czech's is CurvesLink's.
std::string CurvesLinkIn(const std::vector<CurveAccount> &curves, Palette palette, const Language &language);

// What drawing the linked curves needs from the form: set a field's text,
// and press "Nové zadání" and "Kreslení"; the curve counter as it is.
struct LinkedDrawing {
    std::function<void(FormView::Field, const std::string &)> setField;
    std::function<void()> newInput;
    std::function<void()> draw;
    std::function<std::int32_t()> curveIndex;
    // An error that ends a drawing, for the front end's general error
    // handler; the next curve is drawn after it.
    std::function<void(const std::exception_ptr &)> error;
};

// Draws the linked curves on a fresh form as a pupil would: "Nové zadání"
// until the counter reaches the curve's colour, then its v0 and k typed in
// and "Kreslení". When a value does not read as a number, nothing is drawn:
// that curve's v0 and k go into the fields and "Kreslení" answers with the
// message that a typed text gets ("Chybně zadaný údaj v0" or "… k").
void DrawLinkedCurves(const std::vector<LinkedCurve> &curves, const LinkedDrawing &form);

} // namespace vrh
