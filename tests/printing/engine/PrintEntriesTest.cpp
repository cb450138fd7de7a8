/*
 * Tests the print entry points that `registerPrinting` binds. A direct print looks up the routine
 * registered under its name and passes it a `PrintCall` carrying the base selection, the bill
 * number, any extra value, and options of its own. Those options are the current dialog only while
 * the routine runs. When no routine is registered, the user gets the not-installed message through
 * the scripted message port. The fixture registers printing before each test and clears the
 * routine registry after it, so routines never carry over between tests.
 */
#include "printing/engine/PrintEntries.h"

#include "core/ports/Bindings.h"
#include "core/services/PrintServices.h"
#include "platform/ui/Form.h"
#include "printing/Register.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace printentries {

class PrintEntries : public testing::Test {
  protected:
    PrintEntries() { registerPrinting(); }
    // Clearing here keeps a routine added by one test from answering another test's print.
    ~PrintEntries() override { printing::routines().clear(); }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
};

TEST_F(PrintEntries, RegistrationBindsEveryPrintEntry) {
    // The contains check is an ASSERT so that indexing never reads a hook that is absent; the loop
    // stops at the first missing one.
    const QMap<QString, bool> states = hookStates();
    for (const char* hook : {"printDocument", "printPriceLabels", "printSinglePriceLabel",
                             "printStockRemainTable", "printPurchaseOrder", "printCarPreOrder",
                             "printQuotationPriceList", "printStockCheckList", "salesDailyReportDialog"}) {
        ASSERT_TRUE(states.contains(hook)) << hook;
        EXPECT_TRUE(states[hook]) << hook;
    }
}

// The prints without the dialog reach their routine with their arguments,
// on options of their own made current for the print only; without the
// routine the user is told once.
TEST_F(PrintEntries, DirectPrintsReachTheirRoutinesOnOptionsOfTheirOwn) {
    // Each case names the routine to register, the call that should reach it, and the `firstText`
    // and `billNo` expected in the call.
    const struct {
        const char* routine;
        std::function<void()> print;
        const char* first;
        const char* number;
    } cases[] = {
        {"TDBVar.PrintPurchaseOrder", [] { TDBVar::PrintPurchaseOrder(" select * from V_aIndent ", "DD01"); },
         " select * from V_aIndent ", "DD01"},
        {"TDBVar.PrintCarPreOrder", [] { TDBVar::PrintCarPreOrder(" select * from V_bCarPre ", "CP01"); },
         " select * from V_bCarPre ", "CP01"},
        {"TDBVar.PrintQuotationPriceList",
         [] { TDBVar::PrintQuotationPriceList(" select * from V_aOutPrice ", "BJ01"); },
         " select * from V_aOutPrice ", "BJ01"},
        {"TDBVar.PrintStockCheckList", [] { TDBVar::PrintStockCheckList("PD01"); }, "", "PD01"},
        {"TDBVar.PrintPriceLabels",
         [] { TDBVar::PrintPriceLabels("成批彩打", "select * from V_aMateSel", ""); },
         "select * from V_aMateSel", ""},
        {"TDBVar.PrintStockRemainTable",
         [] {
             // The stock table passes a request struct instead of a selection and number, so both
             // expected texts are empty; the store name is checked through `extra`.
             TDBVar::PrintStockRemainTable({"一号库", "张三", "2024-03-05", " and 1=1 ", {}, true, false});
         },
         "", ""},
    };
    for (const auto& c : cases) {
        std::vector<printing::PrintCall> calls;
        bool current = false;
        // The handler also records whether `currentDialog()` points at this call's own options at
        // the moment the routine runs.
        printing::routines().add(c.routine, [&](const printing::PrintCall& call) {
            calls.push_back(call);
            current = printing::currentDialog() == &call.options;
        });
        c.print();
        ASSERT_EQ(calls.size(), 1) << c.routine;
        EXPECT_EQ(calls[0].firstText, c.first) << c.routine;
        EXPECT_EQ(calls[0].billNo, c.number) << c.routine;
        EXPECT_TRUE(current) << c.routine;
        // Once the print returns, no dialog is current, so these options cannot outlive the call.
        EXPECT_EQ(printing::currentDialog(), nullptr) << c.routine;
        if (QString(c.routine) == "TDBVar.PrintPriceLabels") {
            EXPECT_EQ(calls[0].extra, QVariant("成批彩打"));
        }
        if (QString(c.routine) == "TDBVar.PrintStockRemainTable") {
            EXPECT_EQ(calls[0].extra.value<TDBVar::StockRemainTableRequest>().storeName, "一号库");
        }

        // With the registry empty, the same print finds no routine; the queued OK answer lets the
        // message box return.
        printing::routines().clear();
        messages.port.answer(ui::AnswerOk);
        c.print();
        ASSERT_FALSE(messages.port.shown.isEmpty()) << c.routine;
        EXPECT_EQ(messages.port.shown.last().text, "此功能尚未安装") << c.routine;
    }
    // One message per case overall proves that each print told the user exactly once, and only
    // when its routine was missing.
    EXPECT_EQ(messages.port.shown.size(), std::size(cases));
}

// The cashier's daily report dialog gets the maker, the date and the
// omit-zero flag before it is shown modally; until it is installed the user
// is told.
TEST_F(PrintEntries, TheSalesDailyReportOpensItsDialogWithItsValues) {
    // No form is registered under `TBeginDayRpt_F` yet, so the report can only say it is not
    // installed.
    messages.port.answer(ui::AnswerOk);
    bindings().salesDailyReportDialog("张三", "2024-03-05", 1);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");

    bindings().forms.add({"TBeginDayRpt_F"}, [] { return std::make_unique<ui::Form>(); });
    for (const int mode : {1, 0}) {
        QStringList seen;
        // The zero-delay timer fires inside the modal loop; it reads the three properties and
        // closes the dialog so that the call below returns. With no modal widget open, `seen`
        // stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            seen << dialog->property("ReportMaker").toString() << dialog->property("ReportDate").toString()
                 << dialog->property("OmitZeroQuantity").toString();
            dialog->close();
        });
        bindings().salesDailyReportDialog("张三", "2024-03-05", mode);
        // The mode is shown as a boolean text: mode 1 gives "true" and mode 0 gives "false".
        EXPECT_EQ(seen, (QStringList{"张三", "2024-03-05", mode ? "true" : "false"})) << mode;
    }
}

} // namespace printentries
