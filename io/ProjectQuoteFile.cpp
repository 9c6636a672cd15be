/*
 * Writes and reads the "quote" member of a project file: the price list's path and date, the
 * currency, the discount and tax, and the priced items. Append writes each amount from whole
 * hundredths as a number with two decimals. Read checks the members one after another and stops at
 * the first problem. It reports that problem through the CProjectReader with a path such as
 * "quote.items[3].unit_price" and the position taken from spans walked over the raw text. An item
 * is either one of the bill's items, keyed through QuoteNames into the list's prices, or a line of
 * one's own, which carries "per"; a second entry for the same item is refused. The caller's quote
 * is assigned only after every check has passed.
 */
#include "io/ProjectQuoteFile.h"

#include "io/JsonText.h"
#include "io/QuoteNames.h"

#include <QDate>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <set>

using namespace ProjectReading;

namespace {

// These are the limits given to reader.Text: one for free texts, a larger one for the list file's
// path.
constexpr int32_t kMaxTextChars = 1000;
constexpr int32_t kMaxPathChars = 4096;

// Amounts are split with integer division and remainder, for the non-negative amounts that
// Hundredths admits: 1999 gives "19.99" and 5 gives "0.05".
void AppendCents(std::string& out, int64_t nCents) {
    out += std::to_string(nCents / 100);
    out += '.';
    const int64_t nRest = nCents % 100;
    out += static_cast<char>('0' + nRest / 10);
    out += static_cast<char>('0' + nRest % 10);
}

// Each member starts with its own comma, so it can only follow a member that is already written;
// JsonText escapes the value.
void AppendMember(std::string& out, const char* name, const std::string& text) {
    out += ", \"";
    out += name;
    out += "\": ";
    JsonText::AppendString(out, text);
}

// per is null for the bill's items, so only lines of one's own carry "per", and that is how Read
// tells the two kinds apart.
void AppendItem(std::string& out, const std::string& name, const CPrice& price, const char* per) {
    out += "\n      {\"item\": ";
    JsonText::AppendString(out, name);
    if (per != nullptr) {
        AppendMember(out, "per", per);
    }
    AppendMember(out, "part_number", price.strPartNumber);
    AppendMember(out, "description", price.strDescription);
    out += ", \"unit_price\": ";
    AppendCents(out, price.nCents);
    out += '}';
}

// A number of at most two decimals in 0 .. nMax hundredths.
bool Hundredths(CProjectReader& reader, const QJsonObject& obj,
                const std::map<QByteArray, CSpan>& spans, const QString& path, const char* name,
                int64_t nMax, int64_t* pOut) {
    // An absent member leaves *pOut untouched, so the caller's default stands; discount and tax
    // stay 0.
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined()) {
        return true;
    }
    const CSpan at = SpanOf(spans, name);
    const QString field = path + QLatin1String(name);
    if (!v.isDouble()) {
        return reader.Fail(EProblem::WrongType, field, at.nStart, reader.Shown(at, v),
                           QStringLiteral("a number"));
    }
    const double d = v.toDouble() * 100.0;
    // The negated comparison also rejects NaN. The limit is shown in the message as a decimal: an
    // nMax of 10000 shows "0–100.00".
    if (!(d >= 0.0) || d > static_cast<double>(nMax)) {
        const QString top = QString::number(nMax / 100) + u'.' +
                            QString::number(nMax % 100).rightJustified(2, u'0');
        return reader.Fail(EProblem::OutOfRange, field, at.nStart, reader.Shown(at, v),
                           QStringLiteral("0–") + top);
    }
    const double dRounded = std::round(d);
    // The tolerance is relative, so floating-point error is allowed. 19.99 times 100 lands just
    // below 1999 and rounds to 1999. 12.345 gives 1234.5, which is 0.5 from its rounding and is
    // refused.
    if (std::fabs(d - dRounded) > 1e-6 * std::max(1.0, d)) {
        return reader.Fail(EProblem::WrongType, field, at.nStart, reader.Shown(at, v),
                           QStringLiteral("an amount of at most two decimals"));
    }
    *pOut = static_cast<int64_t>(dRounded);
    return true;
}

// One reader serves one items list. It remembers the keys of the lines of one's own across all
// elements, so a repeated name is caught at any position.
class CItemsReader {
public:
    CItemsReader(CProjectReader& reader, const CSpanWalker& walker)
        : m_reader(reader), m_walker(walker) {}

