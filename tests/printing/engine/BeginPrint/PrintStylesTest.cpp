/*
 * Checks the tables behind the print dialog's style choice: the captions listed for each bill kind
 * and product kind, the style that opens first, and the tail text that belongs to a style.
 * StyleCaptions gives the list, and PreselectedStyle picks an index into it from the remembered
 * place and the settlement switches. TailOfStyle names a style's tail file and default text, which
 * TailToShow then combines with the text read from that file. A kind with no list, such as 盘点单,
 * gets no captions, no style file key and a preselection of -1.
 */
#include "printing/engine/BeginPrint/PrintStyles.h"

#include <QSet>

#include <gtest/gtest.h>

namespace printstyles {

// Passed as the maker text to StyleCaptions and TailOfStyle; it appears inside captions such as
// 样式二(含产 地).
const QString maker = QStringLiteral("产 地");

// The outbound list depends on the product kind. '1' gives 35 captions, '2' gives 34 with
// 增值税发票清单(套打) at place 32, and '0' gives 34; the other kinds are checked with '1' only.
TEST(PrintStyles, ListsHoldTheirStylesInOrder) {
    const struct {
        const char* kind;
        char productKind;
        int count;
        QList<std::pair<int, QString>> at; // captions at fixed places
    } cases[] = {
        {"出库单",
         '1',
         35,
         {{0, "样式一"},
          {1, "样式二(含产 地)"},
          {2, "样式二(含空白线)"},
          {18, "样式十八(同二)"},
          {27, "样式二十七(配送)"},
          {28, "发货凭证"},
          {30, "发票清单"},
          {33, "门诊收费专用收据(套打)"},
          {34, "自定义格式"}}},
        {"出库单", '2', 34, {{32, "增值税发票清单(套打)"}, {33, "自定义格式"}}},
        {"出库单", '0', 34, {{33, "自定义格式"}}},
        {"入库单",
         '1',
         14,
         {{1, "样式二(含产 地)"}, {4, "样式五(页小计)"}, {11, "入库调价单"}, {13, "自定义格式"}}},
        {"结算单", '1', 4, {{2, "样式(社会/大车)"}, {3, "样式(政府)"}}},
        {"报修单", '1', 4, {{0, "样式一(报修单)"}, {3, "外出委托施工单"}}},
        {"价签", '1', 4, {{1, "成批彩打"}, {3, "自定义格式"}}},
        {"处方", '1', 6, {{2, "样式三(门诊病历)"}, {5, "样式六(调配者)"}}},
        {"养护单", '1', 3, {{2, "样式三(自动换行)"}}},
        {"盘点单", '1', 0, {}},
    };
    for (const auto& c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        const QStringList captions = printing::StyleCaptions(kind, maker, QChar(c.productKind));
        const QString name = kind + " product kind " + c.productKind;
        // ASSERT stops before captions[index] is read from a list shorter than expected.
        ASSERT_EQ(captions.size(), c.count) << name.toStdString();
        for (const auto& [index, caption] : c.at)
            EXPECT_EQ(captions[index], caption) << name.toStdString() << " at " << index;
        // The dispatch finds a style by its caption: no two may be the same.
        EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size())
            << name.toStdString();
        // A kind has a style file key exactly when it has captions, so 盘点单 yields an empty key.
        EXPECT_EQ(printing::StyleFileKey(kind).isEmpty(), c.count == 0) << name.toStdString();
    }
    // 门诊收费专用收据(套打) sits at place 33 for product kind '1' but is absent for '2'.
    EXPECT_FALSE(printing::StyleCaptions("出库单", maker, '2').contains("门诊收费专用收据(套打)"));
}

