// The prescription with the fee row in both styles and the outpatient record,
// filled as their print routines fill them, proven by their band texts and
// page images against the reviewed files.

#include "printing/layouts/LayoutFormBase.h"

#include "Rpt_CRecipeRows.h"

#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Prepare.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rpt_crecipegolden {

namespace fb = printing::layouts;
using rpt_creciperows::Line;

// Three Chinese-medicine lines first, then Western ones, as the query orders
// them.
std::vector<Line> clinicLines(int western) {
    // Three fixed Chinese-medicine lines come first, then western Western lines. recipe(2, 9)
    // gives 12 lines.
    std::vector<Line> lines = {{"当归", 10, 0.8, 8, "克", "", "水煎服 一日一剂"},
                               {"黄芪", 15, 0.6, 9, "克", "", "水煎服 一日一剂"},
                               {"甘草", 6, 0.5, 3, "克", "", "水煎服 一日一剂"}};
    const std::vector<Line> westernKinds = {
        {"阿莫西林胶囊", 2, 3.5, 7, "盒", "0.25g*24粒", "口服 一次2粒 一日三次"},
        {"复方甘草片", 1, 12, 12, "瓶", "100片", "口服 一次3片 一日三次"},
        {"维生素C片", 1, 2.8, 2.8, "瓶", "0.1g*100片", "口服 一次1片 一日三次"}};
    // n % 3 cycles through the three kinds, so nine Western lines repeat each kind three times.
    for (int n = 0; n < western; ++n)
        lines.push_back(westernKinds[n % westernKinds.size()]);
    return lines;
}

class RecipeGolden : public printgolden::SeededLayouts {
  protected:
    // Each test gets a fresh form from the registry and asserts it exists before use.
    RecipeGolden() { form = printing::layoutForms().create("TRpt_C_F"); }
    ~RecipeGolden() override { form.reset(); }

    // The lines opened and paged ten a page, the head filled.
    rpt::Report& open(const QString& layoutName, const std::vector<Line>& lines,
                      const QString& pageCountLabel) {
        // The query's lines come from linesSql, in the order that builds them.
        db::Dataset& query = form->query("ADOQuery1");
        query.setSql(rpt_creciperows::linesSql(lines));
        EXPECT_TRUE(query.open()) << query.lastError().toStdString();
        rpt::Report& layout = form->report(layoutName);
        const int count = int(lines.size());
        // There are ten rows a page, and the page count is the line count rounded up, never less
        // than 1. Blank rows fill the last page to ten. 12 lines give 2 pages and 10 − 2 = 8 blank
        // rows. 10 lines give 0 blank rows. 0 lines give 1 page of 10 blank rows.
        form->PrnPageRows = 10;
        form->PrnPageCount = std::max(1, (count + 9) / 10);
        form->PrnBlankRows = count > 0 && count % 10 == 0 ? 0 : 10 - count % 10;
        // The label shows the total page count computed above.
        fb::setItemText(layout, pageCountLabel, "/ 共 " + QString::number(form->PrnPageCount) + " 页");
        return layout;
    }

    // An item at left −5000 lies outside the page. Names the layout lacks are skipped without
    // error.
    static void moveOff(rpt::Report& layout, const QStringList& names) {
        for (const QString& name : names)
            if (rpt::ItemBase* item = fb::itemOf(layout, name))
                item->left = -5000;
    }

