#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The function codes a group can hold, as the group rights window lays them
// out: one check box per code, page by page. The rights check takes the kind
// of a code from here, so a code's kind is written down once.
namespace shell {

enum class RightKind {
    Positive,    // held = allowed; a refusal is shown
    Silent,      // held = allowed; the caller hides or blanks the value
    Restriction, // held = forbidden; the caller shows its own refusal
};

struct FunctionBox {
    const char* box;  // the check box: "c" + code, or one of the three "cb" boxes
    const char* code; // the two-letter code the program checks
    const char* page;
    const char* caption;
    RightKind kind;
    // The caption with the goods word of the product at "%1"; null when the
    // caption does not name the goods.
    const char* goodsCaption = nullptr;
};

// Every box in page order, and within a page in the window's order.
const QList<FunctionBox>& functionBoxes();
// The pages in the window's order.
QStringList functionPages();
// The caption of a box for the product's goods word.
QString boxCaption(const FunctionBox& box, const QString& goodsWord);
// Codes the program checks that no box grants, so only "ADMIN" holds them.
const QStringList& codesWithoutBox();
// The kind of a code; a code that is in no box is positive.
RightKind rightKind(const QString& code);

} // namespace shell
