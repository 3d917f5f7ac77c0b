#pragma once
// The paint device of the recording printing device: pages of a given size and resolution whose
// paint engine draws nothing but notes every text, line, filled rectangle and picture in the
// device's record, in the program's terms.
#include "kit/gui/ServiceTestSeams.h"

#include <QPaintDevice>
#include <QSize>
#include <memory>

class QPaintEngine;

class RecordingPage : public QPaintDevice {
public:
    RecordingPage(QSize size, int dotsPerInch, kit::test::PrintRecord& record);
    ~RecordingPage() override;

    QPaintEngine* paintEngine() const override;
    QSize Size() const { return m_size; }
    int Resolution() const { return m_dotsPerInch; }
    // The horizontal dots per inch (the vertical resolution unless set otherwise).
    int HorizontalResolution() const { return m_dotsPerInchX > 0 ? m_dotsPerInchX : m_dotsPerInch; }
    void SetHorizontalResolution(int dotsPerInch) { m_dotsPerInchX = dotsPerInch; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dotsPerInch;
    int m_dotsPerInchX = 0;
    std::unique_ptr<QPaintEngine> m_engine;
};
