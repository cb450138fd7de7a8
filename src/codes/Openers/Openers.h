#pragma once

#include <QChar>
#include <QString>

#include <functional>

class QWidget;
namespace db {
class Dataset;
}
namespace ui {
class Form;
}

// The openers that edit one record from a list, a popup or a bill. Each
// checks its right, decides the form's mode, caption and locks, runs the form
// modally and returns; a form that saved sets TDBVar::state().SavedFlag,
// which callers clear before and test after. Mode 'D' does nothing (the
// caller deletes by itself). where is the caller's condition on the record,
// beginning with " and ". Forms of later subsystems get the opener's request
// through their entry point in Bindings; until one is bound the user is told
// the part is not installed.
namespace TDBVar {

// Mode 'A' takes the client type of the calling bill (CurrentClientType).
// Types "02" and "04" are company units and open the unit form.
void EditClientRecord(QChar mode, const QString& where, const QString& clientType);
// Levels "02" and "04" open the unit form in mode 'E'.
void EditSupplierRecord(QChar mode, const QString& where, const QString& level);
// Mode 'A' opens the goods dictionary of the kind; 'J' opens on the price.
void EditGoodsRecord(QChar mode, const QString& where, QChar kind);
void EditStuffRecord(QChar mode, const QString& stuffId);
void EditGoodsGroupRecord(QChar mode, const QString& where);
// Kind 'F' the service items, any other the goods.
void OpenGoodsDictionaryWindow(QChar kind);
void OpenBatchGoodsEditor();
void OpenBatchServiceEditor();
void OpenMedicalRecordTemplates();
// For ADMIN only: the code of the query's current item; when it changed the
// query is re-read, put back on the item's name and cost price, and
// SavedFlag is set.
void ChangeGoodsCode(db::Dataset& query);
// Restores and raises an open client-visit query, else opens one.
void OpenClientVisitQuery(QWidget* caller);

} // namespace TDBVar

namespace codes {

// The modal run of the forms the openers build themselves (the unit and
// employee forms); tests replace it to look at the form.
extern std::function<void(ui::Form& form)> RunOpenedForm;

struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize GoodsDictionarySize(QChar kind, int screenWidth);
WindowSize BatchEditorSize(QChar mode, int screenWidth);

// The statements the openers read.
QString BuildClientRecordSql(const QString& unitId, const QString& where);
QString BuildSupplierRecordSql(const QString& unitId, const QString& where);
QString BuildUnitRecordSql(const QString& where);
QString BuildGoodsRecordSql(const QString& where);
QString BuildGoodsGroupRecordSql(const QString& where);
QString BuildClientOutAmountSql(const QString& clientId, const QString& unitId);
QString BuildSupplierInAmountSql(const QString& supplierId, const QString& unitId);
QString BuildGroupRightCountSql(const QString& groupId, const QString& right);

} // namespace codes

// Binds the openers the earlier code reaches through Bindings.
void registerOpeners();
