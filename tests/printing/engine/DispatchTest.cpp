/*
 * Tests the print dispatch. RunPrint takes a PrintRun made of options, the kind, the base
 * statement, the bill number and callbacks. It runs the input check, saves, and then either calls
 * the routine that ChooseRoutine picks from the kind, style caption and position, or calls the
 * custom-format callback. The fixture records each routine it registers in printing::routines(),
 * along with the DirectPrint and OfferA4Reprint flags at the moment of the call. The registry,
 * TPrnInfor and the maker word are global, so they are reset on the way in and on the way out.
 * Separate tests cover SettlePrintMode, ChooseRoutine and the registry.
 */
#include "printing/engine/Dispatch.h"

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/workstation/TextFiles.h"
#include "printing/engine/Routines.h"
#include "support/FakeMainWindow.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace dispatchtest {

// What a recording routine saw of its call.
struct Seen {
    // routine is the name the handler was registered under, first and bill are the call's
    // firstText and billNo, and direct and offerA4 are the global flags as they stood when the
    // routine ran.
    QString routine;
    QString first;
    QString bill;
    QVariant extra;
    bool direct = false;
    bool offerA4 = false;
};

// A print of one kind on a workstation of its own, with every routine it
// may reach recorded instead of printed.
class Dispatching : public testing::Test {
  protected:
    // The maker word "产 地" is the one the 样式二(含产 地) captions in the cases are composed with, so
    // those captions only match while it is set.
    Dispatching() {
        printing::routines().clear();
        TPrnInfor = TPrnInforRecord();
        TSysPara.OriginWord = QStringLiteral("产 地");
    }
    // Undoes the constructor's global changes and also resets TDBVar's state, so a flag left set
    // here can't reach another test.
    ~Dispatching() override {
        printing::routines().clear();
        TPrnInfor = TPrnInforRecord();
        TSysPara.OriginWord.clear();
        TDBVar::resetState();
    }

    // The handler captures the name it was added under, so Seen tells which name was reached, and
    // it snapshots the flags during the call rather than after RunPrint returns.
    void record(const QString& routine) {
        printing::routines().add(routine, [this, routine](const printing::PrintCall& call) {
            seen << Seen{routine,
                         call.firstText,
                         call.billNo,
                         call.extra,
                         TDBVar::state().DirectPrint,
                         TPrnInfor.OfferA4Reprint};
        });
    }

    // The options of a print the checks let through: a title, the style
    // (its caption and position) and rows per page.
    static printing::MemoryOptions printable(const QString& kind, const QString& caption, int position) {
        // A kind that ControlsOfKind doesn't know gets no title or style. It still gets 17 rows
        // per page with cbMaxPrnRow ticked.
        printing::MemoryOptions options;
        if (const printing::KindControls* controls = printing::ControlsOfKind(kind)) {
            options.setText(controls->titleEdit, "清单");
            options.setText(controls->styleList, caption);
            options.setIndex(controls->styleList, position);
        }
        options.setText("eRowCount_Max", "17");
        options.setChecked("cbMaxPrnRow", true);
        return options;
    }

    // The fields go in order: options, kind, base statement, bill number, input check, save
    // counter, history recorder, custom-format counter and OK-button recorder. The check passes an
    // empty focus callback. options is captured by reference, so it must outlive the run.
    printing::PrintRun run(printing::MemoryOptions& options, const QString& kind) {
        return {options,
                kind,
                " select * from V_base where 1=1 ",
                "XS0001",
                [&options, kind] { return printing::RefuseMissingInput(options, kind, {}); },
                [this] { ++saves; },
                [this](const QString& edit) { histories << edit; },
                [this] { ++customFormats; },
                [this](bool enabled) { okStates << enabled; }};
    }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    FakeMainWindow main;
    QList<Seen> seen;
    int saves = 0;
    QStringList histories;
    int customFormats = 0;
    QList<bool> okStates;
};

