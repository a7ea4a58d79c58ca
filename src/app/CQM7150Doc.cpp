/*
 * Keeps the document's title and announces it through titleChanged only when the new text differs
 * from the one held.
 */
#include "app/CQM7150Doc.h"

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

bool CQM7150Doc::OnNewDocument() {
    setTitle(defaultTitle());
    return true;
}

void CQM7150Doc::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged(m_title);
}

QString CQM7150Doc::defaultTitle() {
    return u"Untitled"_s;
}

} // namespace qm530
