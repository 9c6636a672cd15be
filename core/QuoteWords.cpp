/*
 * Turns quote figures into text in either label language. It formats money from cents with
 * per-language grouping and decimal marks, percentages from hundredths, item names and the total.
 * Lines puts these together in order: each quote line, the subtotal, any discount and tax, the
 * total, and a note about sites not quoted.
 */
#include "core/QuoteWords.h"

#include "core/QuoteWordsTexts.h"
#include "io/BilingualTextQt.h"
#include "io/LabelLanguage.h"
#include "io/SafeTextQt.h"
#include "model/Catalogue.h"

using namespace QuoteWordsTexts;

namespace QuoteWords {

// English groups by threes with commas, so 123456789 cents gives "1,234,567.89". Spanish uses dots
// and a decimal comma and leaves four-digit figures ungrouped: 123400 cents gives "1234,00" there,
// but "1,234.00" in English.
QString Amount(int64_t nCents, ELanguage language) {
    const bool bSpanish = language == Labels::kSpanish;
    const bool bNegative = nCents < 0;
    // Cents of the most negative figure do not negate: work on the unsigned magnitude.
    const uint64_t nMagnitude =
        bNegative ? 0 - static_cast<uint64_t>(nCents) : static_cast<uint64_t>(nCents);
    const QString whole = QString::number(nMagnitude / 100);
    const QChar group = bSpanish ? u'.' : u',';
    QString grouped;
    // Spanish groups only from five digits on.
    const bool bGroup = whole.size() > (bSpanish ? 4 : 3);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right.
        if (bGroup && i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += group;
        }
        grouped += whole[i];
    }
    const uint64_t nRest = nMagnitude % 100;
    // The two cent digits are built as characters, so 5 cents prints as "05".
    return (bNegative ? QStringLiteral("−") : QString()) + grouped + (bSpanish ? u',' : u'.') +
           QChar(u'0' + static_cast<char16_t>(nRest / 10)) +
           QChar(u'0' + static_cast<char16_t>(nRest % 10));
}

QString Money(int64_t nCents, const std::string& strCurrency, ELanguage language) {
    const QString amount = Amount(nCents, language);
    if (strCurrency.empty()) {
        return amount;
    }
    const QString code = QString::fromStdString(strCurrency);
    // English puts the code first ("USD 12.50"); Spanish puts it after ("12,50 USD").
    return language == Labels::kSpanish ? amount + u' ' + code : code + u' ' + amount;
}

// Trailing zeros are trimmed from the decimals. 1250 gives "12.5 %", 1205 gives "12.05 %", and
// 1200 gives "12 %".
QString Percent(int32_t nHundredths, ELanguage language) {
    QString text = QString::number(nHundredths / 100);
    if (nHundredths % 100 != 0) {
        QString decimals = QStringLiteral("%1").arg(nHundredths % 100, 2, 10, QChar(u'0'));
        if (decimals.endsWith(u'0')) {
            decimals.chop(1);
        }
        text += (language == Labels::kSpanish ? u',' : u'.') + decimals;
    }
    return text + QStringLiteral(" %");
}

QString ItemName(const CQuoteItem& item, const CPriceList& list, ELanguage language) {
    switch (item.kind) {
    case EQuoteItem::Model: {
        // An unknown model number gives an empty name.
        const ProductRow* pRow = FindProduct(item.nValue);
        return pRow != nullptr ? QString::fromLatin1(pRow->name.data(),
                                                     static_cast<qsizetype>(pRow->name.size()))
                               : QString();
    }
    case EQuoteItem::IpPhoneLicence:
        return Tr(kIpPhoneLicence, language).arg(item.nValue);
    case EQuoteItem::G729Licence:
        return Tr(kG729Licence, language).arg(item.nValue);
    case EQuoteItem::RecordingLicence:
        return Tr(kRecordingLicence, language).arg(item.nValue);
    case EQuoteItem::ExternalMemory:
        return Tr(kMemory, language)
            .arg(item.nValue > 0 && static_cast<size_t>(item.nValue) < kExternalMemoryKB.size()
                     ? kExternalMemoryKB[static_cast<size_t>(item.nValue)] / 1024
                     : 0);
    case EQuoteItem::Own:
        // An own item out of the list's range gives an empty name.
        return item.nValue >= 0 && static_cast<size_t>(item.nValue) < list.own.size()
                   ? QString::fromStdString(list.own[static_cast<size_t>(item.nValue)].strName)
                   : QString();
    }
    return {};
}

QString ListRead(const std::string& strListDate, const CPriceList& list, ELanguage language) {
    // The count covers catalogue prices plus own entries and picks the text's singular or plural
    // form. The date is escaped before it goes into the text.
    const auto nItems = static_cast<long long>(list.prices.size() + list.own.size());
    return Tr(kListRead.For(nItems), language)
        .arg(SafeText::Escaped(QString::fromStdString(strListDate)))
        .arg(nItems);
}

QString Line(const CQuoteLine& line, const CPriceList& list, ELanguage language) {
    QString name = ItemName(line.item, list, language);
    // An unpriced line shows only its name with a no-price text, never amounts.
    if (!line.bPriced) {
        return Tr(kNoPrice, language).arg(name);
    }
    const CPrice* pPrice = list.PriceOf(line.item);
    // The part number is added only when the price entry has a non-empty one.
    if (pPrice != nullptr && !pPrice->strPartNumber.empty()) {
        name = Tr(kPartNumber, language).arg(name, QString::fromStdString(pPrice->strPartNumber));
    }
    return Tr(kLine, language)
        .arg(name, QString::number(line.nQuantity),
             Money(line.nUnitCents, list.strCurrency, language),
             Money(line.nAmountCents, list.strCurrency, language));
}

QString Total(const CProjectQuote& quote, const CPriceList& list, ELanguage language) {
    // A quote too large to total gets a message instead of a figure.
    if (quote.bTooLarge) {
        return Tr(kTooLarge, language);
    }
    QString total = Tr(kTotal, language).arg(Money(quote.nTotalCents, list.strCurrency, language));
    if (!quote.missing.empty()) {
        const auto nMissing = static_cast<long long>(quote.missing.size());
        total += QStringLiteral(" (") + Tr(kWithout.For(nMissing), language).arg(nMissing) + u')';
    }
    return total;
}

QStringList Lines(const CProjectQuote& quote, const CPriceList& list, ELanguage language) {
    QStringList lines;
    for (const CQuoteLine& line : quote.lines) {
        lines << Line(line, list, language);
    }
    const auto money = [&](int64_t nCents) { return Money(nCents, list.strCurrency, language); };
    // If the quote is too large, the subtotal, discount and tax lines are dropped, leaving only
    // the message.
    if (!quote.bTooLarge) {
        lines << Tr(kSubtotal, language).arg(money(quote.nSubtotalCents));
        // A zero discount or tax rate adds no line.
        if (quote.terms.nDiscountHundredths > 0) {
            lines << Tr(kDiscount, language)
                         .arg(Percent(quote.terms.nDiscountHundredths, language),
                              money(quote.nDiscountCents));
        }
        if (quote.terms.nTaxHundredths > 0) {
            lines << Tr(kTax, language)
                         .arg(Percent(quote.terms.nTaxHundredths, language),
                              money(quote.nTaxCents));
        }
    }
    lines << Total(quote, list, language);
    // Sites left unquoted get a closing line with their count.
    if (quote.nSitesNotQuoted > 0) {
        lines << Tr(kNotQuoted.For(quote.nSitesNotQuoted), language).arg(quote.nSitesNotQuoted);
    }
    return lines;
}

} // namespace QuoteWords
