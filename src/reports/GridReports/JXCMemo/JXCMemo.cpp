/*
 * Sets up the "进销存明细台帐" window and links a focused journal row to the business rows behind it. The
 * constructor lays out the columns, hides ListNo and routes both the link button and the grid's
 * double click through ui::guarded to btnLinkClick. btnLinkClick reads the focused record of QStat
 * and opens the stock-in or outbound rows of that day and goods item.
 */
#include "reports/GridReports/JXCMemo/JXCMemo.h"

#include "core/ports/FunctionCaption.h"
#include "core/records/Operator.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

TJXCMemo_F::TJXCMemo_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {
    addColumns({
        {"ListNo", "序号"},
        {"Biz_Date", "业务日期"},
        {"Material_ID", "商品编号"},
        {"Material_Name", "商品名称"},
        {"MaterialUnit_Name", "单位"},
        {"Material_Pattern", "规格型号"},
        {"BillType_Name", "业务类别"},
        {"Biz_Num", "入/出数量", Shows::Quantity},
        {"Ku_Num", "累计库存数量", Shows::Quantity},
        {"Biz_Amt", "入/出金额", Shows::Money},
        {"Ku_Amt", "累计库存金额", Shows::Money},
    });
    // ListNo stays in the read and only its grid column is hidden; columnsChanged applies the
    // change to the grid.
    dxDBGrid1->column(dxDBGrid1->columnOfField(QStringLiteral("ListNo"))).visible = false;
    dxDBGrid1->columnsChanged();
    NHideAnField->setVisible(false);
    savesGridLayout = false;
    Label1->setText(QStringLiteral("每一天的业务流水帐"));
    btnLink->show();
    btnLink->setEnabled(false);
    connect(btnLink, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnLinkClick(); }); });
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { btnLinkClick(); }); };
}

void TJXCMemo_F::SetColumnVisibility() {
    // The movement amounts need both P1 and P2 of TsOperator, the running balance value only P1.
    ShowColumn("Biz_Amt", TsOperator.P1 && TsOperator.P2);
    ShowColumn("Ku_Amt", TsOperator.P1);
}

// A stock-in row leads to the lots of that day and goods item, any other row
// to the outbound lines.
void TJXCMemo_F::btnLinkClick() {
    const int record = dxDBGrid1->focusedRecord();
    // With no open result, an empty one or no focused record there is no row to link from, so
    // nothing opens.
    if (!QStat.isOpen() || QStat.recordCount() == 0 || record < 0)
        return;
    const auto text = [this, record](const char* field) {
        return QStat.textAt(record, QStat.fieldIndex(QLatin1String(field)));
    };
    // The date is formatted as yyyy-MM-dd and quoted, so the filter compares the stored day with a
    // date literal.
    const QString day = db::quote(QStat.valueAt(record, QStat.fieldIndex(QStringLiteral("Biz_Date")))
                                      .toDate()
                                      .toString(QStringLiteral("yyyy-MM-dd")));
    const QString goods = db::quote(text("Material_ID"));
    // A 入库 row is matched on the lots' In_Date. Every other type is taken as outbound and matched
    // on PerOut_Date, as the journal dates them.
    if (text("BillType_Name") == QStringLiteral("入库"))
        TDBVar::ShowInboundRowsByFilter(text("Material_Name"),
                                        " and In_Date=" + day + " and Material_ID=" + goods + " ");
    else
        TDBVar::ShowOutboundRowsByFilter(text("Material_Name"),
                                         " and PerOut_Date=" + day + " and Material_ID=" + goods + " ");
    // After the rows open, the function caption is set back to this window's title.
    TDBVar::SetFunctionCaption(windowTitle());
}
