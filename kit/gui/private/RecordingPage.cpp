/*
 * Lets a test read back what a print job drew. A QPainter opened on the page gets its engine from
 * paintEngine(), and each drawing call the engine receives becomes a PrintedItem on the last page
 * of a shared PrintRecord. The pages themselves are added by the print target, so one must exist
 * before anything is drawn. The metric() answers give Qt the page's size and resolution, and text
 * is measured against these.
 */
#include "kit/gui/private/RecordingPage.h"

#include "kit/gui/private/Text.h"
#include "kit/gui/private/TextMetrics.h"

#include <QPaintEngine>
#include <QPainter>
#include <climits>

namespace {

using kit::test::PrintedItem;

Point ToPoint(const QPointF& p) {
    return {qRound(p.x()), qRound(p.y())};
}

PrintedItem LineItem(const QPointF& from, const QPointF& to) {
    PrintedItem item;
    item.kind = PrintedItem::Line;
    item.from = ToPoint(from);
    item.to = ToPoint(to);
    return item;
}

PrintedItem AreaItem(PrintedItem::Kind kind, const QRectF& place) {
    const QRect r = place.toRect();
    PrintedItem item;
    item.kind = kind;
    item.area = Rectangle(r.x(), r.y(), r.width(), r.height());
    return item;
}

// Notes what a painter draws on the current page of the record; the painter's transformation
// stays the identity on printer pages, so coordinates arrive as the program gave them.
class RecordingEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter that nothing needs emulating, so it does not break calls down
    // into simpler ones before they arrive here.
    RecordingEngine(kit::test::PrintRecord& record, const QPaintDevice& device)
        : QPaintEngine(AllFeatures), m_record(record), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is tracked on a state change; Add asks the painter for its clip at the moment an
    // item is noted.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    // Qt hands over the baseline, so the descent is added to reach the bottom of the text box,
    // with y growing downwards. With fixed metrics of height 16 the descent is 16 / 4 = 4, and a
    // baseline at (50, 100) is noted as (50, 104). The descent is measured on this page's device
    // to match its resolution.
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
        PrintedItem text;
        text.text = kit::FromQString(item.text());
        // The program placed the text by the bottom-left corner of its text box.
        text.from = ToPoint(baseline + QPointF(0, kit::TextDescent(item.font(), &m_device)));
        // Qt gives -1 here for a font whose size was set in pixels.
        text.pointSize = item.font().pointSize();
        Add(std::move(text));
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            Add(LineItem(lines[i].p1(), lines[i].p2()));
    }
    // A point is noted as a line whose two ends are equal.
    void drawPoints(const QPointF* points, int count) override {
        for (int i = 0; i < count; ++i)
            Add(LineItem(points[i], points[i]));
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            Add(AreaItem(PrintedItem::Fill, rects[i]));
    }
    void drawPixmap(const QRectF& place, const QPixmap&, const QRectF&) override {
        Add(AreaItem(PrintedItem::Picture, place));
    }
    void drawImage(const QRectF& place, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        Add(AreaItem(PrintedItem::Picture, place));
    }
    // Polygons leave no item in the record.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

private:
    // Every item passes through here, and is dropped while the record has no page. Without
    // clipping the item's clip keeps its default. Otherwise the clip's bounding box is widened to
    // whole units, so that rounding cannot cut into it: a span from 10.2 to 20.7 becomes 10 to 21.
    void Add(PrintedItem item) {
        if (m_record.pages.empty()) return;
        if (painter() && painter()->hasClipping()) {
            const QRect r = painter()->clipBoundingRect().toAlignedRect();
            item.clip = Rectangle(r.x(), r.y(), r.width(), r.height());
        }
        m_record.pages.back().items.push_back(std::move(item));
    }

    kit::test::PrintRecord& m_record;
    const QPaintDevice& m_device;
};

} // namespace

// A resolution of 0 or less falls back to 300, which also keeps the divisions in metric() from
// dividing by zero. The engine holds references to the record and to this page, so the record must
// stay alive while the page is drawn on.
RecordingPage::RecordingPage(QSize size, int dotsPerInch, kit::test::PrintRecord& record)
    : m_size(size), m_dotsPerInch(dotsPerInch > 0 ? dotsPerInch : 300),
      m_engine(std::make_unique<RecordingEngine>(record, *this)) {}

// Defined here because the header only declares QPaintEngine, and the unique_ptr needs the full
// type to delete it.
RecordingPage::~RecordingPage() = default;

QPaintEngine* RecordingPage::paintEngine() const {
    return m_engine.get();
}

int RecordingPage::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_dotsPerInch);
    case PdmHeightMM:
        // An inch has 25.4 mm: 3508 units at 300 per inch are 3508 * 25.4 / 300 = 297.01, reported
        // as 297.
        return qRound(m_size.height() * 25.4 / m_dotsPerInch);
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return HorizontalResolution();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        // Text measurement reads this value through logicalDpiY(), both to resolve fonts and to
        // tell cached metrics apart.
        return m_dotsPerInch;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects the ratio multiplied by its fixed scale; the bare scale therefore means a
        // ratio of 1, in line with the case above.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}
