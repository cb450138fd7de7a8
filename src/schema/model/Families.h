#pragma once

#include "schema/model/Model.h"

// One function per table family, each in its own file. A new family is a new
// file and one line in familyList() (Model.cpp).
namespace schema {

inline constexpr Nulls NotNull = Nulls::Refused;

// A column that the upgrade chain adds to an older database.
inline Column added(const QString& name, SqlType type) {
    return {name, type, Nulls::Allowed, Change::Added};
}

// A column that older databases hold narrower.
inline Column widened(const QString& name, SqlType type) {
    return {name, type, Nulls::Allowed, Change::Widened};
}

// The leading columns of a business row numbered within its unit.
inline QList<Column> unitNumbered(const QString& numberColumn) {
    return {{"ComUnit_ID", varchar(15), NotNull}, {numberColumn, Int, NotNull}};
}

struct Family {
    QList<Table> tables;
    QList<View> views = {};
    QList<Index> indexes = {};
};

Family systemTables();
Family codeTables();
Family organisationTables();
Family goodsTables();
Family stockTables();
Family outboundTables();
Family financeTables();
Family repairTables();
Family gspClinicTables();
Family reportTables();

// Seed rows of a code table's key and name: {{"1", "红"}, ...}.
QList<SeedRow> idNames(std::initializer_list<std::pair<const char*, const char*>> rows,
                       ProductGate gate = AllProducts);

} // namespace schema
