#pragma once

#include <QString>
#include <QStringList>

// The till receipt and its style preview as lines of text. Every line is built
// from values alone, so each layout can be checked without a printer; the
// services at the end only gather the values and send the lines.
namespace sales {

// One goods line as printed: the texts already in their display formats.
struct ReceiptItem {
    QString code, name, genericName, pattern, unit, origin, batch, approvalNo;
    QString quantity, price, amount;
};

// The receipt's paper: 55 mm holds 32 columns, anything wider 42 (the item
// area of style 1: 40).
struct ReceiptPaper {
    int style = 1;
    bool narrow = true;
};
ReceiptPaper receiptPaper(const QString& styleText, const QString& pageWidth);

struct ReceiptHead {
    QString title1, title2, unitName, cashier, billNo, dateText, timeText, clientName, points, phone;
    bool noCashier = false, noBillNo = false, noClient = false, noPoints = false;
};
QStringList receiptHeadLines(const ReceiptHead& head, bool narrow);

// The dash line, the column head line or lines and the dash line again; none
// for a style the narrow paper does not know.
QStringList receiptColumnHeadLines(const ReceiptPaper& paper);
QStringList receiptItemLines(const ReceiptPaper& paper, const ReceiptItem& item);

// The foot's values as the form shows them; each is put into the money (or
// quantity) format here, and one that formats empty is left out.
struct ReceiptFoot {
    QString quantityTotal, received, cash, change, preferential, payModeName;
    QString tail1, tail2, tail3, tail4;
    bool payModeBlock = false;
    int blankLines = 1;
};
QStringList receiptFootLines(const ReceiptPaper& paper, const ReceiptFoot& foot);

// One copy: head, column head, items, foot.
QStringList receiptCopyLines(const ReceiptPaper& paper, const ReceiptHead& head,
                             const QList<ReceiptItem>& items, const ReceiptFoot& foot);

// The style preview's choices, in the order the parameter form passes them.
struct PreviewOptions {
    bool noBillNo = false, noClient = false;
    QString tail4, tail3, tail2, tail1, title2, title1;
    bool payModeBlock = false, noCashier = false, clientPhone = false, noPoints = false;
};
// From the arguments as listed at TZwVar::WritePosStylePreview; missing ones
// count as empty or "N".
PreviewOptions previewOptions(const QStringList& arguments);
// Sample goods that fit the product kind ('0'..'8').
ReceiptItem previewSample(QChar productKind);
// All 14 styles at 32 columns.
QStringList previewLines(const PreviewOptions& options, const QString& unitName, QChar productKind,
                         const QString& dateText, const QString& timeText);

// Lines as a device takes them (GBK, CR LF) or as a ".txt" file holds them
// (UTF-8, CR LF).
QByteArray deviceBytes(const QStringList& lines);
QByteArray textFileBytes(const QStringList& lines);

} // namespace sales

namespace TZwVar {

// Prints the receipt of a saved bill on the till's receipt printer or into a
// file: every copy, then the drawer unless the target is a ".txt" file or
// PrnPOSNotCashBox is set. True when the receipt was written.
bool PrintPosReceipt(const QString& target, const QString& billNo, const QString& payModeName,
                     const QString& quantityTotal, const QString& received, const QString& cash,
                     const QString& change, const QString& preferential);

} // namespace TZwVar

namespace sales {

// Bound as TZwVar::WritePosStylePreview: the preview file of the parameter
// form, in UTF-8, complete on return.
void writePosStylePreview(const QStringList& arguments);

} // namespace sales
