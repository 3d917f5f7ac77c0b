#pragma once
// A directory frame that prints labels on a recording device: a printable area of 2000 x 2870
// dots at 254 dots per inch (one dot is a tenth of a millimetre, so an A4 sheet less 5 mm limits)
// and fixed text metrics (characters 7 dots wide, texts 10 high in every style).
#include "DirectoryFixture.h"

#include "core/table/LineList.h"
#include "directories/labels/LabelPrinter.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/TestSeams.h"

#include <memory>
#include <string>
#include <vector>

class LabelTest : public DirectoryTest {
protected:
    static constexpr int kCanvasWidth = 2000;
    static constexpr int kCanvasHeight = 2870;

    void SetUp() override {
        DirectoryTest::SetUp();
        kit::test::UseFixedTextMetrics(7, 10);
        UseDevice(kit::test::MakeRecordingDevice({kCanvasWidth, kCanvasHeight}, 254));
    }
    void TearDown() override {
        kit::test::UseFontTextMetrics();
        DirectoryTest::TearDown();
    }
    void UseDevice(std::unique_ptr<PrintingDevice> device) {
        m_device = device.get();
        m_frame->SetPrintingDevice(device.release());
    }
    const kit::test::PrintRecord& Record() const { return kit::test::RecordOf(*m_device); }

    // A label text of the rows.
    static std::unique_ptr<Line> LabelOf(const std::vector<std::string>& rows) {
        auto label = std::make_unique<Line>();
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(label->SetCell(static_cast<int>(2 * (i + 1)), String(rows[i].c_str()),
                                     FieldFormat(FieldFormat::Text)),
                      0);
        return label;
    }
    // count labels "L0", "L1", ...
    static LineList NumberedLabels(int count) {
        LineList labels;
        for (int i = 0; i < count; ++i)
            labels.Append(LabelOf({"L" + std::to_string(i)}));
        return labels;
    }
    static LabelLayout Layout(int across = 3, int down = 8) {
        LabelLayout layout;
        layout.SetValue(LabelsAcross, across);
        layout.SetValue(LabelsDown, down);
        (void)layout.AddField(1);
        return layout;
    }
    // The texts of each printed page.
    std::vector<std::vector<std::string>> PrintedTexts() const {
        std::vector<std::vector<std::string>> pages;
        for (const kit::test::PrintedPage& page : Record().pages)
            pages.push_back(page.Texts());
        return pages;
    }
    int MessageCount(int textId) const {
        int count = 0;
        for (const std::string& line : Messages())
            count += line.find(kit::ResourceString(textId)) != std::string::npos;
        return count;
    }

    PrintingDevice* m_device = nullptr;
};
