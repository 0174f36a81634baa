#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// What a list shows.
struct ListContent {
    qsizetype count = 0;
    /// Fills an active cell, new or recycled, for an index.
    std::function<void(QQuickItem* cell, qsizetype index)> bind;
    std::function<QQmlComponent*(qsizetype index)> templateAt;
    /// A cell's length along the list. Without it, every cell is `cellSize` long.
    std::function<qreal(qsizetype index)> sizeAt;
};

/// A list or grid that holds only the cells on view, and sizes and places them. Its skin does the scrolling.
class RecyclingList : public QQuickItem {
    KAVO_COMPONENT
    /// Where the cells go: the item that the skin moves.
    KAVO_OPTIONAL_REF(QQuickItem, cellParent)
    KAVO_FIELD(bool, horizontal)
    /// Cells side by side, which share the list's breadth.
    KAVO_STATE(int, lanes, Lanes, 1)
    KAVO_STATE(qreal, cellSize, CellSize, 80)
    KAVO_FIELD(qreal, spacing)
    KAVO_FIELD(qreal, padding)
    KAVO_STATE(qreal, scrollPosition, ScrollPosition)
    Q_PROPERTY(qreal contentLength READ ContentLength NOTIFY contentChanged)
    Q_PROPERTY(int count READ Count NOTIFY contentChanged)
    /// Whether the server refused what the list was to show; its skin then says so and offers to ask again.
    Q_PROPERTY(bool refused READ IsRefused NOTIFY contentChanged)

public:
    RecyclingList();

    /// Shows other content at the same scroll position, as far as that still exists.
    void Show(ListContent content);

    /// Shows one cell per record; `bind` is given the cell's `Cell` component and its record.
    template <class Cell, class Record, class Bind>
    void Show(QQmlComponent* cellTemplate, const QList<Record>& records, Bind bind) {
        const auto bindCell = [records, bind](QQuickItem* cell, qsizetype index) {
            std::invoke(bind, CellComponent<Cell>(cell), records[index]);
        };
        Show({records.size(), bindCell, [cellTemplate](qsizetype) { return cellTemplate; }});
    }

    void Clear() { Show({}); }
    /// Tells that the rows could not be had, keeping any shown before; `retry` asks again, and the next `Show` ends
    /// the refusal.
    void Refuse(std::function<void()> retry);
    /// Asks again for a refused list.
    Q_INVOKABLE void Retry();
    bool IsRefused() const { return static_cast<bool>(_retry); }
    /// Binds the cells on view again.
    void Rebind();

    int Count() const { return static_cast<int>(_content.count); }
    qreal ContentLength() const;
    /// The furthest scroll position.
    qreal ScrollSize() const { return std::max(ContentLength() - ViewLength(), 0.0); }
    void ScrollTo(qreal position);
    void JumpTo(qsizetype index) { ScrollTo(RowStart(index / _lanes) - padding); }

    /// Null when the index is out of view.
    QQuickItem* CellAt(qsizetype index) const { return _cells.value(index).item; }

signals:
    void contentChanged();
    /// Asks the skin to stop any glide and follow `scrollPosition`.
    void jumped();

private:
    struct Cell {
        QQuickItem* item = nullptr;
        QQmlComponent* source = nullptr;
    };

    template <class T>
    static T& CellComponent(QQuickItem* cell) {
        T* component = FindComponentBelow<T>(cell);
        if (!component) {
            throw std::logic_error("the cell template lacks the component that the list binds");
        }
        return *component;
    }

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    qreal ViewLength() const { return horizontal ? width() : height(); }
    qsizetype RowCount() const { return (_content.count + _lanes - 1) / _lanes; }
    qreal RowStart(qsizetype row) const;
    qsizetype RowsStartingBefore(qreal position) const;
    void Relayout();
    void Refill();
    void FillView();
    Cell TakeCell(QQmlComponent* source);
    void Place(QQuickItem* cell, qsizetype index) const;

    ListContent _content;
    std::function<void()> _retry;
    /// Where each row starts, and where one more would; empty while all rows have one size.
    QList<qreal> _rowStarts;
    QMap<qsizetype, Cell> _cells;
    QList<Cell> _spare;
    qreal _lastPosition = 0;
    bool _stale = false;
    bool _filling = false;
};

} // namespace kavo
