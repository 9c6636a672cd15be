#include "ui/common/FileNameStem.h"

namespace {

// Bytes of a stem, well under the 255 a file name may have, with a prefix and suffix beside.
constexpr qsizetype kMaxStemBytes = 150;

bool Refused(QChar ch) {
    return QStringView(u"/\\:*?\"<>|").contains(ch) || ch.category() == QChar::Other_Control ||
           ch.category() == QChar::Other_Format || ch == QChar::LineSeparator ||
           ch == QChar::ParagraphSeparator;
}

bool TrimmedAway(QChar ch) {
    return ch == u'.' || ch.isSpace();
}

} // namespace

QString FileNameStem(const QString& strName) {
    QString stem = strName;
    for (QChar& ch : stem) {
        if (Refused(ch)) {
            ch = u'-';
        }
    }
    qsizetype nFirst = 0;
    qsizetype nEnd = stem.size();
    while (nFirst < nEnd && TrimmedAway(stem[nFirst])) {
        ++nFirst;
    }
    while (nEnd > nFirst && TrimmedAway(stem[nEnd - 1])) {
        --nEnd;
    }
    stem = stem.mid(nFirst, nEnd - nFirst);
    while (stem.toUtf8().size() > kMaxStemBytes) {
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    }
    // A cut may end on a dot or a space again.
    while (!stem.isEmpty() && TrimmedAway(stem.back())) {
        stem.chop(1);
    }
    return stem;
}
