#pragma once

#include "platform/rpt/Items.h"
#include "printing/engine/Routines.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

// The short prints of one stock-out bill: the counter receipt "样式四(出库小票)",
// the till receipt of a clinic or service sale "样式十七(消费单)" and the
// one-sheet "销售汇总单".
namespace printing {

// The counter receipt on TRptStat6_F.QRaOutMemo.
void PrintOutReceipt(const PrintCall& call);
// The consumption receipt on TRptStat6_F.QuickRepXFD; the call's first text
// is the amount the customer paid, empty when the caller has none.
void PrintConsumptionReceipt(const PrintCall& call);
// The sales summary on TRpt_C_F.QuickRepOut_SaleSum.
void PrintSalesSummary(const PrintCall& call);

// Adds the three under their dispatch names.
void RegisterReceipts();

namespace receipts {

// One printed line of the consumption receipt.
struct ReceiptLine {
    QString goodsId;
    QString name;
    QVariant quantity;
    QVariant unitPrice;
    QVariant amount;
};

// The layout's labels the placement takes its columns, fonts and first top
// from: the "服务费用" heading, the "项目", "数量" and "单价" heads, the
// doctor's and the balance's header labels.
struct ReceiptAnchors {
    rpt::Label servicesHead;  // QRLabel48
    rpt::Label itemHead;      // QRLabel51
    rpt::Label quantityHead;  // QRLabel52
    rpt::Label priceHead;     // QRLabel53
    rpt::Label doctor;        // QRLabel46
    rpt::Label balance;       // QRLabel47
    double reportWidth = 200; // pixels between the side margins
};

struct ReceiptContent {
    std::vector<ReceiptLine> lines; // in the bill's order
    QString paymentMode;
    // The paid amount as NormalizeNumberText leaves it, or empty when the
    // caller passed none.
    QString paid;
    QDateTime printedAt;
    QString tail;
};

struct ReceiptPlacement {
    std::vector<rpt::Item> items; // labels and the tail's rich text, in placing order
    double bandHeight = 0;
};

// The consumption receipt's lines as placed by hand below the heads: the
// service lines (a goods code holding "FW"), the "药物费用" heading with its
// column heads, the other lines, the payment, total, paid amount, change and
// date, the signature line and the tail. Without a paid amount the paid and
// change values stay empty rather than telling the customer a negative change.
ReceiptPlacement PlaceConsumptionReceipt(const ReceiptAnchors& anchors, const ReceiptContent& content);

// One line's three labels (name, quantity, unit price) at the top.
void AddConsumptionReceiptLine(const ReceiptAnchors& anchors, const ReceiptLine& line, double top,
                               std::vector<rpt::Item>& items);

// The page length, in tenths of a millimetre, of a receipt whose only band is
// bandHeight pixels high: the margins turned to pixels, 30 pixels to spare.
double ConsumptionReceiptLength(double bandHeight, double topMarginTenths, double bottomMarginTenths);

} // namespace receipts

} // namespace printing
