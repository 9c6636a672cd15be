/*
 * Converts file names between the system's bytes and QString so that a name that is not valid
 * UTF-8 survives the round trip unchanged. FromNative keeps QFile's decoding wherever that encodes
 * back to the same bytes. Otherwise it decodes each well-formed UTF-8 sequence on its own and
 * keeps every other byte as the code unit 0xDC00 plus the byte. ToNative undoes this by splitting
 * the name at those kept units, encoding the runs between them with QFile and writing each kept
 * unit back as its byte.
 */
#include "io/FileName.h"

#include "io/SafeText.h"

#include <QFile>

namespace {

constexpr char16_t kKeptByte = 0xDC00;

// A kept byte is a unit in 0xDC80..0xDCFF not preceded by a high surrogate; after a high surrogate
// the same unit is half of a real character. Bytes below 0x80 are never kept.
bool IsKeptByte(const QString& name, qsizetype i) {
    const char16_t c = name[i].unicode();
    return c >= kKeptByte + 0x80 && c <= kKeptByte + 0xFF &&
           (i == 0 || !name[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at bytes[i], 0 where there is none.
qsizetype Utf8Length(const QByteArray& bytes, qsizetype i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte sets the length; a bare continuation byte, 0xC0, 0xC1 or 0xF5 and above gives
    // 0.
    const qsizetype n = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
    // A sequence cut short by the end of the name is not well-formed.
    if (n == 0 || i + n > bytes.size()) {
        return 0;
    }
    const QByteArray piece = bytes.mid(i, n);
    // Overlong forms, surrogates and continuation bytes out of place do not come back alike.
    const QString decoded = QString::fromUtf8(piece);
    return decoded.toUtf8() == piece && !decoded.contains(QChar(0xFFFD)) ? n : 0;
}

} // namespace

namespace FileName {

QString FromNative(const QByteArray& bytes) {
    const QString name = QFile::decodeName(bytes);
    // Common case: where QFile's encoding gives back the very bytes, its decoding is used as is.
    if (QFile::encodeName(name) == bytes) {
        return name;
    }
    QString out;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = Utf8Length(bytes, i);
        if (n > 0) {
            out += QString::fromUtf8(bytes.mid(i, n));
            i += n;
        } else {
            // For example, byte 0xE9 in "caf\xe9.csv" becomes U+DCE9.
            out += QChar(static_cast<char16_t>(kKeptByte + static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return out;
}

bool QtCanOpen(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (IsKeptByte(name, i)) {
            return false;
        }
    }
    return true;
}

QByteArray ToNative(const QString& name) {
    if (QtCanOpen(name)) {
        return QFile::encodeName(name);
    }
    QByteArray out;
    qsizetype nRun = 0;
    // Runs to name.size() inclusive so the last run of ordinary text is flushed; nRun is where
    // that run begins.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i == name.size() || IsKeptByte(name, i)) {
            out += QFile::encodeName(name.mid(nRun, i - nRun));
            if (i < name.size()) {
                // Subtracting kKeptByte gives back the byte: U+DCE9 becomes 0xE9.
                out += static_cast<char>(name[i].unicode() - kKeptByte);
            }
            nRun = i + 1;
        }
    }
    return out;
}

QString Shown(const QString& name) {
    // Escaping the native bytes shows a kept byte as its escape rather than as a surrogate.
    const QByteArray native = ToNative(name);
    return QString::fromStdString(SafeText::Escaped(
        std::string_view(native.constData(), static_cast<size_t>(native.size()))));
}

} // namespace FileName
