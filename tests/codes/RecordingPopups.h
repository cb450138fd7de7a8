#pragma once

#include "codes/PopCode/PopupSeam.h"
#include "core/records/CodeResult.h"

#include <QList>
#include <QStringList>

// Stands in for the popups: records each request with the popup state the
// caller set, and answers as the real popup would, with the next planned row
// (cancelled when none is planned).
class RecordingPopups final : public PopupPort {
  public:
    struct Call {
        PopupKind kind;
        PopupRequest request;
        QString crTable;   // as the caller set it
        QString browse[3]; // crFields[0..2] as the caller set them
    };

    RecordingPopups() { setPopupPort(this); }
    ~RecordingPopups() override { setPopupPort(nullptr); }
    RecordingPopups(const RecordingPopups&) = delete;
    RecordingPopups& operator=(const RecordingPopups&) = delete;

    // The next popup hands back this row (slot i = value i).
    void planRow(const QStringList& row) { planned_.append(row); }

    bool show(PopupKind kind, const PopupRequest& request) override {
        Call call{kind, request, TCodeResult.crTable, {}};
        for (int i = 0; i < 3; ++i)
            call.browse[i] = TCodeResult.crFields[i];
        calls.append(call);
        TCodeResult.crTable.clear();
        const bool chosen = !planned_.isEmpty();
        const QStringList row = chosen ? planned_.takeFirst() : QStringList();
        for (int i = 0; i < request.fieldCount && i < 27; ++i)
            TCodeResult.crFields[i] = row.value(i);
        return chosen;
    }

    const Call& last() const { return calls.last(); }

    QList<Call> calls;

  private:
    QList<QStringList> planned_;
};
