#pragma once

#include "codes/PopCode/PopupSeam.h"
#include "core/records/CodeResult.h"

#include <QList>
#include <QStringList>

// Answers every popup with the next planned row (none left: the popup is
// closed without a choice) and records the statements asked.
class PlannedPopups final : public PopupPort {
  public:
    PlannedPopups() { setPopupPort(this); }
    ~PlannedPopups() override { setPopupPort(nullptr); }
    PlannedPopups(const PlannedPopups&) = delete;
    PlannedPopups& operator=(const PlannedPopups&) = delete;

    bool show(PopupKind, const PopupRequest& request) override {
        asked << request.sql;
        const bool chosen = !planned.isEmpty();
        const QStringList row = chosen ? planned.takeFirst() : QStringList();
        for (int i = 0; i < request.fieldCount && i < 27; ++i)
            TCodeResult.crFields[i] = row.value(i);
        return chosen;
    }

    QList<QStringList> planned;
    QStringList asked;
};
