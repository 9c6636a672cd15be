#pragma once

#include "io/InputFile.h"
#include "io/ReadProblem.h"
#include "model/PriceList.h"

#include <QString>

#include <functional>
#include <string_view>

class QIODevice;

// A reseller's price list as a CSV file:
//   currency,EUR                                   (optional first line)
//   item,part_number,description,unit_price[,currency][,per]
//   Elvar,TR-EL-01,Elvar base unit,"1450,00"
//   Installation,,On-site installation,300,,site
// A row is a bill item (named as io/QuoteNames.h says), or with "per" (site, project,
// ip_phone, analog_phone) a line of the reseller's own. A price is written as the language
// writes it, with a decimal point or a decimal comma (quoted where "," separates the columns),
// thousands grouped or not, and at most two decimals; never negative. Every bad row is told with
// its line and column and left out, a second row of the same item too; the rows after it are read.
namespace PriceListCsv {

// True when every row was read. The window takes regular files only: a FIFO without a writer
// would hold it; the command line reads pipes too.
bool Read(const QString& strPath, CPriceList* pList,
          const std::function<void(const CReadProblem&)>& onProblem,
          EInputKinds kinds = EInputKinds::AlsoStreams);
bool ReadFrom(QIODevice& device, const QString& strPath, CPriceList* pList,
              const std::function<void(const CReadProblem&)>& onProblem);

enum class ECents { Ok, NotPrice, Negative, TooLarge };
// "1450", "1450.5", "1450,50", "1.450,50", "1,450.50", " 12.00 ": whole cents, exactly. A
// single mark before three digits ("1.450") is neither, and refused.
ECents CentsOf(std::string_view text, int64_t* pCents);

} // namespace PriceListCsv
