/*
 * Reads a sizing file from bytes into a CSizingFile, stopping at the first problem and putting it
 * in CReadProblem. ParseSizingFile drops a leading byte order mark and runs both Qt's parser and a
 * separate syntax check. It then refuses any name given twice and checks format, version, the set
 * of top names, model, keys, choices, language and request in that order, each through
 * CFieldReader. ReadAtMost bounds how many bytes come from a path or an open device, and
 * ReadSizingFile joins the reading and the parsing. The result reaches pOut only when every check
 * passes.
 */
#include "io/SizingFile.h"
#include "io/SizingFileParts.h"

#include "io/InputFile.h"
#include "io/JsonNames.h"
#include "io/JsonSyntax.h"
#include "model/Catalogue.h"

#include <QFile>
#include <QJsonDocument>
#include <QStringList>

#include <optional>
#include <utility>

using namespace SizingFileParts;

namespace {

// Gives the list of amounts a key may take, as the problem's text. An empty list reads "0", the
// only amount KeyAmount then accepts.
QString AmountsText(const std::vector<int32_t>& amounts) {
    if (amounts.empty()) {
        return QStringLiteral("0");
    }
    QStringList texts;
    for (int32_t n : amounts) {
        texts << QString::number(n);
    }
    return texts.join(QStringLiteral(", "));
}

// What Qt's parser met, in the words of the messages (mid-file; at the end a document
// simply ends too early), and whether its offset lies just past the offending character.
struct CJsonError {
    QJsonParseError::ParseError error;
    // The text shown as the problem's detail.
    const char* detail;
    // When set, the reported offset is moved back one, so the line and column point at the
    // offending character itself.
    bool bPastIt;
};

// clang-format off
constexpr CJsonError kJsonErrors[] = {
    {QJsonParseError::UnterminatedObject, "expected \",\" or \"}\" after a value", true},
    {QJsonParseError::MissingNameSeparator, "expected \":\" after a name", true},
    {QJsonParseError::UnterminatedArray, "expected \",\" or \"]\" after a value", true},
    {QJsonParseError::MissingValueSeparator, "expected \",\" or \"]\" after a value", true},
    {QJsonParseError::IllegalValue, "not a value (text needs quotes; true, false, null and numbers do not)", false},
    {QJsonParseError::IllegalNumber, "a malformed number", false},
    {QJsonParseError::IllegalEscapeSequence, "a malformed escape sequence in a text", false},
    {QJsonParseError::IllegalUTF8String, "the text is not UTF-8", false},
    {QJsonParseError::UnterminatedString, "a text is not closed", false},
    {QJsonParseError::MissingObject, "a name is missing after a comma", false},
    {QJsonParseError::DeepNesting, "nested too deeply", false},
    {QJsonParseError::GarbageAtEnd, "text after the end of the document", false},
};
// clang-format on

} // namespace

// Reads the key as a whole number from 0 to kRequirementMax, then accepts it only if it is 0 or
// one of amounts. For example, amounts {8, 16} take 0, 8 or 16. A value of 12 fails with
// UnknownKey, listing "8, 16". On failure *pOut is left as it was.
bool SizingFileParts::KeyAmount(CFieldReader& reader, const QJsonObject& keys, const char* name,
                                const std::vector<int32_t>& amounts, int32_t* pOut,
                                const QString& where) {
    int32_t n = 0;
    if (!reader.Int(keys, where, name, 0, kRequirementMax, &n)) {
        return false;
    }
    bool bOffered = n == 0;
    for (int32_t amount : amounts) {
        bOffered = bOffered || amount == n;
    }
    if (!bOffered) {
        return reader.Fail(EProblem::UnknownKey, CFieldReader::Path(where, QLatin1String(name)),
                           QString::number(n), AmountsText(amounts));
    }
    *pOut = n;
    return true;
}

