#pragma once

// The other units' stock, receipt line, drug maintenance and goods flow
// queries on a real drug-product database: the stocktaking queries' units,
// store, goods and rights, a service item "FW1", and stand-in entry forms
// that record how the openers showed them.

#include "StocktakingQueryFixture.h"

#include "core/services/PrintServices.h"
#include "platform/ui/Layout.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

class StockListsFixture : public StocktakingQueryFixture {
  protected:
    StockListsFixture() : StocktakingQueryFixture(testdb::Group::Drug) {
        database.exec("insert into aMaterial(Material_ID, Material_Name, Cost_Price, MidType_ID, Use_Flag) "
                      "values ('FW1', '安装费', 0, '-', 'Y')");
        for (const char* form : {"TReceipt_F", "TMediCare_F", "TMateFlow_F"})
            bindings().forms.add({form}, [form] { return std::make_unique<StandInForm>(form); });
        StandInForm::whileShown() = [this](StandInForm& form) {
            QString number = form.FlowPeriod;
            for (const char* name : {"eReceipt_No", "eCare_No"}) {
                if (auto* edit = form.findChild<QLineEdit*>(name))
                    number = edit->text();
            }
            opened << form.windowTitle() + " " + number;
        };
        bindings().printDocument = [this](const TDBVar::PrintRequest& request) {
            prints << request.kind + "|" + request.billNo + "|" + request.extraKey + "|" + request.mode +
                          "|" + request.baseSql;
        };
        bindings().itemInOutHistory = [this](const QString& goods, const QString& name,
                                             const QString& store) {
            histories << goods + " " + name + " " + store;
        };
    }

    // The list after a search, saved as a picture under ZQ_SHOT_DIR to look
    // at its captions and columns.
    template <class Form> static bool shoot(Form& form, const QString& file) {
        ui::substituteDesignFonts();
        form.resize(1280, 480);
        form.show();
        form.bAppend->click();
        return form.grab().save(qEnvironmentVariable("ZQ_SHOT_DIR") + "/" + file + ".png");
    }

    // "caption number" of each entry form shown.
    QStringList opened;
    // "kind|number|key|mode|statement" of each print.
    QStringList prints;
    // "goods name store" of each stock-in/out history shown.
    QStringList histories;
};
