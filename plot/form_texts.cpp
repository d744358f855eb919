// The shared texts' small rules.
#include "plot/form_texts.h"

namespace vrh {

std::string AboutText()
{
    std::string text;
    for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += kAboutLines[i];
    }
    return text;
}

std::string WithFinalStop(const std::string &text)
{
    // Compared as code units: every text here is plain ASCII at its end.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        return text + '.';
    return text;
}

} // namespace vrh
