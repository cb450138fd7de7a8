/*
 * Routes every popup request through one replaceable PopupPort. Each Show wrapper packs its
 * arguments into a PopupRequest and hands it to whichever port is current. By default that port is
 * a file-local RealPopups. It sends pick-grid requests to ShowPickGrid, and list or code requests
 * to RunPopCode with a flag saying whether the code popup is wanted. setPopupPort swaps the port
 * in, and popupPort() hands it out by reference.
 */
#include "codes/PopCode/PopupSeam.h"

#include "codes/PopCode/PopCode.h"
#include "shell/PopGrid/PopGrid.h"

namespace {

class RealPopups final : public PopupPort {
  public:
    bool show(PopupKind kind, const PopupRequest& request) override {
        // A pick grid receives only the statement, fields, captions and count, so the search
        // column and initial text filled in by ShowPickGridPopup go unused.
        if (kind == PopupKind::PickGrid)
            return ShowPickGrid(request.sql, request.fields, request.captions, request.fieldCount);
        return RunPopCode(kind == PopupKind::Code, request);
    }
};

RealPopups realPopups;
PopupPort* current = &realPopups;

bool showThroughPort(PopupKind kind, const QString& sql, const QStringList& fields,
                     const QStringList& captions, int fieldCount, int searchColumn, const QString& initText) {
    return popupPort().show(kind, PopupRequest{sql, fields, captions, fieldCount, searchColumn, initText});
}

} // namespace

PopupPort& popupPort() {
    return *current;
}

void setPopupPort(PopupPort* port) {
    // A null port puts the real popups back, so current never holds null and the dereference in
    // popupPort() always has a target.
    current = port ? port : &realPopups;
}

bool ShowListPopup(const QString& sql, const QStringList& fields, const QStringList& captions, int fieldCount,
                   int searchColumn, const QString& initText) {
    return showThroughPort(PopupKind::List, sql, fields, captions, fieldCount, searchColumn, initText);
}

bool ShowCodePopup(const QString& sql, const QStringList& fields, const QStringList& captions, int fieldCount,
                   int searchColumn, const QString& initText) {
    return showThroughPort(PopupKind::Code, sql, fields, captions, fieldCount, searchColumn, initText);
}

bool ShowPickGridPopup(const QString& sql, const QStringList& fields, const QStringList& captions,
                       int fieldCount) {
    return showThroughPort(PopupKind::PickGrid, sql, fields, captions, fieldCount, 1, {});
}