// Every style of every kind: the routine under its name, the base statement
// or an empty text first, the bill, and the routine's own argument.
TEST_F(Dispatching, EachStyleReachesItsRoutineWithItsArguments) {
    const QString base = " select * from V_base where 1=1 ";
    // These texts are written into eSubTitle and eOther_AccNo for every case. The 样式三(含大类) case
    // expects them back as its extra.
    const QStringList supplyTexts = {"零（部）件供应单", "开户行：工行 123"};
    // baseFirst says whether the routine's first text is the base statement or empty, and extra is
    // the routine's own argument, compared with QVariant equality.
    const struct {
        const char* kind;
        const char* caption;
        int position;
        const char* routine; // "" for the custom format
        bool baseFirst;
        QVariant extra;
    } cases[] = {
        {"出库单", "样式一", 0, "TDBVar.PrintOutList", false, {}},
        {"出库单", "样式二(含产 地)", 1, "TDBVar.PrintOutOriginList", false, {}},
        {"出库单", "样式二(含空白线)", 2, "TDBVar.PrintOutRuledList", false, QString("2")},
        {"出库单", "样式三(含大类)", 3, "TDBVar.PrintOutSupplyNote", false, supplyTexts},
        {"出库单", "样式四(出库小票)", 4, "TDBVar.PrintOutReceipt", false, {}},
        {"出库单", "样式五(含欠款)", 5, "TDBVar.PrintOutDebtNote", false, {}},
        {"出库单", "样式六(销售出库单)", 6, "TZwVar.PrintSaleOutNote", false, QChar('X')},
        {"出库单", "样式七(货运方式)", 7, "TZwVar.PrintOutTrafficList", false, {}},
        {"出库单", "样式八(含批号)", 8, "TZwVar.PrintOutBatchNote", false, {}},
        {"出库单", "样式九(含有效期)", 9, "TZwVar.PrintOutValidDateNote", false, {}},
        {"出库单", "样式十(含批号、零售价)", 10, "TZwVar.PrintOutBatchRetailNote", false, {}},
        {"出库单", "样式十一(OTC)", 11, "TZwVar.PrintOutOtcNote", false, {}},
        {"出库单", "样式十二(页小计)", 12, "TDBVar.PrintOutPageSubtotalNote", false, {}},
        {"出库单", "样式十三(销售送货单)", 13, "TZwVar.PrintSaleDeliveryNote", false, {}},
        {"出库单", "样式十四(价目表)", 14, "TDBVar.PrintOutPriceListNote", false, {}},
        {"出库单", "样式十五(销售单)", 15, "TDBVar.PrintOutSalesList", false, {}},
        {"出库单", "样式十六(财务)", 16, "TZwVar.PrintSaleOutNote", false, QChar('C')},
        {"出库单", "样式十七(消费单)", 17, "TDBVar.PrintConsumptionReceipt", true, {}},
        {"出库单", "样式十八(同二)", 18, "TDBVar.PrintOutSubtotalList", true, {}},
        {"出库单", "样式十九(件数)", 19, "TDBVar.PrintOutPiecesList", true, {}},
        {"出库单", "样式二十(有效期)", 20, "TDBVar.PrintOutExpiryNote", false, {}},
        {"出库单", "样式二十一(提货人)", 21, "TZwVar.PrintOutPickupNote", false, {}},
        {"出库单", "样式二十二(审核人)", 22, "TZwVar.PrintOutAuditorNote", false, {}},
        {"出库单", "样式二十三(换行)", 23, "TZwVar.PrintOutWrapNote", false, {}},
        {"出库单", "样式二十四(合格)", 24, "TZwVar.PrintOutQualifiedNote", false, {}},
        {"出库单", "样式二十五(件数)", 25, "TZwVar.PrintOutPiecesNote", false, {}},
        {"出库单", "样式二十六(发货仓库)", 26, "TZwVar.PrintOutStoreNote", false, {}},
        {"出库单", "样式二十七(配送)", 27, "TZwVar.PrintOutDistributionNote", false, {}},
        {"出库单", "发货凭证", 28, "TZwVar.PrintShipVoucher", false, {}},
        {"出库单", "发货单(含税)", 29, "TZwVar.PrintTaxDeliveryNote", false, {}},
        {"出库单", "发票清单", 30, "TZwVar.PrintInvoiceList", false, {}},
        {"出库单", "销售汇总单", 31, "TDBVar.PrintSalesSummary", false, {}},
        {"出库单", "自定义格式", 33, "", false, {}},
        {"出库单", "增值税发票清单(套打)", 32, "TDBVar.PrintVatInvoiceList", false, {}},
        {"出库单", "门诊收费专用收据(套打)", 33, "TDBVar.PrintClinicFeeReceipt", false, {}},

        {"入库单", "样式一", 0, "TDBVar.PrintInList", true, {}},
        {"入库单", "样式二(含产 地)", 1, "TDBVar.PrintInOriginList", true, {}},
        {"入库单", "样式三(入库通知单)", 2, "TZwVar.PrintInNotice", true, QChar('3')},
        {"入库单", "样式四", 3, "TDBVar.PrintInSupplierList", true, {}},
        {"入库单", "样式五(页小计)", 4, "TDBVar.PrintInPageSubtotalNote", true, {}},
        {"入库单", "样式六(零售价)", 5, "TDBVar.PrintInRetailPriceNote", true, {}},
        {"入库单", "样式七(预定售价)", 6, "TDBVar.PrintInPresetPriceNote", true, {}},
        {"入库单", "样式八(验收)", 7, "TZwVar.PrintInNotice", true, QChar('8')},
        {"入库单", "样式九(存储)", 8, "TZwVar.PrintInStorageNotice", true, {}},
        {"入库单", "样式十(进货单)", 9, "TZwVar.PrintPurchaseNote", true, {}},
        {"入库单", "样式十一(零散数)", 10, "TZwVar.PrintInLooseNote", true, {}},
        {"入库单", "入库调价单", 11, "TZwVar.PrintInPriceAdjust", true, {}},
        {"入库单", "供应商销售单", 12, "TDBVar.PrintSupplierSalesNote", true, {}},
        {"入库单", "自定义格式", 13, "", false, {}},

        {"结算单", "样式一", 0, "TDBVar.PrintSettlementList", true, {}},
        {"结算单", "样式二", 1, "TDBVar.PrintSettlementSheet", true, {}},
        {"结算单", "样式(社会/大车)", 2, "TDBVar.PrintSettlementSheetTruck", true, {}},
        {"结算单", "样式(政府)", 3, "TDBVar.PrintSettlementSheetGov", true, {}},

        {"报修单", "样式一(报修单)", 0, "TDBVar.PrintRepairOrder", true, {}},
        {"报修单", "样式二(维修委托书)", 1, "TDBVar.PrintRepairCommission", true, {}},
        {"报修单", "样式三(机动车维修委托书)", 2, "TDBVar.PrintVehicleRepairCommission", true, {}},
        {"报修单", "外出委托施工单", 3, "TDBVar.PrintOutsideWorkOrder", true, {}},

        {"价签", "样式一", 0, "TDBVar.PrintPriceLabels", false, QString("样式一")},
        {"价签", "成批彩打", 1, "TDBVar.PrintPriceLabels", true, QString("成批彩打")},
        {"价签", "彩打(含通用名)", 2, "TDBVar.PrintPriceLabels", true, QString("彩打(含通用名)")},
        {"价签", "自定义格式", 3, "", false, {}},

        {"处方", "样式一", 0, "TZwVar.PrintRecipe", false, 1},
        {"处方", "样式二(临床诊断)", 1, "TZwVar.PrintRecipe", false, 2},
        {"处方", "样式三(门诊病历)", 2, "TZwVar.PrintOutpatientRecord", false, {}},
        {"处方", "样式四(处方笺)", 3, "TZwVar.PrintRecipeSheet", false, {}},
        {"处方", "样式五(注射单)", 4, "TZwVar.PrintInjectionSheet", false, {}},
        {"处方", "样式六(调配者)", 5, "TZwVar.PrintRecipeWithDispenser", false, {}},

        {"养护单", "样式一", 0, "TZwVar.PrintDrugCareRecord", true, 1},
        {"养护单", "样式二(库存数量)", 1, "TZwVar.PrintDrugCareRecord", true, 2},
        {"养护单", "样式三(自动换行)", 2, "TZwVar.PrintDrugCareRecord", true, 3},
    };
    // Every named routine is registered before any case runs. Captions sharing a routine name
    // re-register the same recorder under that name.
    for (const auto& c : cases)
        if (*c.routine)
            record(c.routine);
    for (const auto& c : cases) {
        const QString label = QString("%1 %2").arg(c.kind, c.caption);
        seen.clear();
        customFormats = 0;
        printing::MemoryOptions options = printable(c.kind, c.caption, c.position);
        options.setText("eSubTitle", supplyTexts[0]);
        options.setText("eOther_AccNo", supplyTexts[1]);
        printing::RunPrint(run(options, c.kind));
        // A custom-format style calls the counter once and reaches no routine.
        if (!*c.routine) {
            EXPECT_EQ(customFormats, 1) << label.toStdString();
            EXPECT_TRUE(seen.isEmpty()) << label.toStdString();
            continue;
        }
        ASSERT_EQ(seen.size(), 1) << label.toStdString();
        EXPECT_EQ(customFormats, 0) << label.toStdString();
        EXPECT_EQ(seen[0].routine, c.routine) << label.toStdString();
        EXPECT_EQ(seen[0].first, c.baseFirst ? base : QString()) << label.toStdString();
        EXPECT_EQ(seen[0].bill, "XS0001") << label.toStdString();
        EXPECT_EQ(seen[0].extra, c.extra) << label.toStdString();
        // Only the freight list offers the preview's A4 re-print.
        EXPECT_EQ(seen[0].offerA4, QString(c.caption) == "样式七(货运方式)") << label.toStdString();
        // After each print, OfferA4Reprint must not stay set for any caption but the freight list.
        EXPECT_FALSE(TPrnInfor.OfferA4Reprint && QString(c.caption) != "样式七(货运方式)");
    }
    // No style of any kind shows a message, since every routine is registered and every input is
    // filled.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// The maker word is part of the caption the dispatch compares; a caption
// composed with another word, or a kind word outside the seven, prints
// nothing.
TEST(ChooseRoutine, ComposesTheMakerWordAndKnowsNothingElse) {
    // For position 1, the caption is composed as 样式二(含 plus the maker word plus ), so "厂家" matches
    // the stock-in caption with 厂家. The caption without the blank, or with a literal %1, doesn't
    // match. An unknown kind, position 4 for 结算单 and an empty caption at -1 each give nothing.
    EXPECT_EQ(printing::ChooseRoutine("出库单", "样式二(含产 地)", 1, "产 地")->routine,
              "TDBVar.PrintOutOriginList");
    EXPECT_EQ(printing::ChooseRoutine("入库单", "样式二(含厂家)", 1, "厂家")->routine,
              "TDBVar.PrintInOriginList");
    EXPECT_FALSE(printing::ChooseRoutine("出库单", "样式二(含产地)", 1, "产 地"));
    EXPECT_FALSE(printing::ChooseRoutine("出库单", "样式二(含%1)", 1, "产 地"));
    EXPECT_FALSE(printing::ChooseRoutine("盘点单", "样式一", 0, "产 地"));
    EXPECT_FALSE(printing::ChooseRoutine("结算单", "样式五", 4, "产 地"));
    EXPECT_FALSE(printing::ChooseRoutine("价签", "", -1, "产 地"));
}

// Before their routine the price tag remembers its checker and its style,
// the prescription its diagnosis.
TEST_F(Dispatching, PriceTagsAndPrescriptionsRememberTheirInputsFirst) {
    record("TDBVar.PrintPriceLabels");
    record("TZwVar.PrintRecipe");
    printing::MemoryOptions tag = printable("价签", "成批彩打", 1);
    printing::RunPrint(run(tag, "价签"));
    // The price tag records eMatePriceMan's history and writes the chosen caption as the first
    // line of the StylePrice file.
    EXPECT_EQ(histories, QStringList{"eMatePriceMan"});
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("StylePrice")), "成批彩打");

    histories.clear();
    printing::MemoryOptions prescription = printable("处方", "样式一", 0);
    printing::RunPrint(run(prescription, "处方"));
    EXPECT_EQ(histories, QStringList{"eDiagnosis"});
    // Both routines ran, so remembering the inputs did not stop either print.
    EXPECT_EQ(seen.size(), 2);
}

