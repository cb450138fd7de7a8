// Measures the report editor's surface: loading a 500-item layout into it and
// repainting it at 100 %, against the engine preparing and painting the same
// layout into an image, in the same run; and 100 mouse-move steps dragging
// 50 selected items, each step repainted. Aim: load and paint within 3 times
// the bare painting; the time per drag step is reported beside.

#include "platform/rpt/DesignSurface.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int itemCount = 500;

// An A4 layout of four bands; the 500 items (fixed texts, data-bound texts,
// sums and lines) spread over them in a grid.
rpt::Report bigLayout() {
    rpt::Report report;
    report.name = QStringLiteral("QuickRep1");
    const rpt::BandKind kinds[] = {rpt::BandKind::PageHeader, rpt::BandKind::ColumnHeader,
                                   rpt::BandKind::Detail, rpt::BandKind::Summary};
    const double heights[] = {120, 60, 600, 120};
    for (int b = 0; b < 4; ++b) {
        rpt::Band band;
        band.name = QStringLiteral("Band%1").arg(b + 1);
        band.kind = kinds[b];
        band.height = heights[b];
        report.bands.push_back(band);
    }
    for (int i = 0; i < itemCount; ++i) {
        rpt::Band& band = report.bands[std::size_t(i % 4 == 0 ? 0 : i % 4 == 1 ? 1 : i % 4 == 2 ? 2 : 3)];
        const int slot = int(band.items.size());
        const double left = 10 + (slot % 10) * 75;
        const double top = 4 + (slot / 10) * 20;
        rpt::Item item;
        switch (i % 5) {
        case 0:
        case 1: {
            rpt::Label label;
            label.caption = QStringLiteral("商品名称%1").arg(i);
            item = label;
            break;
        }
        case 2: {
            rpt::DataText text;
            text.dataField = QStringLiteral("Field%1").arg(i);
            item = text;
            break;
        }
        case 3: {
            rpt::Expr sum;
            sum.expression = QStringLiteral("sum([Amount%1])").arg(i);
            item = sum;
            break;
        }
        default: {
            rpt::Shape line;
            line.kind = rpt::ShapeKind::HorizontalLine;
            item = line;
        }
        }
        rpt::ItemBase& base = rpt::common(item);
        base.name = QStringLiteral("Item%1").arg(i);
        base.left = left;
        base.top = std::min(top, band.height - 18);
        base.width = 70;
        base.height = 17;
        band.items.push_back(std::move(item));
    }
    return report;
}

void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray layout = rpt::writeLayout(bigLayout());

    // The engine alone: the layout prepared (one detail row) and its page
    // painted into an image.
    QElapsedTimer timer;
    timer.start();
    {
        rpt::Report report = std::get<rpt::Report>(rpt::readLayout(layout));
        bool given = false;
        report.needData = [&given](bool& more) {
            more = !given;
            given = true;
        };
        const auto pages = rpt::prepare(report);
        QImage image(pages->outputSizePixels(1).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        rpt::paintPage(painter, *pages, 1, 1.0);
    }
    const double bare = timer.nsecsElapsed() / 1e6;

    rpt::DesignSurface surface;
    surface.show();
    timer.restart();
    surface.loadReport(layout);
    surface.grab();
    const double loaded = timer.nsecsElapsed() / 1e6;

    // 50 items of the detail band selected, dragged in 100 steps.
    for (int i = 0; i < 50; ++i)
        surface.select({2, i}, true);
    const QPoint from = surface.itemRect({2, 0}).center();
    mouse(&surface, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    timer.restart();
    for (int step = 1; step <= 100; ++step) {
        mouse(&surface, QEvent::MouseMove, from + QPoint(step % 40, step % 7), Qt::NoButton, Qt::LeftButton);
        surface.grab();
    }
    const double dragged = timer.nsecsElapsed() / 1e6;
    mouse(&surface, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);

    std::printf("engine prepare + paint: %8.1f ms\n", bare);
    std::printf("surface load + paint:   %8.1f ms (%.2f times; aim: 3 at most)\n", loaded, loaded / bare);
    std::printf("drag step (50 items):   %8.2f ms\n", dragged / 100);
    return loaded <= 3 * bare ? 0 : 1;
}
