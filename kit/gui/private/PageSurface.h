#pragma once
// The drawing surface of a printer: the page of its print job. While the page handler runs, the
// drawing calls go to the job's painter; before and between jobs they draw nothing, but texts
// are measured for the printer all the same (the program lays out its pages before it starts
// the job). Paper cannot be inverted: inversion does nothing.
#include "kit/gui/private/DrawingSurface.h"

class PrintTarget;

class PageSurface : public DrawingSurface {
public:
    explicit PageSurface(PrintTarget& target) : m_target(target) {}

    QRect Bounds() const override;
    void Invert(const QRect&) override {}
    // The job's painter for the page being printed; null when no page is.
    void SetPainter(QPainter* painter) { m_painter = painter; }

protected:
    QPainter* BeginPainting() override;
    void EndPainting(QPainter& painter) override;
    const QPaintDevice* MetricsDevice() const override;
    QFont DefaultFont() const override { return QFont(); }

private:
    PrintTarget& m_target;
    QPainter* m_painter = nullptr;
};
