// An error's text as the program shows it, in the error box and in
// vrh-data's message alike.
#pragma once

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

} // namespace vrh