bool ParseSizingFile(const QByteArray& bytesIn, const QString& strFile, CSizingFile* pOut,
                     CReadProblem* pProblem) {
    // A byte order mark some editors put first is no part of the document.
    QByteArray bytes = bytesIn.startsWith("\xEF\xBB\xBF") ? bytesIn.mid(3) : bytesIn;
    ZeroTinyNumbers(&bytes);
    CFieldReader reader(strFile, bytes, pProblem);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Where Qt took what JSON refuses, or met it only later, the problem as it is.
    const std::optional<CJsonSyntaxProblem> syntax = JsonSyntaxProblem(bytes);
    // The separate check wins when Qt saw no error, or when its problem lies no later than Qt's.
    // This way the earliest problem in the file is the one reported.
    if (syntax && (error.error == QJsonParseError::NoError || syntax->nOffset <= error.offset)) {
        if (pProblem != nullptr) {
            const auto [nLine, nColumn] = LineAndColumn(bytes, syntax->nOffset);
            *pProblem = CReadProblem{
                EProblem::NotJson, strFile, {},   {}, QString::fromUtf8(syntax->detail), nLine,
                nColumn,           0,       false};
        }
        return false;
    }
    if (error.error != QJsonParseError::NoError) {
        // Qt stops at the end for a cut-off document; anywhere else it met a syntax error.
        const bool bEnded = error.offset >= bytes.size() ||
                            bytes.mid(error.offset).trimmed().isEmpty() ||
                            error.error == QJsonParseError::TerminationByNumber;
        // If only whitespace follows Qt's offset, or a number ended the input, the detail is "it
        // ends too early" at that offset. Otherwise the detail is the table's text for that error.
        int64_t nOffset = error.offset;
        QString detail = QStringLiteral("it ends too early");
        if (!bEnded) {
            detail = QStringLiteral("syntax error");
            // An error missing from the table keeps "syntax error" and the unmoved offset.
            for (const CJsonError& known : kJsonErrors) {
                if (known.error == error.error) {
                    detail = QString::fromUtf8(known.detail);
                    // For example, an error at offset 10 with bPastIt set is reported at offset 9.
                    // An offset of 0 is never moved below 0.
                    nOffset -= known.bPastIt && nOffset > 0 ? 1 : 0;
                }
            }
        }
        if (pProblem != nullptr) {
            const auto [nLine, nColumn] = LineAndColumn(bytes, nOffset);
            *pProblem =
                CReadProblem{EProblem::NotJson, strFile, {}, {}, detail, nLine, nColumn, 0, false};
        }
        return false;
    }
    // Qt keeps the last of a name given twice; a hand-edited file with two "version"s or two
    // "ip_phones" would be read as what it does not say.
    CJsonNames jsonNames =
        ScanJsonNames(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // This check runs before any field is read, so a duplicate anywhere fails with its name and
    // its line and column.
    if (!jsonNames.duplicate.empty()) {
        if (pProblem != nullptr) {
            const auto [nLine, nColumn] = LineAndColumn(bytes, jsonNames.nDuplicateOffset);
            *pProblem = CReadProblem{EProblem::DuplicateKey,
                                     strFile,
                                     QString::fromStdString(jsonNames.duplicate),
                                     {},
                                     {},
                                     nLine,
                                     nColumn,
                                     0,
                                     false};
        }
        return false;
    }
    // The names are handed to the reader only once they hold no duplicate.
    reader.SetNames(std::move(jsonNames));
    if (!doc.isObject()) {
        return reader.Fail(EProblem::NotAnObject, {});
    }
    const QJsonObject root = doc.object();

    // Format is checked first, so a JSON file of another kind fails on format before its version
    // or fields are looked at.
    const QJsonValue format = root.value(QLatin1String("format"));
    if (format.isUndefined()) {
        return reader.Fail(EProblem::Missing, QStringLiteral("format"));
    }
    if (format.toString() != QLatin1String(kSizingFormatName)) {
        return reader.Fail(EProblem::WrongFormat, QStringLiteral("format"),
                           CFieldReader::ValueText(format));
    }
    if (!ReadVersion(reader, root)) {
        return false;
    }
    // Unknown top names are refused only after the version has passed. A newer file's new field is
    // therefore reported as a newer version, not as an unknown field.
    if (!reader.OnlyKnown(
            root, {}, {"format", "version", "model", "keys", "choices", "language", "request"})) {
        return false;
    }

    CSizingFile file;
    const QJsonValue model = root.value(QLatin1String("model"));
    if (model.isUndefined()) {
        return reader.Fail(EProblem::Missing, QStringLiteral("model"));
    }
    if (!model.isString()) {
        return reader.Fail(EProblem::WrongType, QStringLiteral("model"),
                           CFieldReader::ValueText(model), QStringLiteral("text"));
    }
    // Model names match without regard to case, so "elvar" picks the row named Elvar. All the
    // names are gathered for the problem's list. If two names match, the later row wins.
    file.nProduct = -1;
    QStringList names;
    for (int32_t i = 0; i < kProductCount; ++i) {
        const std::string_view name = Catalogue()[static_cast<size_t>(i)].name;
        const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        names << text;
        if (model.toString().compare(text, Qt::CaseInsensitive) == 0) {
            file.nProduct = i;
        }
    }
    if (file.nProduct < 0) {
        return reader.Fail(EProblem::UnknownModel, QStringLiteral("model"),
                           CFieldReader::ValueText(model), names.join(QStringLiteral(", ")));
    }
    // The chosen row supplies the amounts each of its keys may take.
    const ProductRow& row = Catalogue()[static_cast<size_t>(file.nProduct)];

    QJsonObject keys, choices, request;
    // Keys may hold only the three names, and each is checked against this model's amounts before
    // choices are read into file.mix.
    if (!reader.Object(root, {}, "keys", &keys) ||
        !reader.OnlyKnown(keys, QStringLiteral("keys"), {"g729", "ip_phones", "recording"}) ||
        !KeyAmount(reader, keys, "g729", row.g729KeyAmounts, &file.nG729Key) ||
        !KeyAmount(reader, keys, "ip_phones", row.ipPhonesKeyAmounts, &file.nIpPhonesKey) ||
        !KeyAmount(reader, keys, "recording", row.recordingKeyAmounts, &file.nRecordingKey) ||
        !reader.Object(root, {}, "choices", &choices) ||
        !reader.Mix(choices, QStringLiteral("choices"), &file.mix)) {
        return false;
    }

    // Language is optional. When it is absent, file.language stays as a new CSizingFile holds it.
    const QJsonValue language = root.value(QLatin1String("language"));
    if (!language.isUndefined()) {
        // The 2 is the count of kLanguageCodes. A value that is not text has an empty toString, so
        // it matches neither code and fails.
        for (int32_t i = 0; i < 2; ++i) {
            if (language.toString() == QLatin1String(kLanguageCodes[i])) {
                file.language = Labels::FromRow(i);
            }
        }
        if (!file.language) {
            return reader.Fail(EProblem::UnknownLanguage, QStringLiteral("language"),
                               CFieldReader::ValueText(language), QStringLiteral("en, es"));
        }
    }

    // The request is read last. pOut is written only after it succeeds, so a failure anywhere
    // leaves *pOut untouched.
    if (!reader.Object(root, {}, "request", &request) ||
        !ReadRequest(reader, request, &file.request)) {
        return false;
    }
    *pOut = file;
    return true;
}

bool ReadAtMost(const QString& strPath, int64_t nMaxBytes, QByteArray* pBytes,
                CReadProblem* pProblem, EInputKinds kinds) {
    QFile f;
    return OpenInput(strPath, kinds, &f, pProblem) &&
           ReadAtMost(f, strPath, nMaxBytes, pBytes, pProblem);
}

bool ReadAtMost(QIODevice& device, const QString& strName, int64_t nMaxBytes, QByteArray* pBytes,
                CReadProblem* pProblem) {
    // Fills the problem with kind and detail and returns false. nLimit carries the byte limit for
    // TooBig and is 0 otherwise.
    auto fail = [&](EProblem kind, const QString& detail, int64_t nLimit) {
        if (pProblem != nullptr) {
            *pProblem = CReadProblem{kind, strName, {}, {}, detail, 0, 0, nLimit, false};
        }
        return false;
    };
    // A regular file says its size; a pipe or device is read only up to the limit.
    if (!device.isSequential() && device.size() > nMaxBytes) {
        return fail(EProblem::TooBig, {}, nMaxBytes);
    }
    // A pipe may hand over its bytes in pieces: read until the end or just past the limit.
    QByteArray bytes;
    for (;;) {
        // Asks for at most one byte past the limit. With nMaxBytes 100 and 60 bytes already read,
        // the next read asks for 41. Reaching 101 bytes shows the source is too big without
        // reading the rest.
        const QByteArray piece = device.read(nMaxBytes + 1 - bytes.size());
        if (piece.isEmpty()) {
            // An empty read from a file that is not at its end is a read error. From a pipe, an
            // empty read ends the loop.
            if (!device.atEnd() && !device.isSequential()) {
                return fail(EProblem::CannotOpen, device.errorString(), 0);
            }
            break;
        }
        bytes += piece;
        if (bytes.size() > nMaxBytes) {
            break;
        }
    }
    // A source of exactly nMaxBytes passes; one byte more fails.
    if (bytes.size() > nMaxBytes) {
        return fail(EProblem::TooBig, {}, nMaxBytes);
    }
    *pBytes = std::move(bytes);
    return true;
}

// The file is parsed only after it is read whole within kSizingFileMaxBytes.
bool ReadSizingFile(const QString& strPath, CSizingFile* pOut, CReadProblem* pProblem,
                    EInputKinds kinds) {
    QByteArray bytes;
    return ReadAtMost(strPath, kSizingFileMaxBytes, &bytes, pProblem, kinds) &&
           ParseSizingFile(bytes, strPath, pOut, pProblem);
}