    bool Item(const QJsonValue& value, CSpan span, size_t nIndex, CPriceList* pList) {
        const QString path = QStringLiteral("quote.items[%1]").arg(nIndex);
        if (!value.isObject()) {
            return m_reader.Fail(EProblem::WrongType, path, span.nStart,
                                 m_reader.Shown(span, value), QStringLiteral("an object"));
        }
        const QJsonObject obj = value.toObject();
        // These are the member spans of this one object, keyed by name and found from the object's
        // starting position, so a problem can point at the member itself.
        const std::map<QByteArray, CSpan> spans = SpansOf(m_walker, span.nStart);
        const QString dot = path + u'.';
        std::string strName;
        std::string strPer;
        CPrice price;
        // Unknown member names are checked first, then the types of the texts, then the required
        // members, then the price. The first failure in that order is the one reported.
        if (!m_reader.OnlyKnown(spans, dot,
                                {"item", "per", "part_number", "description", "unit_price"}) ||
            !m_reader.Text(obj, spans, dot, "item", kMaxTextChars, &strName) ||
            !m_reader.Text(obj, spans, dot, "per", kMaxTextChars, &strPer) ||
            !m_reader.Text(obj, spans, dot, "part_number", kMaxTextChars, &price.strPartNumber) ||
            !m_reader.Text(obj, spans, dot, "description", kMaxTextChars, &price.strDescription)) {
            return false;
        }
        // A missing member has no place of its own, so it is reported at the start of the item's
        // object.
        if (!obj.contains(QLatin1String("item"))) {
            return m_reader.Fail(EProblem::Missing, dot + QStringLiteral("item"), span.nStart);
        }
        if (!obj.contains(QLatin1String("unit_price"))) {
            return m_reader.Fail(EProblem::Missing, dot + QStringLiteral("unit_price"),
                                 span.nStart);
        }
        if (!Hundredths(m_reader, obj, spans, dot, "unit_price", kMaxUnitCents, &price.nCents)) {
            return false;
        }
        const CSpan itemAt = SpanOf(spans, "item");
        const QString shown = QuotedValue(QString::fromStdString(strName));
        // The presence of "per" makes this a line of one's own; the default EQuotePer::Site is
        // replaced by whatever PerOf reads.
        if (obj.contains(QLatin1String("per"))) {
            COwnLine own{strName, EQuotePer::Site, price};
            if (!QuoteNames::PerOf(strPer, &own.per)) {
                const CSpan perAt = SpanOf(spans, "per");
                return m_reader.Fail(EProblem::UnknownValue, dot + QStringLiteral("per"),
                                     perAt.nStart, QuotedValue(QString::fromStdString(strPer)),
                                     QLatin1String(QuoteNames::PerNames()));
            }
            // Keys come from QuoteNames::OwnKey, so names that it maps to one key count as the
            // same line. An empty name is reported as a missing item rather than as a duplicate.
            if (!m_ownKeys.insert(QuoteNames::OwnKey(strName)).second || strName.empty()) {
                return Twice(dot, itemAt, shown, strName.empty());
            }
            pList->own.push_back(std::move(own));
            return true;
        }
        CQuoteItem item;
        // Without "per", the name must be one of the bill's items. emplace then refuses a second
        // price for the same item.
        if (QuoteNames::ItemOf(strName, &item) != QuoteNames::EItemRead::Item) {
            return m_reader.Fail(EProblem::UnknownValue, dot + QStringLiteral("item"),
                                 itemAt.nStart, shown,
                                 QStringLiteral("the bill's items (the manual lists them); a "
                                                "line of your own needs \"per\""));
        }
        if (!pList->prices.emplace(item, std::move(price)).second) {
            return Twice(dot, itemAt, shown, false);
        }
        return true;
    }

private:
    // An empty name is reported as missing; any other name is reported as a duplicate at the place
    // of its "item" member.
    bool Twice(const QString& dot, CSpan at, const QString& shown, bool bEmpty) {
        if (bEmpty) {
            return m_reader.Fail(EProblem::Missing, dot + QStringLiteral("item"), at.nStart);
        }
        return m_reader.Fail(EProblem::DuplicateQuoteItem, dot + QStringLiteral("item"), at.nStart,
                             shown);
    }

    CProjectReader& m_reader;
    const CSpanWalker& m_walker;
    std::set<std::string> m_ownKeys;
};

