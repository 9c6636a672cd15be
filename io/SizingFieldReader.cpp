/*
 * Checks the fields of a sizing file's parsed JSON objects one at a time and fills a problem
 * report for the first field that is wrong. Each reader takes an object, that object's dotted path
 * and a field name, and writes to its output only when the field is present and valid. Each reader
 * returns false on failure, so a caller that chains them with || or && stops at the first problem.
 * Every failure goes through Fail, which looks the full dotted name up in the value offsets given
 * by SetNames to add a line and column. SetNames must be called before any failure that should
 * carry a place.
 */
#include "io/SizingFieldReader.h"

#include "io/JsonSyntax.h"
#include "io/MixFields.h"
#include "io/SizingFile.h"
#include "io/SizingLimits.h"
#include "model/TrafficFields.h"

#include <QLocale>

#include <cmath>

namespace SizingFileParts {

// Every reader's failure ends here and always returns false, so "return Fail(...)" both records
// the problem and stops the caller; with a null m_pProblem it only returns false.
bool CFieldReader::Fail(EProblem kind, const QString& field, const QString& value,
                        const QString& detail, int64_t nLimit) {
    if (m_pProblem != nullptr) {
        *m_pProblem = CReadProblem{kind, m_strFile, field, value, detail, 0, 0, nLimit, false};
        // The key is the whole dotted path, such as "request.traffic.gos"; a field with no
        // recorded offset keeps line and column 0.
        const auto it = m_names.valueOffsets.find(field.toStdString());
        if (it != m_names.valueOffsets.end()) {
            const auto [nLine, nColumn] = LineAndColumn(m_bytes, it->second);
            m_pProblem->nLine = nLine;
            m_pProblem->nColumn = nColumn;
        }
    }
    return false;
}

// The problem is placed at the trunk share's value where the file gives one, else at the internal
// share's. The field text is then replaced by the object's path with a trailing dot
// ("request.traffic."), and SharesProblem supplies the value and detail, so the message speaks of
// both shares together.
bool CFieldReader::FailShares(const QString& path, double dInternal, double dTrunk) {
    const QString trunk = Path(path, QLatin1String(TrafficField(ETrafficField::TrunkShare).name));
    Fail(EProblem::SharesOverOne,
         m_names.valueOffsets.count(trunk.toStdString()) > 0
             ? trunk
             : Path(path, QLatin1String(TrafficField(ETrafficField::InternalShare).name)));
    if (m_pProblem != nullptr) {
        const CReadProblem shares = SharesProblem(dInternal, dTrunk);
        m_pProblem->strField = path + u'.';
        m_pProblem->strValue = shares.strValue;
        m_pProblem->strDetail = shares.strDetail;
    }
    return false;
}

bool CFieldReader::OnlyKnown(const QJsonObject& obj, const QString& path,
                             std::initializer_list<const char*> names) {
    return OnlyKnown(obj, path, std::vector<const char*>(names));
}

bool CFieldReader::OnlyKnown(const QJsonObject& obj, const QString& path,
                             const std::vector<const char*>& names) {
    // Each key is compared with every allowed name; the first key in QJsonObject's order that
    // matches none fails at its own dotted path.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool bKnown = false;
        for (const char* name : names) {
            bKnown = bKnown || it.key() == QLatin1String(name);
        }
        if (!bKnown) {
            return Fail(EProblem::UnknownField, Path(path, it.key()));
        }
    }
    return true;
}

bool CFieldReader::Int(const QJsonObject& obj, const QString& path, const char* name, int64_t nMin,
                       int64_t nMax, int32_t* pOut, const char* allowed) {
    const QJsonValue v = obj.value(QLatin1String(name));
    // An absent field is not a problem and leaves *pOut as the caller set it, which is how a
    // caller's default survives.
    if (v.isUndefined()) {
        return true;
    }
    const QString field = Path(path, QLatin1String(name));
    // JSON numbers are doubles, so a whole number is one equal to its floor: 3 passes, and 3.5
    // fails as WrongType before any range is checked.
    if (!v.isDouble() || std::floor(v.toDouble()) != v.toDouble()) {
        return Fail(EProblem::WrongType, field, ValueText(v), QStringLiteral("a whole number"));
    }
    const double d = v.toDouble();
    // The bounds are compared as doubles before narrowing to int32_t. For example, with bounds 1
    // and 31, the value 0 fails with the text "1–31" unless allowed gives other words.
    if (d < static_cast<double>(nMin) || d > static_cast<double>(nMax)) {
        return Fail(EProblem::OutOfRange, field, ValueText(v),
                    allowed != nullptr ? QString::fromUtf8(allowed) : RangeText(nMin, nMax));
    }
    *pOut = static_cast<int32_t>(d);
    return true;
}

bool CFieldReader::Real(const QJsonObject& obj, const QString& path, const char* name, double dMin,
                        double dMax, bool bOpen, double* pOut, const char* allowed) {
    return RealIn(obj, path, name, dMin, dMax, bOpen, bOpen, pOut, allowed);
}

