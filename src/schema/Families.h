#pragma once

#include "schema/Model.h"

// One function per table family, each in its own file. A new family is a new
// file and one line in familyList() (Model.cpp).
namespace schema {

struct Family {
    QList<Table> tables;
    QList<View> views;
};

Family systemTables();
Family codeTables();

// Seed rows of a code table's key and name: {{"1", "红"}, ...}.
QList<SeedRow> idNames(std::initializer_list<std::pair<const char*, const char*>> rows,
                       ProductGate gate = AllProducts);

} // namespace schema