// The element spans from the walker and Qt's parsed array must have the same length, or the
// positions would point at the wrong elements. A mismatch is reported as a syntax error at the
// list's start. Items are read in order, and the first failure stops the loop.
bool ReadItems(CProjectReader& reader, const CSpanWalker& walker, const QJsonValue& items, CSpan at,
               CPriceList* pList) {
    if (!items.isArray()) {
        return reader.Fail(EProblem::WrongType, QStringLiteral("quote.items"), at.nStart,
                           reader.Shown(at, items), QStringLiteral("a list"));
    }
    const QJsonArray array = items.toArray();
    std::vector<CSpan> elements;
    walker.Elements(at.nStart, [&](CSpan span) { elements.push_back(span); });
    if (elements.size() != static_cast<size_t>(array.size())) {
        return reader.Fail(EProblem::NotJson, {}, at.nStart, {}, QStringLiteral("syntax error"));
    }
    CItemsReader itemReader(reader, walker);
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!itemReader.Item(array.at(static_cast<qsizetype>(i)), elements[i], i, pList)) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace ProjectQuoteFile {

// Bill items are written first, in the order of the prices map, then lines of one's own in their
// stored order, with "per". Discount and tax are written from hundredths, so 1250 gives 12.50. An
// empty list closes as "[]}"; otherwise each item sits on its own line and the bracket closes on a
// new line.
void Append(std::string& out, const CKeptQuote& quote) {
    out += "{\"list_file\": ";
    JsonText::AppendString(out, quote.strListPath);
    AppendMember(out, "list_date", quote.strListDate);
    AppendMember(out, "currency", quote.list.strCurrency);
    out += ", \"discount\": ";
    AppendCents(out, quote.terms.nDiscountHundredths);
    out += ", \"tax\": ";
    AppendCents(out, quote.terms.nTaxHundredths);
    out += ",\n    \"items\": [";
    bool bFirst = true;
    for (const auto& [item, price] : quote.list.prices) {
        out += bFirst ? "" : ",";
        bFirst = false;
        AppendItem(out, QuoteNames::ItemName(item, quote.list), price, nullptr);
    }
    for (const COwnLine& own : quote.list.own) {
        out += bFirst ? "" : ",";
        bFirst = false;
        AppendItem(out, own.strName, own.price, QuoteNames::PerName(own.per));
    }
    out += bFirst ? "]}" : "\n    ]}";
}

// Every check works on a local quote, and *pOut is assigned only at the end. On any failure the
// caller's quote keeps its earlier value and the partly read items are discarded.
bool Read(CProjectReader& reader, const CSpanWalker& walker, const QJsonValue& value, CSpan span,
          CKeptQuote* pOut) {
    if (!value.isObject()) {
        return reader.Fail(EProblem::WrongType, QStringLiteral("quote"), span.nStart,
                           reader.Shown(span, value), QStringLiteral("an object"));
    }
    const QJsonObject obj = value.toObject();
    const std::map<QByteArray, CSpan> spans = SpansOf(walker, span.nStart);
    const QString path = QStringLiteral("quote.");
    CKeptQuote quote;
    if (!reader.OnlyKnown(spans, path,
                          {"list_file", "list_date", "currency", "discount", "tax", "items"}) ||
        !reader.Text(obj, spans, path, "list_file", kMaxPathChars, &quote.strListPath) ||
        !reader.Text(obj, spans, path, "list_date", kMaxTextChars, &quote.strListDate) ||
        !reader.Text(obj, spans, path, "currency", kMaxTextChars, &quote.list.strCurrency)) {
        return false;
    }
    // A list date is optional, but one that is given must parse as an ISO date.
    if (!quote.strListDate.empty() &&
        !QDate::fromString(QString::fromStdString(quote.strListDate), Qt::ISODate).isValid()) {
        const CSpan at = SpanOf(spans, "list_date");
        return reader.Fail(EProblem::WrongType, path + QStringLiteral("list_date"), at.nStart,
                           QuotedValue(QString::fromStdString(quote.strListDate)),
                           QStringLiteral("a date (YYYY-MM-DD)"));
    }
    const std::string& currency = quote.list.strCurrency;
    // A currency is optional; one that is given must be exactly three ASCII capital letters.
    if (!currency.empty() &&
        (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(),
                                              [](char c) { return c >= 'A' && c <= 'Z'; }))) {
        const CSpan at = SpanOf(spans, "currency");
        return reader.Fail(EProblem::WrongType, path + QStringLiteral("currency"), at.nStart,
                           QuotedValue(QString::fromStdString(currency)),
                           QStringLiteral("a currency code (three capital letters: EUR)"));
    }
    int64_t nDiscount = 0;
    int64_t nTax = 0;
    if (!Hundredths(reader, obj, spans, path, "discount", kMaxPercentHundredths, &nDiscount) ||
        !Hundredths(reader, obj, spans, path, "tax", kMaxPercentHundredths, &nTax)) {
        return false;
    }
    quote.terms = {static_cast<int32_t>(nDiscount), static_cast<int32_t>(nTax)};
    // The items list is optional: without it the quote has no prices and no lines of one's own.
    const QJsonValue items = obj.value(QLatin1String("items"));
    if (!items.isUndefined() &&
        !ReadItems(reader, walker, items, SpanOf(spans, "items"), &quote.list)) {
        return false;
    }
    *pOut = std::move(quote);
    return true;
}

} // namespace ProjectQuoteFile