    // The prescription with the fee row; style 1 without the telephone and
    // the initial diagnosis.
    std::shared_ptr<const rpt::Document> recipe(int style, int western) {
        // Style 2 fills the telephone and initial diagnosis. Any other style moves them, their
        // captions and two shapes off the page.
        rpt::Report& layout = open("QuickRepReci_1", clinicLines(western), "lReciPageCount_6");
        fb::setItemText(layout, "lTitleReci_1", "东方诊所专用处方");
        fb::setItemText(layout, "lRecMedi_NoR1", "处方编号：CF0001");
        fb::setItemText(layout, "lClient_NameR1", "王小明");
        fb::setItemText(layout, "lSexR1", "男");
        fb::setItemText(layout, "lAgeR1", "35");
        fb::setItemText(layout, "lPost_AddrR1", "北京市朝阳区建国路88号");
        fb::setItemText(layout, "lDoctor_NameR1", "医生：李大夫");
        fb::setItemText(layout, "lDateR1", "2006年01月20日");
        if (style == 2) {
            fb::setItemText(layout, "lTelR1", "13800138000");
            fb::setItemText(layout, "lInit_Diag", "上呼吸道感染 咳嗽");
        } else {
            moveOff(layout, {"lTelR1T", "lTelR1", "lInit_Diag", "lInit_DiagT", "QRShape278", "QRShape279"});
        }
        // The bed and cure fees stay empty. The fee texts are all in place before
        // CacuRecipeFeeTotals runs and the layout is prepared.
        fb::setItemText(layout, "lBedAmtR1", "");
        fb::setItemText(layout, "lDiagnoAmtR1", "10.00");
        fb::setItemText(layout, "lInjectAmtR1", "15.00");
        fb::setItemText(layout, "lCureAmtR1", "");
        fb::setItemText(layout, "lBookNoAmtR1", "1,000.00");
        form->runTotals("CacuRecipeFeeTotals");
        return rpt::prepare(layout);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(RecipeGolden, StyleTwoOfTwelveLinesOnTwoPages) {
    ASSERT_TRUE(form);
    // 3 + 9 = 12 lines: ten on page 1 and two on page 2.
    const auto pages = recipe(2, 9);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepReci_1-style2");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepReci_1-style2");
}

TEST_F(RecipeGolden, StyleOneWithoutTelephoneAndDiagnosis) {
    ASSERT_TRUE(form);
    // 3 + 2 = 5 lines fit one page, with five blank rows.
    const auto pages = recipe(1, 2);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepReci_1-style1");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepReci_1-style1");
}

// The record's sections wrap in their boxes; the history longer than its box
// is cut there and leaves the prescription part in its place.
TEST_F(RecipeGolden, TheOutpatientRecord) {
    ASSERT_TRUE(form);
    // The outpatient record pages the same five lines but shows its page count in its own label.
    rpt::Report& layout = open("QuickRepReci_3", clinicLines(2), "lReciPageCount_R3");
    fb::setItemText(layout, "lTitleR3", "东方诊所专用处方");
    fb::setItemText(layout, "lSee_Date", "就诊时间：2006-01-20");
    fb::setItemText(layout, "lMain_Info", "咳嗽三天，伴低热。");
    fb::setItemText(layout, "lNow_His",
                    "三天前受凉后出现咳嗽，咳白色黏痰，夜间加重，伴低热，体温最高三十七度八，自服感冒药无明显"
                    "好转，无胸痛，无咯血，无呼吸困难，食欲稍差，睡眠欠佳，二便正常，近期体重无明显变化，今日"
                    "来诊要求进一步检查治疗，既往曾有类似发作数次，每次持续约一周后自行缓解，未系统诊治。");
    fb::setItemText(layout, "lOld_His", "体健，否认药物过敏史。");
    fb::setItemText(layout, "lBody_Chk", "体温37.5℃，咽部充血，双肺呼吸音粗。");
    fb::setItemText(layout, "lAssis_Chk", "血常规：白细胞略高。");
    fb::setItemText(layout, "lInit_Diag3", "上呼吸道感染 咳嗽");
    fb::setItemText(layout, "lCure_View", "抗感染、止咳治疗，多饮水，注意休息。");
    fb::setItemText(layout, "lClient_NameR3", "王小明");
    fb::setItemText(layout, "lSexR3", "男");
    fb::setItemText(layout, "lAgeR3", "35");
    fb::setItemText(layout, "lRecMedi_NoR3", "处方编号 CF0001");
    fb::setItemText(layout, "lDiagnosis_3", "诊断：上呼吸道感染");
    fb::setItemText(layout, "lSee_Date_Chu", "日期 2006-01-20");
    fb::setItemText(layout, "lDoctor_NameR3", "医生：李大夫");
    fb::setItemText(layout, "eSumFee_Amt3", "59.80");
    fb::setItemText(layout, "eCnFee_Amt3", "20.00");
    fb::setItemText(layout, "eWestFee_Amt3", "19.00");
    fb::setItemText(layout, "eFWFee_Amt3", "20.80");
    // These two items are moved off before preparing, and no totals routine runs for this layout.
    moveOff(layout, {"lUseQua", "QRLabel153"});
    const auto pages = rpt::prepare(layout);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepReci_3-record");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepReci_3-record");
}

} // namespace rpt_crecipegolden
