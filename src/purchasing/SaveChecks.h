#pragma once

#include "documents/BillSave.h"

#include <QString>

// What the checks before a purchasing save share: the stock-in form's and
// those of the order and receipt forms.
namespace purchasing {

// One failed check: what the user is told or asked, and where the focus
// goes. Info, Warning and Error refuse; YesNo and WarningYesNo go on with
// Yes.
struct CheckStep {
    QString message;
    ui::BoxKind box = ui::BoxKind::Info;
    QString focus;
};

// Shows the step's box; true when it ends the save, with refusal (when
// given) holding the step.
bool StopAtCheckStep(const CheckStep& step, TDBVar::BillSaveRefusal* refusal);

// The dates of a lot about to be received, checked line by line. A failed
// check has shown its box (or had its question answered No) and hands back
// the refusal with its focus; an empty refusal lets the save go on.

class LotDateChecks {
  public:
    // The valid-until text: 6 or 8 digits ("01" appended to 6 unless
    // ValidDayNot01 is "Y"), a real date, and, until "全是&A" is answered, a
    // question when it falls within InWarnMonth months of the working date.
    // validDate gets the completed text; goods names the line in the
    // question.
    TDBVar::BillSaveRefusal validUntil(QString& validDate, const QString& goods, const QString& focus);
    // The production date completed in place (a blank one becomes the
    // dialect's empty date); a blank valid-until date, when shown, then
    // follows from it and the goods' shelf life.
    TDBVar::BillSaveRefusal production(QString& createDate, QString& validDate, bool validShown,
                                       const QString& goodsId, const QString& focus);

  private:
    // "全是&A": no more expiry questions in this save.
    bool allExpiring_ = false;
};

} // namespace purchasing
