#include "gui/schedule/EditorCharacterFilter.h"

namespace qm530 {

bool EditorCharacterFilter::isAccepted(QChar character) {
    return (character >= u'0' && character <= u'9') || character == u':' || character == u';';
}

QValidator::State EditorCharacterFilter::validate(QString& input, int& position) const {
    QString kept;
    kept.reserve(input.size());
    int keptPosition = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!isAccepted(input[i]))
            continue;
        kept.append(input[i]);
        if (i < position)
            ++keptPosition;
    }
    input = kept;
    position = keptPosition;
    return Acceptable;
}

} // namespace qm530
