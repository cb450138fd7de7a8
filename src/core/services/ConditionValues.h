#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The values a query window offers for a condition field. The pickers belong
// to the code-table subsystem and register here by their names
// ("PickCardType", "PickCodeByTableName", …); each leaves its result in
// TCodeResult.
namespace TDBVar {

using Picker = std::function<void(const QStringList& arguments)>;
void RegisterPicker(const QString& name, Picker picker);
// Runs the picker registered under the name; one not installed tells the user
// and leaves the choice empty.
void RunPicker(const QString& name, const QStringList& arguments);
// Forgets every registered picker (tests).
void ClearPickers();

// Opens the picker of the field with its arguments; fields without a picker do
// nothing.
void PickValueForField(const QString& fieldName, const QString& filter);
// "通过", "不通过", "未审核" as "V", "U", "I" in crFields[0], the word in
// crFields[4]; a cancelled choice changes nothing.
void PickAuditState();

} // namespace TDBVar
