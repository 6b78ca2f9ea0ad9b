/*
 * Turns mouse drags on the chart view into signals. A left-button drag draws a rubber band; on
 * release it either asks to zoom into that rectangle, in chart coordinates, or asks to reset the
 * zoom. A right-button drag emits the pixel movement since the last event as scroll requests.
 * drag_ records the one drag in progress: presses during a drag are swallowed, and other buttons
 * fall through to QChartView.
 */
#include "ChartView.h"

#include <cstdlib>

#include <QMouseEvent>
#include <QRubberBand>
#include <QtCharts/QChart>

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    // Qt's own rubber band and right-click zoom-out are replaced by ours.
    setRubberBand(QChartView::NoRubberBand);
    setDragMode(QGraphicsView::NoDrag);
    band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    band_->hide();
}

// Maps a viewport pixel through the scene into the chart item's own coordinates.
QPointF ChartView::ToChart(const QPoint& viewPos) const { return chart()->mapFromScene(mapToScene(viewPos)); }

void ChartView::mousePressEvent(QMouseEvent* event) {
    if (drag_ != Drag::None) {
        event->accept();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        drag_ = Drag::Select;
        origin_ = pos;
        band_->setGeometry(QRect(origin_, QSize()));
        band_->show();
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        drag_ = Drag::Move;
        origin_ = last_ = pos;
        setCursor(Qt::ClosedHandCursor);
        event->accept();
    } else {
        QChartView::mousePressEvent(event);
    }
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (drag_ == Drag::Select) {
        band_->setGeometry(QRect(origin_, pos).normalized());
        event->accept();
    } else if (drag_ == Drag::Move) {
        // Only the movement since the previous event is sent, so a receiver shifts by each step in
        // turn.
        const QPoint delta = pos - last_;
        last_ = pos;
        if (!delta.isNull()) emit scrollRequested(QPointF(delta));
        event->accept();
    } else {
        QChartView::mouseMoveEvent(event);
    }
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (drag_ == Drag::Select && event->button() == Qt::LeftButton) {
        drag_ = Drag::None;
        band_->hide();
        const QPoint delta = pos - origin_;
        // It counts as a click only when both the x and y movement are under kMinimumDrag pixels.
        if (std::abs(delta.x()) < kMinimumDrag && std::abs(delta.y()) < kMinimumDrag) {
            event->accept();
            return;  // a click, not a selection
        }
        // A negative value on either axis resets, so a drag up and to the right also resets.
        if (delta.x() < 0 || delta.y() < 0) {
            emit zoomResetRequested();  // dragged upwards or to the left
        } else {
            emit zoomRequested(QRectF(ToChart(origin_), ToChart(pos)).normalized());
        }
        event->accept();
    } else if (drag_ == Drag::Move && event->button() == Qt::RightButton) {
        drag_ = Drag::None;
        // This sends any movement left since the last move event.
        const QPoint delta = pos - last_;
        if (!delta.isNull()) emit scrollRequested(QPointF(delta));
        unsetCursor();
        event->accept();
    } else if (drag_ != Drag::None) {
        event->accept();  // another button let go during a drag
    } else {
        QChartView::mouseReleaseEvent(event);
    }
}
