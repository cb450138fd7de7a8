/*
 * Holds the style tables of the print dialog's document kinds and answers questions about them:
 * which captions a kind lists, which style opens, which tail note a style keeps, and which
 * controls a style adds. Kinds are looked up by their caption word in one table, so list
 * positions, file keys and fallbacks stay in step. Tail notes come from a second table that is
 * built on first use and matched by kind and caption, and the maker-word entry matches the caption
 * composed from the current maker word. Callers pass the caption the user picked back into
 * TailOfStyle, OutStyleView and InStyleView, so those captions must equal the table text exactly.
 */
#include "printing/engine/BeginPrint/PrintStyles.h"
#include "printing/engine/BeginPrint/DocumentKinds.h"

#include "platform/text/Trim.h"

namespace printing {

namespace styledata {

using namespace printing::kinds;

const QString customStyle = QStringLiteral("自定义格式");
// Stands for the maker-word entry in the lists below.
const QString makerEntry = QStringLiteral("\x01");
// Only StyleCaptions treats this caption specially. It drops it unless the product kind is '1',
// which moves the positions of the captions after it in the outbound list.
const QString clinicReceipt = QStringLiteral("门诊收费专用收据(套打)");

// One kind's styles. fileKey names the file that remembers the chosen caption. fallback is the
// list position PreselectedStyle returns when no usable remembered position exists.
struct KindStyles {
    QString kind;
    const char* fileKey;
    int fallback;
    QStringList captions;
};

// The caption order is the list order, and other functions rely on positions in it. Positions 2
// and 3 of the settlement list are the client-type styles PreselectedStyle picks, and positions 1
// and 2 of the repair-order list are the styles StylePrintsWorkFee names.
const KindStyles kindStyles[] = {
    {outKind,
     "StyleOut",
     1,
     {"样式一",
      makerEntry,
      "样式二(含空白线)",
      "样式三(含大类)",
      "样式四(出库小票)",
      "样式五(含欠款)",
      "样式六(销售出库单)",
      "样式七(货运方式)",
      "样式八(含批号)",
      "样式九(含有效期)",
      "样式十(含批号、零售价)",
      "样式十一(OTC)",
      "样式十二(页小计)",
      "样式十三(销售送货单)",
      "样式十四(价目表)",
      "样式十五(销售单)",
      "样式十六(财务)",
      "样式十七(消费单)",
      "样式十八(同二)",
      "样式十九(件数)",
      "样式二十(有效期)",
      "样式二十一(提货人)",
      "样式二十二(审核人)",
      "样式二十三(换行)",
      "样式二十四(合格)",
      "样式二十五(件数)",
      "样式二十六(发货仓库)",
      "样式二十七(配送)",
      "发货凭证",
      "发货单(含税)",
      "发票清单",
      "销售汇总单",
      "增值税发票清单(套打)",
      clinicReceipt,
      customStyle}},
    {inKind,
     "StyleIn",
     0,
     {"样式一", makerEntry, "样式三(入库通知单)", "样式四", "样式五(页小计)", "样式六(零售价)",
      "样式七(预定售价)", "样式八(验收)", "样式九(存储)", "样式十(进货单)", "样式十一(零散数)", "入库调价单",
      "供应商销售单", customStyle}},
    {settleKind, "StyleSettle", 1, {"样式一", "样式二", "样式(社会/大车)", "样式(政府)"}},
    {carFixKind,
     "StyleCarFix",
     1,
     {"样式一(报修单)", "样式二(维修委托书)", "样式三(机动车维修委托书)", "外出委托施工单"}},
    {priceKind, "StylePrice", 1, {"样式一", "成批彩打", "彩打(含通用名)", customStyle}},
    {recipeKind,
     "StyleRecipe",
     0,
     {"样式一", "样式二(临床诊断)", "样式三(门诊病历)", "样式四(处方笺)", "样式五(注射单)",
      "样式六(调配者)"}},
    {mediCareKind, "StyleMediCare", 0, {"样式一", "样式二(库存数量)", "样式三(自动换行)"}},
};

// Linear search that returns the first entry whose kind word matches exactly; nullptr for any
// other word, which every public lookup turns into an empty or -1 result.
const KindStyles* stylesOf(const QString& kind) {
    for (const KindStyles& entry : kindStyles)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

QString spaces(int count) {
    return QString(count, ' ');
}

// The three-part copy note of the outbound styles modelled on 样式二.
const QString copiesNote = QStringLiteral("注：白联为存根联，红联为客户联，黄联为提货联，蓝联为记账联");

// One tail note. Several rows may share a kind, but each kind and style pair appears once, so the
// first match in TailOfStyle is the only one.
struct TailRow {
    QString kind;
    QString style; // makerEntry for the maker-word style
    QString fileKey;
    QString defaultText; // "%1" stands for the salesperson's title
};

// The static is initialised once, on the first call, and the returned reference stays valid for
// the rest of the program. The lambda builds the rows that need joined texts before appending
// them.
const QList<TailRow>& tailRows() {
    static const QList<TailRow> rows = [] {
        QList<TailRow> r = {
            {outKind, makerEntry, "StyleOut2Tail", copiesNote},
            {outKind, "样式二(含空白线)", "StyleOut2LineTail", copiesNote},
            {outKind, "样式十八(同二)", "StyleOutTail18Line", copiesNote},
            {outKind, "样式五(含欠款)", "StyleOutTailOwnAmt", {}},
            {outKind, "样式六(销售出库单)", "StyleOutTail6Sale", {}},
            {outKind, "样式十二(页小计)", "StyleOutZHHETail",
             "单据说明（白色联：财务" + spaces(4) + "红色联：%1" + spaces(4) + "黄色联：客户留存" +
                 spaces(4) + "蓝色联：仓库）"},
            {outKind, "样式十三(销售送货单)", "StyleOutTailXSSHD", {}},
            {outKind, "样式十五(销售单)", "StyleOutTailSaleList",
             "说明：白色-存根联 红色-结算联 黄色-发货联 绿色-财会" + spaces(9) +
                 "备注：如有退货请在一星期内办理，逾期恕不办理！多谢合作！"},
            {outKind, "样式十六(财务)", "StyleOutTail16Acc", {}},
            {outKind, "样式十七(消费单)", "StyleOutTailXFD", "地址:\n预约电话:"},
            {outKind, "样式十九(件数)", "StyleOutTail_19", {}},
            {outKind, "样式二十(有效期)", "StyleOutTail_20", {}},
            {outKind, "样式二十一(提货人)", "StyleOutTail_21", {}},
            {outKind, "样式二十二(审核人)", "StyleOutTail_22", {}},
            {outKind, "样式二十三(换行)", "StyleOutTail_23", {}},
            {outKind, "样式二十四(合格)", "StyleOutTail_24", {}},
            {outKind, "样式二十五(件数)", "StyleOutTail_25", {}},
            {outKind, "样式二十六(发货仓库)", "StyleOutTail_26", {}},
            {outKind, "样式二十七(配送)", "StyleOutTail_27", {}},
            {outKind, "发货单(含税)", "StyleOutTail_fhdhs", {}},
            {outKind, "发票清单", "StyleOutAmtTax", {}},
            {inKind, "样式五(页小计)", "StyleInZHHETail",
             "单据说明（白色联：财务" + spaces(2) + "红色联：%1" + spaces(2) + "黄色联：供应商留存" +
                 spaces(2) + "蓝色联：仓库）"},
            {inKind, "样式九(存储)", "StyleIn9KeepTail", {}},
            {inKind, "样式十(进货单)", "StyleIn10Tail", {}},
            {inKind, "样式十一(零散数)", "StyleIn11Tail", {}},
            {inKind, "入库调价单", "StyleInTJTail", {}},
            {settleKind, "样式一", "Style1Tail",
             "纯正配件、专业维修、上门服务、免费救援。" + spaces(14) + "***欢迎您再次光临***"},
            {settleKind, "样式二", "Style1Tail2",
             QStringList{"注：根据汽车维修行业管理部门的规定：", "小修或日常维修保修期：三天或500公里；",
                         "发动机总成大修保修期：三个月或10000公里；",
                         "其它机总成大修保修期：一个月或5000公里"}
                 .join('\n')},
        };
        const QString govBig =
            QStringList{"注：根据汽车维修行业管理部门的规定：" + spaces(24) + "制单人签字：",
                        "小修或日常维修保修期：10日或2000公里；",
                        "全车及总成大修保修期：100日或20000公里；" + spaces(19) + "业务经理签字：",
                        "二级维护保修期：30日或5000公里。"}
                .join('\n');
        // Both settlement client-type styles use the same file key, so they share one remembered
        // tail file as well as the default text.
        r.append({settleKind, "样式(社会/大车)", "StyleGovBigTail", govBig});
        r.append({settleKind, "样式(政府)", "StyleGovBigTail", govBig});
        r.append({carFixKind, "样式一(报修单)", "StyleFix1",
                  "郑重提示：车中贵重物品请在交车前拿走，如有遗失，概不负责！"});
        const QString entrusted = QStringList{"注：本人对本单以上的各项内容已经确认，同意按上述要求进行",
                                              "维修和支付有关费用。维修中需加项电话沟通即可施工。本人将",
                                              "车内现金、票据、贵重物品等已取走。届时凭此委托书交接车！"}
                                      .join('\n');
        // The two commission styles share a default but have separate files (StyleFix2 and
        // StyleFix3), so an edit to one does not reach the other.
        r.append({carFixKind, "样式二(维修委托书)", "StyleFix2", entrusted});
        r.append({carFixKind, "样式三(机动车维修委托书)", "StyleFix3", entrusted});
        return r;
    }();
    return rows;
}

// Whether the style is the caption, the maker-word entry standing for its
// composed caption.
bool isStyle(const QString& style, const QString& caption, const QString& makerWord) {
    // The maker entry is compared through MakerStyleCaption, so it matches only the caption
    // composed with the same maker word the list was built with.
    return caption == makerEntry ? style == MakerStyleCaption(makerWord) : style == caption;
}

// Becomes the signer default of outbound styles 六 and 十六 in OutStyleView; signerLineIn serves
// inbound style 十一.
const QString signerLineOut = "保管：" + spaces(13) + "复核员：" + spaces(14) + "提货人：";
const QString signerLineIn =
    "验收员：" + spaces(15) + "保管员：" + spaces(15) + "业务员：" + spaces(15) + "财务：";

} // namespace styledata

// Each maker entry is replaced by the composed caption. For example, the inbound list with maker
// word "X" starts "样式一", "样式二(含X)", "样式三(入库通知单)".
QStringList StyleCaptions(const QString& kind, const QString& makerWord, QChar productKind) {
    const styledata::KindStyles* styles = styledata::stylesOf(kind);
    if (!styles)
        return {};
    QStringList captions;
    for (const QString& caption : styles->captions) {
        if (caption == styledata::clinicReceipt && productKind != '1')
            continue;
        captions << (caption == styledata::makerEntry ? MakerStyleCaption(makerWord) : caption);
    }
    return captions;
}

QString MakerStyleCaption(const QString& makerWord) {
    return "样式二(含" + makerWord + ")";
}

QString StyleFileKey(const QString& kind) {
    const styledata::KindStyles* styles = styledata::stylesOf(kind);
    return styles ? QString::fromLatin1(styles->fileKey) : QString();
}

// Traced examples. Outbound with restored -1 gives fallback 1, the maker style. A price tag with
// restored 0 falls below lowest 1 and also gives fallback 1. A settlement with settleVis on and
// extraKey "社会政府" is set to 3, then to 2, and opens on "样式(社会/大车)".
int PreselectedStyle(const QString& kind, int restored, bool settleVis, const QString& extraKey) {
    const styledata::KindStyles* styles = styledata::stylesOf(kind);
    if (!styles)
        return -1;
    int index = restored;
    // The client-type rule overrides any remembered position, but only when extraKey contains one
    // of the words; otherwise restored stands.
    if (kind == styledata::settleKind && settleVis) {
        // A client type naming both sorts gets the style of the second test.
        if (extraKey.contains("政府"))
            index = 3;
        if (extraKey.contains("大车") || extraKey.contains("社会"))
            index = 2;
    }
    // The first price-tag style is the goods master's single label, never a
    // list's choice.
    const int lowest = kind == styledata::priceKind ? 1 : 0;
    return index < lowest ? styles->fallback : index;
}

// Positions 1 and 2 of the repair-order list are "样式二(维修委托书)" and "样式三(机动车维修委托书)".
bool StylePrintsWorkFee(int carFixIndex) {
    return carFixIndex == 1 || carFixIndex == 2;
}

QStringList TitleSeeds(const QString& kind) {
    if (kind == styledata::outKind)
        return {"送货清单", "出库清单"};
    if (kind == styledata::inKind)
        return {"入库清单", "进货清单"};
    if (kind == styledata::settleKind)
        return {"结算单", "维修结算单", "机动车维修结算单"};
    if (kind == styledata::carFixKind)
        return {"报修单", "维修委托书", "(机动车维修委托书)", "外出委托施工单"};
    return {};
}

QStringList SubTitleSeeds() {
    return {"主轴部件供应单", "零（部）件供应单"};
}

// The first row matching both kind and style wins. For example, inbound "样式五(页小计)" with
// sellerTitle "业务员" gives a default containing "红色联：业务员" and blankWhenTrimmed true. A style with
// no row, such as "外出委托施工单", gives nullopt.
std::optional<StyleTail> TailOfStyle(const QString& kind, const QString& style, const QString& makerWord,
                                     const QString& sellerTitle) {
    for (const styledata::TailRow& row : styledata::tailRows()) {
        if (row.kind != kind || !styledata::isStyle(style, row.style, makerWord))
            continue;
        QString defaultText = row.defaultText;
        // Rows without "%1" are unchanged, so sellerTitle only affects the two page-subtotal rows.
        defaultText.replace("%1", sellerTitle);
        // Outbound tails never count a text of only blanks as empty. The inbound, settlement and
        // repair kinds do, but only where the row has a default to fall back to.
        const bool blankWhenTrimmed =
            kind == styledata::settleKind || kind == styledata::carFixKind || kind == styledata::inKind;
        return StyleTail{row.fileKey, defaultText, blankWhenTrimmed && !row.defaultText.isEmpty()};
    }
    return std::nullopt;
}

// Only one trailing line break is removed. Example: the file text "  \n" of a settlement tail with
// a default becomes "  ", which trims to empty, so the default is shown; the same text for an
// outbound tail shows "  ". With an empty default, the file text is returned even when it is
// empty.
QString TailToShow(const StyleTail& tail, const QString& fileText) {
    QString shown = fileText;
    if (shown.endsWith('\n'))
        shown.chop(1);
    const bool empty = tail.blankWhenTrimmed ? text::trim(shown).isEmpty() : shown.isEmpty();
    return empty && !tail.defaultText.isEmpty() ? tail.defaultText : shown;
}

// Position 3 gives "RptLogoPath3", "ImgLogoParent3", "ImgLeftMargin3" and "ImgTopMargin3", so each
// outbound position keeps its own logo settings.
LogoKeys LogoKeysOf(int outStyleIndex) {
    const QString i = QString::number(outStyleIndex);
    return {"RptLogoPath" + i, "ImgLogoParent" + i, "ImgLeftMargin" + i, "ImgTopMargin" + i};
}

StyleView OutStyleView(const QString& style, const QString& makerWord, const StyleSwitches& switches) {
    // The switches that leave the rebate and freight lines off are offered
    // only where those lines exist.
    QStringList feeTicks;
    if (switches.viewTraffic)
        feeTicks << "cbNotPrnTrafficFee";
    if (switches.ridClientPrize)
        feeTicks << "cbNotPrnClientPrice";
    // Only styles 六, 十六 and 二十一 append this tick.
    const QStringList seller = switches.viewSeller ? QStringList{"cbHideRptSeller"} : QStringList{};

    // The checks run in order and the first caption that matches returns. Any caption not named
    // here falls through to the last line: fee ticks plus cbNonePrice.
    if (style == "发货凭证")
        return {{"cbNonePrice", "cbPrn279", "cbBigRptFont"}, {}, {}};
    if (style == "发货单(含税)")
        return {{"cbNoneRealAmt", "cbNoneFlowCode", "cbNotPrnNo", "cbNotPrnTel", "cbNotPrnAddr",
                 "cbPrnComAddr", "cbBigRptFont", "cbWareNoToAcc", "tsTail"},
                {},
                {}};
    if (style == "样式五(含欠款)")
        return {{"cbViewWareNo", "cbViewClientAddrTel"}, {}, {}};
    if (style == "样式九(含有效期)")
        return {{"cbHideAuditor", "cbViewInvoice"}, {}, {}};
    if (style == "样式八(含批号)")
        return {{"cbHideRptAuthorizeNo", "cbHideRptRemark"}, {}, {}};
    if (style == "样式四(出库小票)")
        return {{"cbBigRptFont"}, {}, {}};
    if (style == "样式六(销售出库单)" || style == "样式十六(财务)")
        return {QStringList{"cbViewAsShouHuo", "cbPrn279", "cbViewStorePos"} + seller +
                    QStringList{"tsSign", "cbSetQuality", "eFaceQuality", "cbViewOutGenName",
                                "cbViewOutReagentType"},
                {},
                styledata::signerLineOut};
    if (style == "样式二十一(提货人)")
        return {QStringList{"cbHandleManSign", "cbViewOutBar_No", "cbPrnA4"} + seller, {}, {}};
    if (style == "样式十(含批号、零售价)")
        return {
            {"cbNotPrnNo", "cbHideRptFaceQuali", "cbInRptRealSaleAmt", "lRptSaleTaxRate", "eRptSaleTaxRate"},
            {},
            {}};
    if (style == "样式十五(销售单)")
        return {{"cbInRptRealSaleAmt", "cbViewReceiveMan", "lRptSaleTaxRate", "eRptSaleTaxRate",
                 "cbNotPrnTel", "cbNotPrnAddr"},
                {},
                {}};
    if (style == "样式二十(有效期)")
        return {feeTicks + QStringList{"cbNonePrice", "cbNotPrnTel", "cbViewWareNo"},
                {"cbIsPaperLink", "eReport_Head", "lReport_Head"},
                {}};
    // The maker-style caption is composed with the current maker word, as in StyleCaptions, so
    // this test matches the entry the list actually shows.
    if (style == "样式十八(同二)" || style == MakerStyleCaption(makerWord) || style == "样式二(含空白线)")
        return {{"cbNotPrnTel"}, {}, {}};
    // This style adds nothing: empty lists and no signer default.
    if (style == "样式三(含大类)")
        return {};
    return {feeTicks + QStringList{"cbNonePrice"}, {}, {}};
}

StyleView InStyleView(const QString& style) {
    // The controls every inbound style in the notice group shows; style 十一 adds its own controls
    // and the inbound signer default on top.
    const QStringList notice{"tsInHigh", "cbViewInStorePos", "cbConcludeNull"};
    if (style == "样式三(入库通知单)" || style == "样式八(验收)" || style == "样式九(存储)" ||
        style == "入库调价单")
        return {notice, {"cbIsPaperLink"}, {}};
    if (style == "样式十一(零散数)")
        return {notice + QStringList{"tsSign", "cbOpenAsArriveDate", "cbViewVerifyDate", "cbViewGenName",
                                     "cbViewComeNum", "cbViewInCreateDate", "cbViewOKNum"},
                {"cbIsPaperLink"},
                styledata::signerLineIn};
    // Inbound styles outside these groups add nothing beyond their kind's common controls.
    return {};
}

// The composed maker caption counts here too, so the answer depends on the maker word passed in.
bool OutStyleSavesPaper(const QString& style, const QString& makerWord) {
    return style == "样式一" || style == MakerStyleCaption(makerWord) || style == "样式二(含空白线)" ||
           style == "样式五(含欠款)" || style == "样式十八(同二)";
}

bool InStyleSavesPaper(const QString& style) {
    return style == "样式六(零售价)" || style == "样式七(预定售价)";
}

// Built once and returned by reference, so callers may keep the reference.
const QStringList& HighTabControls() {
    static const QStringList names{"cbNotPrnNo",
                                   "cbNotPrnTel",
                                   "cbNotPrnAddr",
                                   "cbBigRptFont",
                                   "cbViewWareNo",
                                   "cbViewStorePos",
                                   "cbPrn279",
                                   "cbHideRptSeller",
                                   "cbHandleManSign",
                                   "cbViewClientAddrTel",
                                   "cbHideRptAuthorizeNo",
                                   "cbHideRptRemark",
                                   "cbWareNoToAcc",
                                   "cbHideRptFaceQuali",
                                   "cbInRptRealSaleAmt",
                                   "lRptSaleTaxRate",
                                   "eRptSaleTaxRate",
                                   "cbPrnA4",
                                   "cbSetQuality",
                                   "eFaceQuality",
                                   "cbViewInvoice",
                                   "cbHideAuditor",
                                   "cbViewReceiveMan",
                                   "cbPrnComAddr",
                                   "cbViewOutGenName",
                                   "cbViewOutReagentType",
                                   "cbViewAsShouHuo",
                                   "cbViewOutBar_No"};
    return names;
}

// These are exactly the names in InStyleView's shown lists that are not tabs (tsInHigh and tsSign
// are left out).
const QStringList& InHighTabControls() {
    static const QStringList names{"cbViewInStorePos",   "cbConcludeNull", "cbOpenAsArriveDate",
                                   "cbViewVerifyDate",   "cbViewGenName",  "cbViewComeNum",
                                   "cbViewInCreateDate", "cbViewOKNum"};
    return names;
}

} // namespace printing