// PreselectedStyle returns an index into the kind's captions, or -1 for an unknown word; restored
// is -1 when no caption was remembered. Without one, outbound, repair and price-tag bills open on
// 1, and inbound, prescription and drug-care bills open on 0. A remembered 0 on a price tag is
// still moved to 1.
TEST(PrintStyles, PreselectionFallsBackPerKind) {
    const struct {
        const char* name;
        const char* kind;
        int restored; // position of the remembered caption, -1 for none
        bool settleVis;
        const char* extraKey;
        int expected;
    } cases[] = {
        {"outbound without a file", "出库单", -1, false, "", 1},
        {"outbound remembered", "出库单", 0, false, "", 0},
        {"inbound without a file", "入库单", -1, false, "", 0},
        {"prescription without a file", "处方", -1, false, "", 0},
        {"drug care without a file", "养护单", -1, false, "", 0},
        {"repair order without a file", "报修单", -1, false, "", 1},
        {"repair order remembered", "报修单", 3, false, "", 3},
        {"price tag without a file", "价签", -1, false, "", 1},
        {"price tag never opens on 样式一", "价签", 0, false, "", 1},
        {"price tag remembered", "价签", 2, false, "", 2},
        {"unknown word", "盘点单", -1, false, "", -1},
        // Settlements: Settle_Vis × client type.
        {"settlement without a file", "结算单", -1, false, "", 1},
        {"settlement remembered", "结算单", 0, false, "政府", 0},
        {"switch off ignores the client type", "结算单", -1, false, "政府", 1},
        {"政府", "结算单", 0, true, "市政府", 3},
        {"大车", "结算单", 0, true, "大车", 2},
        {"社会", "结算单", -1, true, "社会车辆", 2},
        {"政府社会 takes the second rule", "结算单", 3, true, "政府社会", 2},
        {"other client type keeps the file", "结算单", 0, true, "个人", 0},
        {"other client type without a file", "结算单", -1, true, "个人", 1},
    };
    // For settlements with settleVis set, the extra key is matched as a substring, and a match
    // overrides the remembered place. "市政府" opens 3, while "大车" and "社会车辆" open 2. "政府社会" also
    // opens 2, so the 社会 rule wins. Other keys keep the remembered place or open 1, and with
    // settleVis off the key is ignored.
    for (const auto& c : cases) {
        EXPECT_EQ(printing::PreselectedStyle(QString::fromUtf8(c.kind), c.restored, c.settleVis,
                                             QString::fromUtf8(c.extraKey)),
                  c.expected)
            << c.name;
    }
}

