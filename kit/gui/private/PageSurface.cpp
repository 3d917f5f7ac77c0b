#include "kit/gui/private/PageSurface.h"

#include "kit/gui/private/PrintTarget.h"

#include <QPainter>

QRect PageSurface::Bounds() const {
    return m_target.PageArea();
}

// Each drawing call keeps its clip to itself; the job's painter carries on to the next one.
QPainter* PageSurface::BeginPainting() {
    if (!m_painter) return nullptr;
    m_painter->save();
    m_painter->setClipRect(EffectiveClip());
    return m_painter;
}

void PageSurface::EndPainting(QPainter& painter) {
    painter.restore();
}

const QPaintDevice* PageSurface::MetricsDevice() const {
    return &m_target.Device();
}
