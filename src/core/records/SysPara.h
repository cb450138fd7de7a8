#pragma once

#include <QChar>
#include <QList>
#include <QString>

// Where a system parameter is loaded from (see SysParaKeys.def).
enum class ParaSource { SPaEx, SPaExKind4, SPara, LocalFlag, LocalDays, Emd, Prn, Pos, Hold, Fixed, Form };

// All switches and values that change the system's behaviour. Switches hold
// "Y" for on; anything else is off.
struct TSysParaRecord {
#define ZQ_SYSPARA(name, source) QString name;
#include "core/records/SysParaKeys.def"
#undef ZQ_SYSPARA
    // Shown by the stock-in forms: the invoice-number field, the payment-days
    // and due-date columns.
    QChar ShowInInvoiceNo;
    QChar ShowPayDays;
    QChar ProductKind;   // '0'..'8'
    quint8 SysModel = 0; // 0 standard interface, 1 concise interface
};

extern TSysParaRecord TSysPara;

// A switch of the parameters is on when it holds "Y".
inline bool isOn(const QString& flag) {
    return flag == QLatin1String("Y");
}

struct SysParaKey {
    const char* name;
    ParaSource source;
    QString TSysParaRecord::*field;
};

// Every text parameter in record order, so code can find one by its key.
const QList<SysParaKey>& SysParaKeys();
// The field of a key (exact spelling); nullptr for an unknown key.
QString* SysParaField(const QString& key);