// The first missing input of the kind refuses the print with its word; the
// drug-care record needs no title; nothing is saved or printed after a
// refusal and the button is enabled again.
TEST_F(Dispatching, MissingInputRefusesThePrintByKind) {
    // A blank with a trailing space means the control is filled with three blanks and looked up by
    // its trimmed name. An eStyle name is emptied by setting its index to -1.
    const struct {
        const char* name;
        const char* kind;
        const char* blank; // the control left empty
        const char* word;  // "" when the print goes on
        const char* focus;
    } cases[] = {
        {"outbound title", "出库单", "eTitleOut", "标题", "eTitleOut"},
        {"stock-in title", "入库单", "eTitleIn", "标题", "eTitleIn"},
        {"repair title", "报修单", "eTitleCarFix", "标题", "eTitleCarFix"},
        {"settlement title", "结算单", "eTitleSettle", "标题", "eTitleSettle"},
        {"price-tag title", "价签", "eTitlePrice", "标题", "eTitlePrice"},
        {"prescription title", "处方", "eTitleRecipe", "标题", "eTitleRecipe"},
        {"title of blanks only", "出库单", "eTitleOut ", "标题", "eTitleOut"},
        {"no style", "入库单", "eStyleIn", "样式", "eStyleIn"},
        {"no rows per page", "出库单", "eRowCount_Max", "每页最大行数", "eRowCount_Max"},
        {"drug care without rows", "养护单", "eRowCount_Max", "每页最大行数", "eRowCount_Max"},
        {"drug care without a title", "养护单", "eTitleMediCare", "", ""},
        {"unknown kind without rows", "盘点单", "eRowCount_Max", "每页最大行数", "eRowCount_Max"},
    };
    record("TZwVar.PrintDrugCareRecord");
    for (const auto& c : cases) {
        // A fresh message scope per case keeps each case's shown count separate from the
        // fixture's.
        ScriptedMessagesScope boxes;
        saves = 0;
        seen.clear();
        okStates.clear();
        printing::MemoryOptions options = printable(c.kind, "样式一", 0);
        const QString blank = QString(c.blank).trimmed();
        if (blank.startsWith("eStyle"))
            options.setIndex(blank, -1);
        else
            options.setText(blank, QString(c.blank).endsWith(' ') ? "   " : "");
        QStringList focused;
        // The direct call and the later RunPrint each show the box, so a reply is scripted before
        // each.
        if (*c.word)
            boxes.port.answer(ui::AnswerOk);
        // The focus callback must receive exactly the trimmed control name, and only when the
        // print is refused.
        const bool refused = printing::RefuseMissingInput(
            options, c.kind, [&](const QString& control) { focused << control; });
        EXPECT_EQ(refused, *c.word != 0) << c.name;
        EXPECT_EQ(focused, *c.focus ? QStringList{c.focus} : QStringList{}) << c.name;
        if (*c.word) {
            ASSERT_EQ(boxes.port.shown.size(), 1) << c.name;
            EXPECT_EQ(boxes.port.shown[0].kind, "Info") << c.name;
            EXPECT_EQ(boxes.port.shown[0].text, QString(c.word) + "不能为空！") << c.name;
            boxes.port.answer(ui::AnswerOk);
        }
        printing::RunPrint(run(options, c.kind));
        // Only a print that is not refused saves. Of these kinds, only 养护单 has its routine
        // recorded, so it alone reaches a routine.
        EXPECT_EQ(saves, *c.word ? 0 : 1) << c.name;
        EXPECT_EQ(seen.size(), QString(c.kind) == "养护单" && !*c.word ? 1 : 0) << c.name;
        // The OK button is disabled and then enabled again whether or not the check refuses.
        EXPECT_EQ(okStates, (QList<bool>{false, true})) << c.name;
    }
}

