#pragma once

#include "PagesFixture.h"

#include <memory>
#include <vector>

// A longer bill for paging and printing: the fixture's page repeated, each
// page with its own page number and goods numbers (page n lists 3n-2..3n).
namespace previewfixture {

inline std::shared_ptr<const rpt::Document> pagedBill(int pageCount) {
    const auto picture = pagesfixture::logo();
    std::vector<rpt::Page> pages;
    for (int pageNo = 1; pageNo <= pageCount; ++pageNo)
        pages.push_back(pagesfixture::billPage(pageNo, picture));
    return std::make_shared<const rpt::Document>(QStringLiteral("销售出库单"), std::move(pages));
}

} // namespace previewfixture
