#include "core/common/OverwriteText.h"

namespace qm530 {

void replaceText(std::string& text, std::string_view value) {
    if (value.size() > text.size()) {
        text.assign(value);
        return;
    }
    // Copied forwards before the cut, so value may view a part of text.
    overwriteAt(text, 0, value);
    text.resize(value.size());
}

} // namespace qm530
