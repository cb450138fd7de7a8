// The designer's view and layout commands: zoom, orientation, page set-up,
// "刷新", the add bar and restacking.

#include "printing/designer/QRSMEditor/QRSMEditor.h"

#include "platform/rpt/LayoutFile.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/RedrawLock.h"
#include "printing/designer/QRSMEditor/DesignerRules.h"
#include "printing/designer/QRSMPageSet/QRSMPageSet.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

// Scrolls to the origin and resets the zoom to 100% before measuring the viewport, so percent
// always gets the window size measured at that reset zoom. The redraw lock is held for the whole
// sequence.
void TQRSMEditor_F::zoomTo(std::function<int(double width, double height)> percent) {
    if (!CurrentReport())
        return;
    const ui::RedrawLock locked(this);
    ScrollArea->horizontalScrollBar()->setValue(0);
    ScrollArea->verticalScrollBar()->setValue(0);
    Surface->setZoom(100);
    const QSize window = ScrollArea->viewport()->size();
    Surface->setZoom(percent(window.width(), window.height()));
}

void TQRSMEditor_F::BtnFullPageClick() {
    // Takes the smaller of the two fits so the whole page shows. For example, if the width fit
    // gives 80 and the height fit gives 60, the zoom is 60.
    zoomTo([this](double width, double height) {
        const rpt::PageSetup& page = CurrentReport()->page;
        return std::min(printing::FitZoom(width, page.widthPixels()),
                        printing::FitZoom(height, page.lengthPixels()));
    });
}

void TQRSMEditor_F::BtnFitToWinClick() {
    if (!CurrentReport()) {
        ui::messages().messageBox(ui::BoxKind::Info, QStringLiteral("提示"),
                                  QStringLiteral("请先选定一个报表!"));
        return;
    }
    // Sets a plain 100% zoom. Unlike the other zoom commands, this one tells the user when no
    // report is chosen.
    zoomTo([](double, double) { return 100; });
}

void TQRSMEditor_F::BtnFitToWidthClick() {
    zoomTo([this](double width, double) {
        return printing::FitZoom(width, CurrentReport()->page.widthPixels());
    });
}

void TQRSMEditor_F::BtnOrientClick(rpt::Orientation orientation) {
    rpt::Report* report = CurrentReport();
    // Choosing the orientation already in use changes nothing and leaves the changed mark alone.
    if (!report || report->page.orientation == orientation)
        return;
    rpt::PageSetup& page = report->page;
    // Custom paper has its width and length swapped by hand. A named paper is reset through
    // setPaper with the new orientation instead.
    if (page.paper == QPageSize::Custom) {
        std::swap(page.width, page.length);
        page.orientation = orientation;
    } else {
        page.setPaper(page.paper, orientation);
    }
    surfaceChanged();
}

void TQRSMEditor_F::BtnSetClick() {
    rpt::Report* report = CurrentReport();
    if (!report)
        return;
    // Clears the selection before the dialog edits the report. The serialized layout is kept so it
    // can be compared afterwards.
    Surface->unselectAll();
    const bool wasChanged = Surface->changed();
    const QByteArray before = rpt::writeLayout(*report);
    {
        // The dialog lives only in this scope, so it is gone before the surface is rearmed.
        TQRSMPageSet_F dialog(*report);
        dialog.ChooseColor = ColorDialog;
        dialog.showModal();
    }
    Surface->rearm();
    // Paper and margins applied by 确定 or 应用 are a change to save; a
    // plain 取消 leaves the mark as it was.
    Surface->setChanged(wasChanged || rpt::writeLayout(*report) != before);
}

void TQRSMEditor_F::Refresh() {
    rpt::Report* report = CurrentReport();
    if (!report)
        return;
    // A true result means the report's geometry was altered, which counts as an edit. Otherwise
    // the surface is only repainted.
    if (printing::RefreshGeometry(*report))
        surfaceChanged();
    else
        Surface->refresh();
}

void TQRSMEditor_F::AddClick(rpt::ItemKind kind, const QString& caption) {
    if (!CurrentReport())
        return;
    Surface->unselectAll();
    Surface->armAdd(kind);
    lCtrType->setText(caption);
    // The type label shows only for a caption with visible text. A blank caption still arms the
    // add.
    lCtrType->setVisible(!caption.trimmed().isEmpty());
}

void TQRSMEditor_F::BtnCopyClick() {
    Surface->copySelection();
}

void TQRSMEditor_F::BtnPasteClick() {
    Surface->paste();
}

void TQRSMEditor_F::BtnBringUpClick() {
    // Only a restack that reports a change marks the layout changed; the same holds for sending to
    // back.
    if (Surface->bringToFront())
        surfaceChanged();
}

void TQRSMEditor_F::BtnSendBackClick() {
    if (Surface->sendToBack())
        surfaceChanged();
}

void TQRSMEditor_F::btnUnSelectClick() {
    Surface->unselectAll();
    lCtrType->clear();
    lCtrType->setVisible(false);
}

// Repaints and marks the layout as needing a save. Every command here that edits the report ends
// with this call.
void TQRSMEditor_F::surfaceChanged() {
    Surface->refresh();
    Surface->setChanged(true);
}
