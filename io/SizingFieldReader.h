#pragma once

#include "io/JsonNames.h"
#include "io/ReadProblem.h"
#include "model/ModelFit.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace SizingFileParts {

// Reads a sizing file's JSON objects one after another, each field checked, keeping the
// first problem at the place the file has its value.
class CFieldReader {
public:
    CFieldReader(const QString& strFile, const QByteArray& bytes, CReadProblem* pProblem)
        : m_strFile(strFile), m_bytes(bytes), m_pProblem(pProblem) {}

    void SetNames(CJsonNames names) { m_names = std::move(names); }

    // The problem at the field's value, where the file has it.
    bool Fail(EProblem kind, const QString& field, const QString& value = {},
              const QString& detail = {}, int64_t nLimit = 0);

    // Shares that take more than all calls, at the trunk share (else the internal one).
    bool FailShares(const QString& path, double dInternal, double dTrunk);

    // Every field of obj must be one of names.
    bool OnlyKnown(const QJsonObject& obj, const QString& path,
                   std::initializer_list<const char*> names);
    bool OnlyKnown(const QJsonObject& obj, const QString& path,
                   const std::vector<const char*>& names);

    // A whole number in nMin .. nMax; an absent field leaves *pOut. allowed: how the message
    // says the range, where it is not nMin–nMax (a list of values).
    bool Int(const QJsonObject& obj, const QString& path, const char* name, int64_t nMin,
             int64_t nMax, int32_t* pOut, const char* allowed = nullptr);

    // A number in dMin .. dMax (bOpen: both ends excluded).
    bool Real(const QJsonObject& obj, const QString& path, const char* name, double dMin,
              double dMax, bool bOpen, double* pOut, const char* allowed = nullptr);
    // The same with each end excluded on its own ("0 < x ≤ 1").
    bool RealIn(const QJsonObject& obj, const QString& path, const char* name, double dMin,
                double dMax, bool bLowOpen, bool bHighOpen, double* pOut,
                const char* allowed = nullptr);

    bool Bool(const QJsonObject& obj, const QString& path, const char* name, bool* pOut);

    bool Text(const QJsonObject& obj, const QString& path, const char* name, int32_t nMaxChars,
              std::string* pOut);

    // An object or nothing: *pOut stays empty for an absent field.
    bool Object(const QJsonObject& obj, const QString& path, const char* name, QJsonObject* pOut);

    // The ten numbers and the external memory of a mix.
    bool Mix(const QJsonObject& obj, const QString& path, CMix* pMix);

    static QString Path(const QString& path, const QString& name);
    static QString ValueText(const QJsonValue& v);
    static QString RangeText(int64_t nMin, int64_t nMax);

private:
    QString m_strFile;
    const QByteArray& m_bytes;
    CReadProblem* m_pProblem;
    CJsonNames m_names;
};

} // namespace SizingFileParts
