#pragma once

#include <QString>

// The current company unit's bill-number prefixes and formats, as
// TDBVar::ReadCompanyNumberFormats last loaded them. A format counts only for
// its separator ("-" anywhere) and its date form ("YYMMDD" or the month).
struct TCompanyInforRecord {
    QString InDentPre;
    QString ReceiptPre;
    QString InWarePre;
    QString PricePre;
    QString HoldPre;
    QString PactPre;
    QString OutBasePre;
    QString ChkPre;
    QString FixPre;
    QString InDentFmt;
    QString ReceiptFmt;
    QString InWareFmt;
    QString PriceFmt;
    QString HoldFmt;
    QString PactFmt;
    QString OutBaseFmt;
    QString ChkFmt;
    QString FixFmt;
};

extern TCompanyInforRecord TCompanyInfor;
