// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// An error's text as the program shows it, in the error box and in
// vrh-data's message alike.
#pragma once

#include "i18n/marker.h"
#include "numbers/extended.h"

#include <string>

namespace vrh {

// The error's text with a final "." when its last character's code is greater
// than that of ".": "Floating point overflow" -> "Floating point overflow.";
// "Done." and "Hotovo!" stay as they are.
inline std::string WithFinalStop(const std::string &text)
{
    // Compared as code units: every error text ends in plain ASCII.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        return text + '.';
    return text;
}

// The arithmetic error's text as the error box and vrh-data show it: the
// catalogue's msgid, which in Czech is shown as it is, English as it always
// was ("Floating point overflow.").
inline const char *ArithmeticErrorMessage(ArithmeticErrorKind kind)
{
    switch (kind) {
    case ArithmeticErrorKind::DivisionByZero:
        // Translators: the error box's text after a division by zero in the computation.
        return N_("Floating point division by zero.");
    case ArithmeticErrorKind::Overflow:
        // Translators: the error box's text after a number too large for the computation.
        return N_("Floating point overflow.");
    case ArithmeticErrorKind::InvalidOperation:
        break;
    }
    // Translators: the error box's text after an invalid operation in the
    // computation (a square root of a negative number, infinity minus infinity).
    return N_("Invalid floating point operation.");
}

} // namespace vrh