// Each tail names its file key, its default text and whether a blank-only file counts as empty. A
// style without a tail gives no value, and so does a caption from another kind, such as 样式十二(页小计)
// under 入库单.
TEST(PrintStyles, TailFilesAndDefaults) {
    // Passed as the seller text to TailOfStyle alongside maker.
    const QString seller = QStringLiteral("销售员");
    const struct {
        const char* kind;
        QString style;
        const char* file; // nullptr: no tail
        QString defaultText;
        bool blankWhenTrimmed;
    } cases[] = {
        {"出库单", "样式二(含产 地)", "StyleOut2Tail",
         "注：白联为存根联，红联为客户联，黄联为提货联，蓝联为记账联", false},
        {"出库单", "样式十八(同二)", "StyleOutTail18Line",
         "注：白联为存根联，红联为客户联，黄联为提货联，蓝联为记账联", false},
        {"出库单", "样式十二(页小计)", "StyleOutZHHETail",
         "单据说明（白色联：财务    红色联：销售员    黄色联：客户留存    蓝色联：仓库）", false},
        {"出库单", "样式十五(销售单)", "StyleOutTailSaleList",
         "说明：白色-存根联 红色-结算联 黄色-发货联 绿色-财会         "
         "备注：如有退货请在一星期内办理，逾期恕不办理！多谢合作！",
         false},
        {"出库单", "样式十七(消费单)", "StyleOutTailXFD", "地址:\n预约电话:", false},
        {"出库单", "样式二十三(换行)", "StyleOutTail_23", "", false},
        {"出库单", "发票清单", "StyleOutAmtTax", "", false},
        {"出库单", "样式一", nullptr, "", false},
        {"出库单", "样式三(含大类)", nullptr, "", false},
        {"出库单", "自定义格式", nullptr, "", false},
        {"入库单", "样式五(页小计)", "StyleInZHHETail",
         "单据说明（白色联：财务  红色联：销售员  黄色联：供应商留存  蓝色联：仓库）", true},
        {"入库单", "样式十一(零散数)", "StyleIn11Tail", "", false},
        {"入库单", "样式十二(页小计)", nullptr, "", false}, // an outbound caption
        {"结算单", "样式一", "Style1Tail",
         "纯正配件、专业维修、上门服务、免费救援。              ***欢迎您再次光临***", true},
        {"结算单", "样式(政府)", "StyleGovBigTail",
         "注：根据汽车维修行业管理部门的规定：                        制单人签字：\n"
         "小修或日常维修保修期：10日或2000公里；\n"
         "全车及总成大修保修期：100日或20000公里；                   业务经理签字：\n"
         "二级维护保修期：30日或5000公里。",
         true},
        {"报修单", "样式三(机动车维修委托书)", "StyleFix3",
         "注：本人对本单以上的各项内容已经确认，同意按上述要求进行\n"
         "维修和支付有关费用。维修中需加项电话沟通即可施工。本人将\n"
         "车内现金、票据、贵重物品等已取走。届时凭此委托书交接车！",
         true},
        {"报修单", "外出委托施工单", nullptr, "", false},
        {"价签", "成批彩打", nullptr, "", false},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.kind) + " " + c.style.toStdString();
        const auto tail = printing::TailOfStyle(QString::fromUtf8(c.kind), c.style, maker, seller);
        // A mismatch ends the test here, so tail is only dereferenced when a value exists.
        ASSERT_EQ(tail.has_value(), c.file != nullptr) << name;
        if (!tail)
            continue;
        EXPECT_EQ(tail->fileKey, c.file) << name;
        EXPECT_EQ(tail->defaultText, c.defaultText) << name;
        EXPECT_EQ(tail->blankWhenTrimmed, c.blankWhenTrimmed) << name;
    }
    // The two settlement styles of vehicle groups share one tail.
    const auto social = printing::TailOfStyle("结算单", "样式(社会/大车)", maker, seller);
    ASSERT_TRUE(social);
    EXPECT_EQ(social->fileKey, "StyleGovBigTail");
    // The default is compared against 样式(政府)'s own result rather than a copied string, so the two
    // settlement tails must stay identical.
    EXPECT_EQ(social->defaultText, printing::TailOfStyle("结算单", "样式(政府)", maker, seller)->defaultText);
}

// The cases show that one trailing "\n" is dropped and the default is shown when nothing is left,
// so "" and "\n" both give the default while "甲\n\n" shows "甲\n". Blanks count as text unless
// blankWhenTrimmed is set, and then a blank-only file also falls back. Text with other characters
// keeps its blanks.
TEST(PrintStyles, TailShownFromTheFileText) {
    const printing::StyleTail plain{"StyleOut2Tail", "默认", false};
    const printing::StyleTail trimmed{"Style1Tail", "默认", true};
    const printing::StyleTail none{"StyleOutTail_19", "", false};
    const struct {
        const char* name;
        // Refers to one of the three tails above, which are declared earlier in the same scope and
        // so outlive this table.
        const printing::StyleTail& tail;
        QString fileText; // as read: each line followed by "\n"
        QString shown;
    } cases[] = {
        {"missing file", plain, "", "默认"},
        {"one empty line", plain, "\n", "默认"},
        {"blanks are a text", plain, "  \n", "  "},
        {"blanks are empty where trimmed", trimmed, "  \n \n", "默认"},
        {"text as read", trimmed, " 第一行\n第二行 \n", " 第一行\n第二行 "},
        {"trailing empty line kept", plain, "甲\n\n", "甲\n"},
        {"no default stays empty", none, "", ""},
        {"no default keeps blanks", none, " \n", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printing::TailToShow(c.tail, c.fileText), c.shown) << c.name;
}

} // namespace printstyles
