#pragma once

#include "io/JsonSyntax.h"
#include "io/ReadProblem.h"
#include "io/SizingLimits.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <map>
#include <vector>

// The careful reading of a project file's JSON: where each value lies, so that every problem
// names its field with its line and column. Shared by the project file's parts.
namespace ProjectReading {

// Where one value lies in the document, bytes [nStart, nEnd).
struct CSpan {
    qsizetype nStart = 0;
    qsizetype nEnd = 0;
};

// Spans of the values a project file's reader names problems at, found by walking a document
// a JSON parser took (so every value is well formed).
class CSpanWalker {
public:
    explicit CSpanWalker(const QByteArray& bytes) : m_bytes(bytes) {}

    qsizetype Blank(qsizetype i) const {
        if (i < 0) {
            return m_bytes.size(); // nowhere: nothing to walk
        }
        while (i < m_bytes.size() && (m_bytes[i] == ' ' || m_bytes[i] == '\t' ||
                                      m_bytes[i] == '\r' || m_bytes[i] == '\n')) {
            ++i;
        }
        return i;
    }

    // The end of the value starting at i (after blanks).
    qsizetype Skip(qsizetype i) const {
        i = Blank(i);
        if (i >= m_bytes.size()) {
            return i;
        }
        const char c = m_bytes[i];
        if (c == '"') {
            for (++i; i < m_bytes.size() && m_bytes[i] != '"'; ++i) {
                i += m_bytes[i] == '\\' ? 1 : 0;
            }
            return i + 1;
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            i = Blank(i + 1);
            if (i < m_bytes.size() && m_bytes[i] == close) {
                return i + 1;
            }
            for (;;) {
                if (c == '{') {
                    i = Blank(Skip(i)); // the name
                    ++i;                // ':'
                }
                i = Blank(Skip(i));
                if (i >= m_bytes.size() || m_bytes[i] == close) {
                    return i + 1;
                }
                ++i; // ','
            }
        }
        while (i < m_bytes.size() && m_bytes[i] != ',' && m_bytes[i] != '}' && m_bytes[i] != ']' &&
               m_bytes[i] != ' ' && m_bytes[i] != '\t' && m_bytes[i] != '\r' &&
               m_bytes[i] != '\n') {
            ++i;
        }
        return i;
    }

    // The members of the object whose "{" is at i: onMember(name, value span).
    template <typename F> void Members(qsizetype i, F onMember) const {
        i = Blank(i);
        if (i >= m_bytes.size() || m_bytes[i] != '{') {
            return;
        }
        i = Blank(i + 1);
        while (i < m_bytes.size() && m_bytes[i] == '"') {
            const qsizetype nNameEnd = Skip(i);
            QByteArray name = m_bytes.mid(i + 1, nNameEnd - i - 2);
            if (name.contains('\\')) {
                // A name written with escapes ("ro\u006ce") is the name it stands for.
                const QJsonDocument decoded =
                    QJsonDocument::fromJson('[' + m_bytes.mid(i, nNameEnd - i) + ']');
                name = decoded.array().at(0).toString().toUtf8();
            }
            const qsizetype nValue = Blank(Blank(nNameEnd) + 1);
            const qsizetype nValueEnd = Skip(nValue);
            onMember(name, CSpan{nValue, nValueEnd});
            i = Blank(nValueEnd);
            if (i < m_bytes.size() && m_bytes[i] == ',') {
                i = Blank(i + 1);
            }
        }
    }

    // The elements of the array whose "[" is at i.
    template <typename F> void Elements(qsizetype i, F onElement) const {
        i = Blank(i);
        if (i >= m_bytes.size() || m_bytes[i] != '[') {
            return;
        }
        i = Blank(i + 1);
        while (i < m_bytes.size() && m_bytes[i] != ']') {
            const qsizetype nEnd = Skip(i);
            onElement(CSpan{i, nEnd});
            i = Blank(nEnd);
            if (i < m_bytes.size() && m_bytes[i] == ',') {
                i = Blank(i + 1);
            }
        }
    }

private:
    const QByteArray& m_bytes;
};

// Where a member's value lies; nowhere (-1: the problem names no line) for one not found.
inline CSpan SpanOf(const std::map<QByteArray, CSpan>& spans, const char* name) {
    const auto it = spans.find(QByteArray(name));
    return it != spans.end() ? it->second : CSpan{-1, -1};
}

class CProjectReader {
public:
    CProjectReader(const QString& strFile, const QByteArray& bytes, CReadProblem* pProblem)
        : m_strFile(strFile), m_bytes(bytes), m_pProblem(pProblem) {}

    bool Fail(EProblem kind, const QString& field, qsizetype nAt, const QString& value = {},
              const QString& detail = {}, int64_t nLimit = 0) {
        if (m_pProblem != nullptr) {
            *m_pProblem = CReadProblem{kind, m_strFile, field, value, detail, 0, 0, nLimit, false};
            if (nAt >= 0) {
                const auto [nLine, nColumn] = LineAndColumn(m_bytes, nAt);
                m_pProblem->nLine = nLine;
                m_pProblem->nColumn = nColumn;
            }
        }
        return false;
    }

    // The value as written, for a message.
    QString Shown(const CSpan& span, const QJsonValue& v) const {
        if (v.isString()) {
            return QuotedValue(v.toString());
        }
        if (span.nStart < 0) {
            return v.isDouble() ? QString::number(v.toDouble()) : QStringLiteral("…");
        }
        return QuotedValue(QString::fromUtf8(m_bytes.mid(span.nStart, span.nEnd - span.nStart)))
            .mid(1)
            .chopped(1);
    }

    bool Text(const QJsonObject& obj, const std::map<QByteArray, CSpan>& spans, const QString& path,
              const char* name, int32_t nMaxChars, std::string* pOut) {
        const QJsonValue v = obj.value(QLatin1String(name));
        if (v.isUndefined()) {
            return true;
        }
        const CSpan span = SpanOf(spans, name);
        const QString field = path + QLatin1String(name);
        if (!v.isString()) {
            return Fail(EProblem::WrongType, field, span.nStart, Shown(span, v),
                        QStringLiteral("text"));
        }
        if (CharCount(v.toString()) > nMaxChars) {
            return Fail(EProblem::TextTooLong, field, span.nStart, {}, {}, nMaxChars);
        }
        *pOut = v.toString().toStdString();
        return true;
    }

    bool OnlyKnown(const std::map<QByteArray, CSpan>& spans, const QString& path,
                   const std::vector<const char*>& names) {
        for (const auto& [name, span] : spans) {
            bool bKnown = false;
            for (const char* known : names) {
                bKnown = bKnown || name == known;
            }
            if (!bKnown) {
                return Fail(EProblem::UnknownField, path + QString::fromUtf8(name), span.nStart);
            }
        }
        return true;
    }

    const QByteArray& Bytes() const { return m_bytes; }
    const QString& File() const { return m_strFile; }

private:
    QString m_strFile;
    const QByteArray& m_bytes;
    CReadProblem* m_pProblem;
};

inline std::map<QByteArray, CSpan> SpansOf(const CSpanWalker& walker, qsizetype nAt) {
    std::map<QByteArray, CSpan> spans;
    walker.Members(nAt, [&](const QByteArray& name, CSpan span) { spans.emplace(name, span); });
    return spans;
}

} // namespace ProjectReading