// Rows per page or less paper go out as chosen only on a shown button; a
// hidden one, or no choice at all, prints on continuous paper.
TEST(PrintMode, ContinuousPaperStandsInForAHiddenOrMissingChoice) {
    const struct {
        const char* name;
        const char* chosen; // "" for none
        bool shown;
        const char* result;
    } cases[] = {
        {"rows per page", "cbMaxPrnRow", true, "cbMaxPrnRow"},
        {"less paper", "cbLessPaper", true, "cbLessPaper"},
        {"continuous paper", "cbLinkPage", true, "cbLinkPage"},
        {"less paper hidden", "cbLessPaper", false, "cbLinkPage"},
        {"rows per page hidden", "cbMaxPrnRow", false, "cbLinkPage"},
        {"nothing chosen", "", true, "cbLinkPage"},
    };
    for (const auto& c : cases) {
        printing::MemoryOptions options;
        // Only the chosen box is ticked and shown or hidden. The others stay unticked, so the
        // result tells which one SettlePrintMode kept.
        if (*c.chosen) {
            options.setChecked(c.chosen, true);
            options.setShown(c.chosen, c.shown);
        }
        printing::SettlePrintMode(options);
        QStringList chosen;
        // Exactly one of the three modes must remain ticked after settling.
        for (const char* mode : {"cbMaxPrnRow", "cbLinkPage", "cbLessPaper"})
            if (options.checked(mode))
                chosen << mode;
        EXPECT_EQ(chosen, QStringList{c.result}) << c.name;
    }
}

