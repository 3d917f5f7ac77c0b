/*
 * Turns the lengths and counts of a label layout into device sizes, text positions and page
 * counts. Compute must run first: it writes the device values into the layout, and TextBox and
 * SettingsError read them from there. A text box then passes through Clip, and TextX and TextY
 * place the text using both the full and the clipped box. The counting functions need just the
 * label counts, the first label and the copies. Sums are widened to 64 bits and brought back to
 * int at the end.
 */
#include "directories/labels/LabelGeometry.h"

#include "resources/strings/StringIds.h"

#include <algorithm>
#include <climits>

namespace {

// A value outside the int range becomes 0 instead of wrapping to a plausible wrong size.
int ToInt(long long value) {
    return value > INT_MAX || value < INT_MIN ? 0 : static_cast<int>(value);
}

int Scaled(int value, long double unit) {
    // A unit of 0 or less would divide by zero or turn the sign, so the length counts as 0.
    if (unit <= 0) return 0;
    const long double scaled = static_cast<long double>(value) / unit;
    // The range is tested before the cast, because converting a floating value that does not fit
    // an int is undefined. The cast drops the fraction: 105 tenths at 0.4 per unit is 262.5 and
    // gives 262.
    return scaled > INT_MAX || scaled < INT_MIN ? 0 : static_cast<int>(scaled);
}

// The size of one label along an axis: the page less its two margins, shared by the count.
int Share(int page, int marginA, int marginB, int count) {
    if (count <= 0) return 0;
    // Widening the page first keeps the subtraction from overflowing. A page of 2100 with margins
    // of 50 and 50 and 3 labels gives 2000 / 3 = 666; the 2 units left over stay unused.
    return ToInt((static_cast<long long>(page) - marginA - marginB) / count);
}

void ScaleLengths(LabelLayout& layout, long double unitAcross, long double unitUp) {
    struct Pair {
        LabelValue device;
        LabelValue length;
        bool across;
    };
    // Each row names the target, the source length and the axis. The source lengths stay
    // unchanged, so Compute can run again for another printer without adding up rounding losses.
    static constexpr Pair kPairs[] = {
        {DevicePageLeft, PageLeftMargin, true},   {DevicePageRight, PageRightMargin, true},
        {DeviceLabelLeft, LabelLeftMargin, true}, {DeviceLabelRight, LabelRightMargin, true},
        {DeviceLimitLeft, LimitLeft, true},       {DeviceLimitRight, LimitRight, true},
        {DevicePageTop, PageTopMargin, false},    {DevicePageBottom, PageBottomMargin, false},
        {DeviceLabelTop, LabelTopMargin, false},  {DeviceLabelBottom, LabelBottomMargin, false},
        {DeviceLimitTop, LimitTop, false},        {DeviceLimitBottom, LimitBottom, false},
    };
    for (const Pair& pair : kPairs)
        layout.SetValue(pair.device, Scaled(layout.Value(pair.length), pair.across ? unitAcross : unitUp));
}

} // namespace

