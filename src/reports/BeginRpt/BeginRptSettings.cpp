#include "reports/BeginRpt/BeginRpt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/workstation/TextFiles.h"

#include <QCheckBox>
#include <QSpinBox>

// Each setting is a one-line file "<key>.emd" in the workstation folder. The
// maker's file is also the maker field's history (the history names its file
// after the field without its first letter), so writing the maker here leaves
// the last maker as its only line. The acceptor's history is "AcceptMan.emd",
// apart from the remembered acceptor in "RptAcceptMan.emd".
namespace reports::beginrpt::settings {

QString readSetting(const QString& key) {
    return TMVars::ReadFirstLine(TMVars::EmdPath(key));
}

void writeSetting(const QString& key, const QString& value) {
    TMVars::WriteLineToFile(value, TMVars::EmdPath(key));
}

// A missing, empty or unreadable number keeps the default.
void readNumber(QSpinBox* box, const QString& key, int fallback) {
    bool ok = false;
    const int value = readSetting(key).trimmed().toInt(&ok);
    box->setValue(ok ? value : fallback);
}

bool readSwitch(const QString& key) {
    return readSetting(key).trimmed() == QLatin1String("Y");
}

QString switchText(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace reports::beginrpt::settings

namespace beginrptsettings = reports::beginrpt::settings;

void TBeginRpt_F::readSettings() {
    eRptMan->setText(beginrptsettings::readSetting(QStringLiteral("RptMan")));
    eAcceptMan->setText(beginrptsettings::readSetting(QStringLiteral("RptAcceptMan")));
    beginrptsettings::readNumber(eBeginDay, QStringLiteral("BeginDay"), 1);
    beginrptsettings::readNumber(eMonthNum, QStringLiteral("MonthNum"), 3);
    beginrptsettings::readNumber(eInDateWarnMonth, QStringLiteral("InDateWarnMonth"), 3);
    cbViewCurKC->setChecked(beginrptsettings::readSwitch(QStringLiteral("ViewCurKC")));
    if (isOn(TSysPara.RptManIsOpr)) {
        eRptMan->setEnabled(false);
        eRptMan->setText(TsOperator.Operator_Name);
    }
}

void TBeginRpt_F::readCostPriceSetting() {
    cbCostPriceFrom->setChecked(beginrptsettings::readSwitch(QStringLiteral("CostPriceFrom")));
}

// The cost-price box is remembered only while its report shows it: a hidden
// box holds no choice of the user's.
void TBeginRpt_F::SaveSettings() {
    beginrptsettings::writeSetting(QStringLiteral("RptMan"), eRptMan->text());
    beginrptsettings::writeSetting(QStringLiteral("RptAcceptMan"), eAcceptMan->text());
    beginrptsettings::writeSetting(QStringLiteral("BeginDay"), QString::number(eBeginDay->value()));
    beginrptsettings::writeSetting(QStringLiteral("MonthNum"), QString::number(eMonthNum->value()));
    beginrptsettings::writeSetting(QStringLiteral("InDateWarnMonth"),
                                   QString::number(eInDateWarnMonth->value()));
    beginrptsettings::writeSetting(QStringLiteral("ViewCurKC"), beginrptsettings::switchText(cbViewCurKC));
    if (!cbCostPriceFrom->isHidden())
        beginrptsettings::writeSetting(QStringLiteral("CostPriceFrom"),
                                       beginrptsettings::switchText(cbCostPriceFrom));
}