// The print job carries the kind and the boxes; the continuous-paper cap is
// set by a continuous print and kept by a later print on rows per page.
TEST_F(Dispatching, ThePrintJobTakesTheKindTheBoxesAndKeepsThePaperCap) {
    record("TDBVar.PrintOutList");
    printing::MemoryOptions options = printable("出库单", "样式一", 0);
    // With cbMaxPrnRow unticked and no mode left, the print falls back to continuous paper, which
    // sets the cap to 2311.
    options.setChecked("cbMaxPrnRow", false);
    options.setChecked("cbNonePrice", true);
    options.setChecked("cbNoneFlowCode", true);
    printing::RunPrint(run(options, "出库单"));
    EXPECT_EQ(TPrnInfor.DocumentKind, "出库单");
    EXPECT_EQ(TPrnInfor.MaxPageLength, 2311);
    EXPECT_TRUE(TPrnInfor.NoPrice);
    EXPECT_FALSE(TPrnInfor.NoRealAmount);
    EXPECT_TRUE(TPrnInfor.NoFlowCode);
    EXPECT_FALSE(TPrnInfor.LessPaper);

    // The second print uses less paper. The cap of 2311 from the first print stays, while the
    // price, amount and paper flags follow the new boxes.
    options.setChecked("cbLinkPage", false);
    options.setChecked("cbLessPaper", true);
    options.setChecked("cbNonePrice", false);
    options.setChecked("cbNoneRealAmt", true);
    printing::RunPrint(run(options, "出库单"));
    EXPECT_EQ(TPrnInfor.MaxPageLength, 2311);
    EXPECT_FALSE(TPrnInfor.NoPrice);
    EXPECT_TRUE(TPrnInfor.NoRealAmount);
    EXPECT_TRUE(TPrnInfor.LessPaper);
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(saves, 2);
    // The progress bar went up by 10 for the routine and is hidden again.
    EXPECT_TRUE(main.progressHistory.contains(10));
    EXPECT_FALSE(main.progressShown);
}

