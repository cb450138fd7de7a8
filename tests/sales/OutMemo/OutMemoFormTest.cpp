// The outbound bill form: what the openers and the menu reach on it.

#include "sales/OutMemo/OutMemo.h"

#include "core/ports/Bindings.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"
#include "support/EntryFormContract.h"
#include "support/ServicesFixture.h"

#include <QAction>

namespace {

// The form is registered with its save; until then each test registers it.
class OutMemoForm : public ServicesFixture {
  protected:
    OutMemoForm() {
        TDBVar::openKinds() = {};
        bindings().forms.add({"TOutMemo_F"}, [] { return std::make_unique<TOutMemo_F>("TOutMemo_F"); });
    }
    ~OutMemoForm() override {
        resetBindings();
        TDBVar::openKinds() = {};
    }
};

} // namespace

TEST_F(OutMemoForm, OffersEveryComponentTheOpenersTouch) {
    ExpectEntryFormContract("TOutMemo_F");
}

// Every preset of the menu's five windows and of the cashier desk names
// something the form has; a preset that resolves nowhere is a step the
// window silently skips.
TEST_F(OutMemoForm, EveryPresetOfTheMenuAndTheDeskResolves) {
    using P = MenuPreset;
    const QList<MenuPreset> desk = {
        {P::Property, "PosMode", "Y"}, {P::Hide, "lRetireHint"}, {P::Property, "BillType", "1"},
        {P::Click, "btnAdd"},          {P::Call, "SetPosFace"},  {P::Show, "pCharge"},
        {P::Show, "lPosSaleTitle"},    {P::Show, "NPosFaceSet"}, {P::Call, "ApplyPosFaceSet"}};
    const struct {
        const char* item;
        QChar outKind;
        QString billType;
        QString defaultQty;
    } rows[] = {
        {"NBD", 'N', "1", "1"}, {"NBI", 'Y', "4", "-1"},     {"NBJ", 'D', "5", "1"},
        {"NBL", 'K', "2", "1"}, {"NMateBad", 'B', "3", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        const MenuCommand* command = findMenuCommand(row.item);
        ASSERT_TRUE(command);
        EXPECT_EQ(QString(command->formClass), "TOutMemo_F");
        EXPECT_EQ(command->outKind, row.outKind);
        TDBVar::openKinds().OutKind = command->outKind;
        TOutMemo_F form(command->instance);
        EXPECT_EQ(form.FOutState, row.outKind);
        EXPECT_EQ(applyMenuPresets(&form, command->presets), QStringList());
        EXPECT_EQ(form.property("BillType").toString(), row.billType);
        EXPECT_EQ(form.OutBillType, row.billType);
        EXPECT_EQ(form.property("DefaultQty").toString(), row.defaultQty);
    }
    TDBVar::openKinds().OutKind = 'N';
    TOutMemo_F form("TOutMemo_F");
    EXPECT_EQ(applyMenuPresets(&form, desk), QStringList());
    EXPECT_EQ(form.FIsPos, "Y");
    EXPECT_FALSE(form.pCharge->isHidden());
    EXPECT_FALSE(form.lPosSaleTitle->isHidden());
    EXPECT_TRUE(form.findChild<QAction*>("NPosFaceSet")->isVisible());
}

// The return hides the four items that take a paper into the bill, and
// nothing else.
TEST_F(OutMemoForm, ShowPaperMenusHidesTheFourPaperItemsTogether) {
    TOutMemo_F form("OutMemoDel_F");
    ASSERT_EQ(applyMenuPresets(&form, {{MenuPreset::CallFalse, "ShowPaperMenus"}}), QStringList());
    for (const char* name : {"NInforOutPrice", "NInforPact", "NInforHold", "NInforRecipe"})
        EXPECT_FALSE(form.findChild<QAction*>(name)->isVisible()) << name;
    for (const char* name : {"NLoadFromIn", "NBuyHis", "NCacu", "NHelp"})
        EXPECT_TRUE(form.findChild<QAction*>(name)->isVisible()) << name;
}
