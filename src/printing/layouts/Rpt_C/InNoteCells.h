#pragma once

#include <QString>

#include <optional>

// What the four inbound notes of TRpt_C_F print alike.
namespace printing::layouts::innotecells {

// The acceptance conclusion of every line: "合格", or empty when the print
// dialog asks for the conclusion to be left blank ("cbConcludeNull").
QString conclusionText();

// The suffix of a style tag's total labels: "" for "9", "_10", "_11", "_TJ";
// none for another tag.
std::optional<QString> totalsSuffix(const QString& tag);

} // namespace printing::layouts::innotecells