// On a fresh TPrnInfor, a print on rows per page sets no cap, so it stays 0.
TEST_F(Dispatching, APrintOnRowsPerPageLeavesAFreshCapAlone) {
    record("TDBVar.PrintOutList");
    printing::MemoryOptions options = printable("出库单", "样式一", 0);
    printing::RunPrint(run(options, "出库单"));
    EXPECT_EQ(TPrnInfor.MaxPageLength, 0);
}

// The direct-print flag holds only inside a direct print, also when its
// routine fails; the bar is then hidden and the button enabled.
TEST_F(Dispatching, TheDirectPrintFlagIsClearedOnEveryWayOut) {
    record("TDBVar.PrintOutList");
    printing::MemoryOptions options = printable("出库单", "样式一", 0);
    // The first print runs outside a DirectPrintScope and the second inside one, so the snapshots
    // read false and then true, and the flag is false again once the scope ends.
    printing::RunPrint(run(options, "出库单"));
    {
        const printing::DirectPrintScope direct;
        printing::RunPrint(run(options, "出库单"));
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen[0].direct);
    EXPECT_TRUE(seen[1].direct);
    EXPECT_FALSE(TDBVar::state().DirectPrint);

    // Adding under the same name replaces the recorder with one that checks the bar is shown and
    // then throws.
    printing::routines().add("TDBVar.PrintOutList", [this](const printing::PrintCall&) {
        EXPECT_TRUE(main.progressShown);
        throw std::runtime_error("printer gone");
    });
    okStates.clear();
    EXPECT_THROW(
        {
            const printing::DirectPrintScope direct;
            printing::RunPrint(run(options, "出库单"));
        },
        std::runtime_error);
    // After the exception leaves RunPrint and the scope, the flag is cleared, the bar is hidden
    // and the button goes from disabled back to enabled.
    EXPECT_FALSE(TDBVar::state().DirectPrint);
    EXPECT_FALSE(main.progressShown);
    EXPECT_EQ(okStates, (QList<bool>{false, true}));
}

