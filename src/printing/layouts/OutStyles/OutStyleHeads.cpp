/*
 * Turns a style's list of StyleHead rows into label captions. valueOf picks each head's value from
 * its source, and SetStyleHeads writes the prefix plus that value to the head's label, in list
 * order.
 */
#include "printing/layouts/OutStyles/OutStyleHeads.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/OutStyles/OutStylesSql.h"
#include "printing/routines/FillerSteps.h"

namespace printing::outstyles {

QString ChineseDateText(const QString& dateText) {
    // A text that ReadDateText cannot read gives no date, and so an empty result rather than a
    // partial one.
    const std::optional<QDate> date = TMVars::ReadDateText(dateText);
    if (!date)
        return {};
    return TMVars::YearText(*date) + QStringLiteral("年") + TMVars::MonthText(*date) + QStringLiteral("月") +
           TMVars::DayText(*date) + QStringLiteral("日");
}

namespace {

QString valueOf(const StyleHead& head, const HeadContext& context) {
    switch (head.source) {
    case HeadSource::Column:
        // Column heads read the bill's first line through HeaderText, so a value that differs
        // between lines shows only as the first line has it.
        return FillerSteps::HeaderText(context.lines, head.column);
    case HeadSource::ChineseDate:
        return ChineseDateText(FillerSteps::HeaderText(context.lines, QStringLiteral("PerOut_Date")));
    case HeadSource::ReportMaker:
        return context.options.text(QStringLiteral("eRptMan"));
    case HeadSource::WorkingDate:
        return TMVars::DateToText(TMVars::state().LoginDate);
    case HeadSource::UnitName:
        return TDBVar::state().CurComUnit_Name;
    case HeadSource::UnitTel:
        // This runs a query on every call and takes the first column of the returned row.
        return TMVars::QueryRow(OutStyleComTelSql(context.comUnitId)).value(0);
    case HeadSource::Operator:
        return TsOperator.Operator_Name;
    }
    return {};
}

} // namespace

void SetStyleHeads(rpt::Report& report, const HeadContext& context, const std::vector<StyleHead>& heads) {
    for (const StyleHead& head : heads)
        FillerSteps::SetCaption(report, head.label, head.prefix + valueOf(head, context));
}

} // namespace printing::outstyles
