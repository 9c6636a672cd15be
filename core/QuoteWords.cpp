#include "core/QuoteWords.h"

#include "core/QuoteWordsTexts.h"
#include "io/BilingualTextQt.h"
#include "io/LabelLanguage.h"
#include "io/SafeTextQt.h"
#include "model/Catalogue.h"

using namespace QuoteWordsTexts;

namespace QuoteWords {

QString Amount(int64_t nCents, int nLanguage) {
    const bool bSpanish = nLanguage == Labels::kSpanish;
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
        if (bGroup && i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += group;
        }
        grouped += whole[i];
    }
    const uint64_t nRest = nMagnitude % 100;
    return (bNegative ? QStringLiteral("−") : QString()) + grouped + (bSpanish ? u',' : u'.') +
           QChar(u'0' + static_cast<char16_t>(nRest / 10)) +
           QChar(u'0' + static_cast<char16_t>(nRest % 10));
}

QString Money(int64_t nCents, const std::string& strCurrency, int nLanguage) {
    const QString amount = Amount(nCents, nLanguage);
    if (strCurrency.empty()) {
        return amount;
    }
    const QString code = QString::fromStdString(strCurrency);
    return nLanguage == Labels::kSpanish ? amount + u' ' + code : code + u' ' + amount;
}

QString Percent(int32_t nHundredths, int nLanguage) {
    QString text = QString::number(nHundredths / 100);
    if (nHundredths % 100 != 0) {
        QString decimals = QStringLiteral("%1").arg(nHundredths % 100, 2, 10, QChar(u'0'));
        if (decimals.endsWith(u'0')) {
            decimals.chop(1);
        }
        text += (nLanguage == Labels::kSpanish ? u',' : u'.') + decimals;
    }
    return text + QStringLiteral(" %");
}

QString ItemName(const CQuoteItem& item, const CPriceList& list, int nLanguage) {
    switch (item.kind) {
    case EQuoteItem::Model: {
        const ProductRow* pRow = FindProduct(item.nValue);
        return pRow != nullptr ? QString::fromLatin1(pRow->name.data(),
                                                     static_cast<qsizetype>(pRow->name.size()))
                               : QString();
    }
    case EQuoteItem::IpPhoneLicence:
        return Tr(kIpPhoneLicence, nLanguage).arg(item.nValue);
    case EQuoteItem::G729Licence:
        return Tr(kG729Licence, nLanguage).arg(item.nValue);
    case EQuoteItem::RecordingLicence:
        return Tr(kRecordingLicence, nLanguage).arg(item.nValue);
    case EQuoteItem::ExternalMemory:
        return Tr(kMemory, nLanguage)
            .arg(item.nValue > 0 && static_cast<size_t>(item.nValue) < kExternalMemoryKB.size()
                     ? kExternalMemoryKB[static_cast<size_t>(item.nValue)] / 1024
                     : 0);
    case EQuoteItem::Own:
        return item.nValue >= 0 && static_cast<size_t>(item.nValue) < list.own.size()
                   ? QString::fromStdString(list.own[static_cast<size_t>(item.nValue)].strName)
                   : QString();
    }
    return {};
}

QString ListRead(const std::string& strListDate, const CPriceList& list, int nLanguage) {
    const auto nItems = static_cast<long long>(list.prices.size() + list.own.size());
    return Tr(kListRead.For(nItems), nLanguage)
        .arg(SafeText::Escaped(QString::fromStdString(strListDate)))
        .arg(nItems);
}

QString Line(const CQuoteLine& line, const CPriceList& list, int nLanguage) {
    QString name = ItemName(line.item, list, nLanguage);
    if (!line.bPriced) {
        return Tr(kNoPrice, nLanguage).arg(name);
    }
    const CPrice* pPrice = list.PriceOf(line.item);
    if (pPrice != nullptr && !pPrice->strPartNumber.empty()) {
        name = Tr(kPartNumber, nLanguage).arg(name, QString::fromStdString(pPrice->strPartNumber));
    }
    return Tr(kLine, nLanguage)
        .arg(name, QString::number(line.nQuantity),
             Money(line.nUnitCents, list.strCurrency, nLanguage),
             Money(line.nAmountCents, list.strCurrency, nLanguage));
}

QString Total(const CProjectQuote& quote, const CPriceList& list, int nLanguage) {
    if (quote.bTooLarge) {
        return Tr(kTooLarge, nLanguage);
    }
    QString total =
        Tr(kTotal, nLanguage).arg(Money(quote.nTotalCents, list.strCurrency, nLanguage));
    if (!quote.missing.empty()) {
        const auto nMissing = static_cast<long long>(quote.missing.size());
        total += QStringLiteral(" (") + Tr(kWithout.For(nMissing), nLanguage).arg(nMissing) + u')';
    }
    return total;
}

QStringList Lines(const CProjectQuote& quote, const CPriceList& list, int nLanguage) {
    QStringList lines;
    for (const CQuoteLine& line : quote.lines) {
        lines << Line(line, list, nLanguage);
    }
    const auto money = [&](int64_t nCents) { return Money(nCents, list.strCurrency, nLanguage); };
    if (!quote.bTooLarge) {
        lines << Tr(kSubtotal, nLanguage).arg(money(quote.nSubtotalCents));
        if (quote.terms.nDiscountHundredths > 0) {
            lines << Tr(kDiscount, nLanguage)
                         .arg(Percent(quote.terms.nDiscountHundredths, nLanguage),
                              money(quote.nDiscountCents));
        }
        if (quote.terms.nTaxHundredths > 0) {
            lines << Tr(kTax, nLanguage)
                         .arg(Percent(quote.terms.nTaxHundredths, nLanguage),
                              money(quote.nTaxCents));
        }
    }
    lines << Total(quote, list, nLanguage);
    if (quote.nSitesNotQuoted > 0) {
        lines << Tr(kNotQuoted.For(quote.nSitesNotQuoted), nLanguage).arg(quote.nSitesNotQuoted);
    }
    return lines;
}

} // namespace QuoteWords
