#include "platform/rpt/Report.h"

#include <gtest/gtest.h>

TEST(ReportModel, Placeholder) {
    SUCCEED();
}
