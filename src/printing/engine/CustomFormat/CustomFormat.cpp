#include "printing/engine/BeginPrint/BeginPrint.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/ui/MessagePort.h"
#include "printing/designer/SMReport/SMReport.h"
#include "printing/engine/CustomFormat/CustomFormatSql.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

// Prints the bill through the workstation's template of its kind ('P'), or
// opens that template in the designer ('E'); a kind without a template yet
// starts a new one (in print mode after asking).
void TBeginPrint_F::RunCustomFormat(QChar mode) {
    const QString kindWord = kind();
    const QString folder = printing::CustomFormatFolder(kindWord);
    if (folder.isEmpty())
        return;
    // A plain choice of the style: the style's own change steps do not run.
    QComboBox* styles = kindWord == "出库单" ? eStyleOut : kindWord == "入库单" ? eStyleIn : eStylePrice;
    if (styles)
        styles->setCurrentIndex(styles->findText(QStringLiteral("自定义格式")));

    if (!TemplateReport)
        TemplateReport = std::make_shared<TSMReport>();
    TSMStruct.KindTitle = kindWord;
    QDir().mkpath(TrSetup.ProgramFolder + folder);

    printing::CustomFormatBill bill;
    bill.billNo = BillNo;
    bill.comUnitId = TDBVar::state().CurComUnit_ID;
    bill.nonePrice = checked("cbNonePrice");
    bill.items.printServiceItems = checked("cbPrnFW");
    bill.items.skipClientPrize = checked("cbNotPrnClientPrice");
    bill.items.skipTrafficFee = checked("cbNotPrnTrafficFee");
    if (!TMVars::OpenQuery(PrintQuery, printing::BuildCustomFormatSql(kindWord, bill, BaseSql)))
        return;
    if (PrintQuery.recordCount() == 0) {
        TMVars::ShowWarning(QStringLiteral("没有可打印的记录"));
        return;
    }
    for (const QString& field : printing::CustomFormatHiddenFields(kindWord, TSysPara.ProductKind))
        PrintQuery.setFieldVisible(field, false);

    const QString path = printing::CustomFormatTemplatePath(TrSetup.ProgramFolder, kindWord);
    const QChar style = printing::CustomFormatStyleChar(kindWord);
    if (QFileInfo(path).isFile()) {
        if (mode == 'E')
            TemplateReport->EditTemplate(PrintQuery, path, style, true);
        else
            TemplateReport->RunTemplate(PrintQuery, path);
        return;
    }
    if (mode == 'P' &&
        TMVars::AskYesNo("自定义格式报表文件 " + path + " 不存在，要新建吗？") != ui::AnswerYes)
        return;
    TemplateReport->SetDataSet(PrintQuery);
    TSMStruct.TemplatePath = path;
    TSMStruct.StyleChar = style;
    TemplateReport->NewTemplate();
}