bool CFieldReader::RealIn(const QJsonObject& obj, const QString& path, const char* name,
                          double dMin, double dMax, bool bLowOpen, bool bHighOpen, double* pOut,
                          const char* allowed) {
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined()) {
        return true;
    }
    const QString field = Path(path, QLatin1String(name));
    if (!v.isDouble()) {
        return Fail(EProblem::WrongType, field, ValueText(v), QStringLiteral("a number"));
    }
    const double d = v.toDouble();
    // Each end is judged on its own: with bLowOpen alone and bounds 0 and 1, the value 0 fails and
    // 1 passes.
    const bool bIn = (bLowOpen ? d > dMin : d >= dMin) && (bHighOpen ? d < dMax : d <= dMax);
    if (!std::isfinite(d) || !bIn) {
        // Bounds in plain digits (100000000, not 1e+08).
        const QString range = bLowOpen && bHighOpen ? QStringLiteral("%1 < x < %2")
                              : bLowOpen            ? QStringLiteral("%1 < x ≤ %2")
                              : bHighOpen           ? QStringLiteral("%1 ≤ x < %2")
                                                    : QStringLiteral("%1–%2");
        return Fail(EProblem::OutOfRange, field, ValueText(v),
                    allowed != nullptr
                        ? QString::fromUtf8(allowed)
                        : range.arg(QString::number(dMin, 'f', QLocale::FloatingPointShortest),
                                    QString::number(dMax, 'f', QLocale::FloatingPointShortest)));
    }
    *pOut = d;
    return true;
}

bool CFieldReader::Bool(const QJsonObject& obj, const QString& path, const char* name, bool* pOut) {
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined()) {
        return true;
    }
    if (!v.isBool()) {
        return Fail(EProblem::WrongType, Path(path, QLatin1String(name)), ValueText(v),
                    QStringLiteral("true or false"));
    }
    *pOut = v.toBool();
    return true;
}

bool CFieldReader::Text(const QJsonObject& obj, const QString& path, const char* name,
                        int32_t nMaxChars, std::string* pOut) {
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined()) {
        return true;
    }
    const QString field = Path(path, QLatin1String(name));
    if (!v.isString()) {
        return Fail(EProblem::WrongType, field, ValueText(v), QStringLiteral("text"));
    }
    const QString text = v.toString();
    // An over-long text reports no value, only the limit, carried in nLimit.
    if (CharCount(text) > nMaxChars) {
        return Fail(EProblem::TextTooLong, field, {}, {}, nMaxChars);
    }
    *pOut = text.toStdString();
    return true;
}

bool CFieldReader::Object(const QJsonObject& obj, const QString& path, const char* name,
                          QJsonObject* pOut) {
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined()) {
        return true;
    }
    if (!v.isObject()) {
        return Fail(EProblem::WrongType, Path(path, QLatin1String(name)), ValueText(v),
                    QStringLiteral("an object"));
    }
    *pOut = v.toObject();
    return true;
}

// Unknown keys are refused before any value is read, so a stray name is reported even next to bad
// numbers.
bool CFieldReader::Mix(const QJsonObject& obj, const QString& path, CMix* pMix) {
    std::vector<const char*> names = {kExternalMemoryField};
    for (const CMixField& field : kMixFields) {
        names.push_back(field.name);
    }
    if (!OnlyKnown(obj, path, names)) {
        return false;
    }
    for (const CMixField& field : kMixFields) {
        if (!Int(obj, path, field.name, 0, field.nMax, &(pMix->*field.value))) {
            return false;
        }
    }
    // The memory is written in megabytes but kept as an index. The current index, turned into MB,
    // is the default, so an absent field keeps the mix's memory. A present value must equal one of
    // the listed sizes exactly, or it fails as BadMemory with the list of sizes.
    int32_t nMB = ExternalMemoryMB(pMix->nExternalMemoryIndex);
    if (!Int(obj, path, kExternalMemoryField, 0, ExternalMemoryMB(10), &nMB)) {
        return false;
    }
    const int32_t nIndex = ExternalMemoryIndexOfMB(nMB);
    if (nIndex < 0) {
        return Fail(EProblem::BadMemory, Path(path, QLatin1String(kExternalMemoryField)),
                    QString::number(nMB), ExternalMemorySizesText());
    }
    pMix->nExternalMemoryIndex = nIndex;
    return true;
}

// An empty path gives the bare name for top-level fields: "" with "model" gives "model", and
// "keys" with "g729" gives "keys.g729".
QString CFieldReader::Path(const QString& path, const QString& name) {
    return path.isEmpty() ? name : path + u'.' + name;
}

QString CFieldReader::ValueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Whole numbers in plain digits, as a file writes them (10000000, not 1e+07).
        const double d = v.toDouble();
        // A whole double below 1e15 converts to qint64 exactly, so 1e7 is shown as 10000000, while
        // 2.5 or 1e20 take the shortest 'g' form.
        if (std::floor(d) == d && std::fabs(d) < 1e15) {
            return QString::number(static_cast<qint64>(d));
        }
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::String:
        return QuotedValue(v.toString());
    case QJsonValue::Array:
        return QStringLiteral("[…]");
    case QJsonValue::Object:
        return QStringLiteral("{…}");
    // An absent value gives an empty text.
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

// For example, 0 and 3600 give "0–3600", with an en dash between them.
QString CFieldReader::RangeText(int64_t nMin, int64_t nMax) {
    return QString::number(nMin) + QChar(0x2013) + QString::number(nMax);
}

} // namespace SizingFileParts