namespace LabelGeometry {

void Compute(LabelLayout& layout, int canvasWidth, int canvasHeight, long double unitAcross,
             long double unitUp) {
    // The margins and limits must be converted first, as the sizes below are built from them.
    ScaleLengths(layout, unitAcross, unitUp);
    // The lambda reads the layout at each call, so it sees values written just before, and it
    // widens them for the sums.
    const auto v = [&layout](LabelValue which) { return static_cast<long long>(layout.Value(which)); };
    // The canvas is the printable part, so the limits on both sides are added to get the whole
    // page: 2000 with limits of 50 and 50 gives 2100.
    layout.SetValue(DevicePageWidth, ToInt(canvasWidth + v(DeviceLimitRight) + v(DeviceLimitLeft)));
    layout.SetValue(DevicePageHeight, ToInt(canvasHeight + v(DeviceLimitTop) + v(DeviceLimitBottom)));
    const int height = Share(layout.Value(DevicePageHeight), layout.Value(DevicePageTop),
                             layout.Value(DevicePageBottom), layout.Value(LabelsDown));
    const int width = Share(layout.Value(DevicePageWidth), layout.Value(DevicePageRight),
                            layout.Value(DevicePageLeft), layout.Value(LabelsAcross));
    layout.SetValue(DeviceLabelHeight, height);
    layout.SetValue(DeviceLabelWidth, width);
    // Margins larger than the label make the text size negative, which SettingsError refuses.
    layout.SetValue(DeviceTextHeight, ToInt(height - v(DeviceLabelTop) - v(DeviceLabelBottom)));
    layout.SetValue(DeviceTextWidth, ToInt(width - v(DeviceLabelLeft) - v(DeviceLabelRight)));
    // The label size is converted back from whole units, so it shows the rounded size: 666 units
    // at 0.4 are 266.4 and give 266.
    const long double tenthsHigh = height * unitUp;
    const long double tenthsWide = width * unitAcross;
    layout.SetValue(LabelHeight, tenthsHigh > INT_MAX ? 0 : static_cast<int>(tenthsHigh));
    layout.SetValue(LabelWidth, tenthsWide > INT_MAX ? 0 : static_cast<int>(tenthsWide));
}

LabelBox TextBox(const LabelLayout& layout, int column, int row) {
    const long long w = layout.Value(DeviceLabelWidth);
    const long long h = layout.Value(DeviceLabelHeight);
    const long long down = layout.Value(LabelsDown);
    // The page margin counts from the paper's edge but the origin is the edge of the canvas, so
    // the limit is taken off: a margin of 80 with a limit of 50 starts at 30.
    const long long acrossStart =
        layout.Value(DevicePageLeft) - static_cast<long long>(layout.Value(DeviceLimitLeft));
    const long long upStart =
        layout.Value(DevicePageBottom) - static_cast<long long>(layout.Value(DeviceLimitBottom));
    LabelBox box;
    // With a width of 666, a start of 30 and label margins of 10, column 2 runs from 666 + 30 + 10
    // = 706 to 1332 + 30 - 10 = 1352.
    box.left = ToInt(w * (column - 1) + acrossStart + layout.Value(DeviceLabelLeft));
    box.right = ToInt(w * column + acrossStart - layout.Value(DeviceLabelRight));
    // Rows count from the top while y grows upwards, so the row is turned round: of 4 rows, row 1
    // has 3 label heights below it and row 4 has none.
    box.bottom = ToInt(h * (down - row) + upStart + layout.Value(DeviceLabelBottom));
    box.top = ToInt(h * (down - row + 1) + upStart - layout.Value(DeviceLabelTop));
    return box;
}

LabelBox Clip(const LabelBox& box, int canvasWidth, int canvasHeight) {
    // Each side is cut by itself. A box wholly outside the canvas therefore comes out with its
    // sides crossed, such as left 2100 and right 2000.
    LabelBox clipped = box;
    clipped.left = std::max(box.left, 0);
    clipped.right = std::min(box.right, canvasWidth);
    clipped.top = std::min(box.top, canvasHeight);
    clipped.bottom = std::max(box.bottom, 0);
    return clipped;
}

int TextX(const LabelLayout& layout, const LabelBox& box, const LabelBox& clipped, int textWidth) {
    if (!layout.Value(CentreHorizontally)) return clipped.left;
    // Centring uses the full box, so the text sits in the middle of the label even where the
    // canvas cuts it. A box from 100 to 500 and a text of 100 give 100 + 300 / 2 = 250.
    const int x = ToInt(box.left + (static_cast<long long>(box.right) - box.left - textWidth) / 2);
    if (x < clipped.left) return clipped.left;
    // A text reaching the right edge is moved back to end one unit before it: an edge of 500 and a
    // width of 100 give 399.
    if (static_cast<long long>(x) + textWidth >= clipped.right)
        return ToInt(static_cast<long long>(clipped.right) - textWidth - 1);
    return x;
}

int TextY(const LabelLayout& layout, const LabelBox& box, const LabelBox& clipped, int textHeight) {
    if (!layout.Value(CentreVertically)) return clipped.top;
    // The result is the top of the rows, which run down from it: a box from 700 down to 100 with
    // 200 of text gives 700 - 400 / 2 = 500.
    const int y = ToInt(box.top - (static_cast<long long>(box.top) - box.bottom - textHeight) / 2);
    if (y > clipped.top) return clipped.top;
    // Text that would pass the bottom is raised so that it ends one unit above it.
    if (static_cast<long long>(y) - textHeight < clipped.bottom)
        return ToInt(static_cast<long long>(clipped.bottom) + textHeight + 1);
    return y;
}

long long LabelsPerPage(const LabelLayout& layout) {
    const long long across = layout.Value(LabelsAcross);
    const long long down = layout.Value(LabelsDown);
    return across > 0 && down > 0 ? across * down : 0;
}

long long FirstSlot(const LabelLayout& layout) {
    // With 3 labels across, starting at row 2 and column 3 gives 3 * 1 + 2 = 5 places left free.
    // The long long 1 also widens the sums.
    return static_cast<long long>(layout.Value(LabelsAcross)) * (layout.Value(FirstLabelDown) - 1LL) +
           layout.Value(FirstLabelAcross) - 1LL;
}

long long LabelsToPrint(const LabelLayout& layout, int labelCount) {
    return static_cast<long long>(layout.Value(Copies)) * labelCount;
}

long long PageCount(const LabelLayout& layout, int labelCount) {
    const long long perPage = LabelsPerPage(layout);
    // Without a usable label count there is no divisor, so one page is reported.
    if (perPage <= 0) return 1;
    // The first sheet holds what remains after the free places. With 24 per page, 5 free and 50
    // labels, 19 fit and 31 are left; (31 + 23) / 24 is 2, so 3 pages. The maximum with 0 covers
    // labels that all fit on the first sheet.
    const long long rest = std::max(0LL, LabelsToPrint(layout, labelCount) - (perPage - FirstSlot(layout)));
    return 1 + (rest + perPage - 1) / perPage;
}

int SettingsError(const LabelLayout& layout) {
    const auto v = [&layout](LabelValue which) { return layout.Value(which); };
    // Each later failure overwrites the earlier one, so the order of the tests sets which message
    // wins: a missing field list comes before all others.
    int error = 0;
    if (v(LabelsAcross) <= 0 || v(LabelsDown) <= 0) {
        error = kStrLabelCountsWrong;
    } else {
        if (v(FirstLabelDown) <= 0 || v(FirstLabelDown) > v(LabelsDown) || v(FirstLabelAcross) <= 0 ||
            v(FirstLabelAcross) > v(LabelsAcross))
            error = kStrFirstLabelWrong;
        // Sizes that Compute set to 0 because they did not fit are caught here as well.
        const bool labelWrong = v(DeviceLabelHeight) <= 0 || v(DeviceLabelWidth) <= 0 ||
                                v(DeviceLabelHeight) > v(DevicePageHeight) ||
                                v(DeviceLabelWidth) > v(DevicePageWidth);
        const bool textWrong = v(DeviceTextHeight) <= 0 || v(DeviceTextWidth) <= 0 ||
                               v(DeviceTextHeight) > v(DeviceLabelHeight) ||
                               v(DeviceTextWidth) > v(DeviceLabelWidth);
        if (labelWrong || textWrong) error = kStrLabelSizeWrong;
    }
    if (v(Copies) <= 0) error = kStrLabelCopiesWrong;
    if (layout.FieldCount() == 0) error = kStrNoLabelFields;
    return error;
}

} // namespace LabelGeometry