// A style whose routine is not installed says so once; a kind word outside
// the seven prints nothing and says nothing.
TEST_F(Dispatching, AMissingRoutineTellsTheUserAndAnUnknownKindIsSilent) {
    messages.port.answer(ui::AnswerOk);
    // 样式四 of 入库单 maps to TDBVar.PrintInSupplierList, which nothing registered here, so one notice
    // is shown and the bar never shows.
    printing::MemoryOptions options = printable("入库单", "样式四", 3);
    printing::RunPrint(run(options, "入库单"));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    EXPECT_FALSE(main.progressShown);

    printing::MemoryOptions other = printable("盘点单", "样式一", 0);
    // An unknown kind adds no message and reaches no routine, but the button is still enabled at
    // the end.
    printing::RunPrint(run(other, "盘点单"));
    EXPECT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(okStates.last(), true);
}

TEST_F(Dispatching, TheRegistryFindsWhatWasAddedAndTheLastAddWins) {
    // A name is not found until it is added. The second add replaces the recorder, and run reports
    // true when a handler is found.
    EXPECT_EQ(printing::routines().find("TDBVar.PrintOutList"), nullptr);
    record("TDBVar.PrintOutList");
    printing::routines().add("TDBVar.PrintOutList", [this](const printing::PrintCall& call) {
        seen << Seen{"replaced", call.firstText, call.billNo, call.extra};
    });
    printing::MemoryOptions options;
    ASSERT_NE(printing::routines().find("TDBVar.PrintOutList"), nullptr);
    EXPECT_TRUE(printing::routines().run("TDBVar.PrintOutList", {options, "a", "b", 3}));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].routine, "replaced");
}

} // namespace dispatchtest
