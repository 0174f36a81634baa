/*
 * Shows a long list with cells for little more than the rows in view. Changes of content, size or
 * lanes go through `Relayout`, which marks the cells stale, and scrolling goes straight to
 * `Refill`. `FillView` then moves cells that left the view to `_spare`, and `TakeCell` hands them
 * out again before it creates new ones. While the list is inactive nothing is bound; `_stale`
 * keeps the request until activation.
 */
#include "engine/widgets/RecyclingList.h"

#include <QScopedValueRollback>

#include <ranges>

namespace kavo {
namespace {

/// Calls back whenever its object becomes active, after the components around it.
class ActivationWatch : public Component {
public:
    std::function<void()> activated;

    int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }

private:
    void OnEnabled() override { activated(); }
};

} // namespace

RecyclingList::RecyclingList() {
    connect(this, &RecyclingList::scrollPositionChanged, this, &RecyclingList::Refill);
    connect(this, &RecyclingList::lanesChanged, this, &RecyclingList::Relayout);
    connect(this, &RecyclingList::cellSizeChanged, this, &RecyclingList::Relayout);
}

void RecyclingList::componentComplete() {
    QQuickItem::componentComplete();
    // An inactive cell's components are not created yet, so binding waits until the list is active.
    Scene::AddComponent<ActivationWatch>(this, [this](auto& watch) { watch.activated = [this] { Refill(); }; });
}

void RecyclingList::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        Relayout();
    }
}

void RecyclingList::Show(ListContent content) {
    _content = std::move(content);
    _retry = nullptr;
    Relayout();
}

void RecyclingList::Refuse(std::function<void()> retry) {
    _retry = std::move(retry);
    emit contentChanged();
}

void RecyclingList::Retry() {
    // Cleared before the call, so that `retry` may itself end in `Refuse` and leave a new one.
    if (const std::function<void()> retry = std::exchange(_retry, nullptr)) {
        emit contentChanged();
        retry();
    }
}

void RecyclingList::Rebind() {
    _stale = true;
    Refill();
}

qreal RecyclingList::ContentLength() const {
    // The start of the row after the last includes one spacing too many. Three rows of 100 with
    // spacing 10 and padding 5 give 335 - 10 + 5 = 330.
    return _content.count == 0 ? 0 : RowStart(RowCount()) - spacing + padding;
}

void RecyclingList::ScrollTo(qreal position) {
    SetScrollPosition(std::clamp(position, 0.0, ScrollSize()));
    emit jumped();
}

qreal RecyclingList::RowStart(qsizetype row) const {
    return _rowStarts.isEmpty() ? padding + static_cast<qreal>(row) * (_cellSize + spacing) : _rowStarts.value(row);
}

// A binary search, which needs row starts that ascend.
qsizetype RecyclingList::RowsStartingBefore(qreal position) const {
    const auto rows = std::views::iota(0, static_cast<int>(RowCount()));
    return std::ranges::partition_point(rows, [&](int row) { return RowStart(row) < position; }) - rows.begin();
}

void RecyclingList::Relayout() {
    _lanes = std::max(_lanes, 1);
    _rowStarts.clear();
    if (_content.sizeAt) {
        // One entry more than there are rows, since `Place` and `ContentLength` ask where the next
        // row would start.
        _rowStarts.append(padding);
        for (qsizetype row = 0; row < RowCount(); ++row) {
            _rowStarts.append(_rowStarts.last() + _content.sizeAt(row * _lanes) + spacing);
        }
    }
    _stale = true;
    emit contentChanged();
    if (_scrollPosition > ScrollSize()) {
        ScrollTo(ScrollSize());
    }
    Refill();
}

void RecyclingList::Refill() {
    // A call made while a cell is being bound returns here; if it came with `_stale` set, the loop
    // below fills again.
    if (_filling || !isComponentComplete() || !IsActiveInHierarchy(this)) {
        return;
    }
    const QScopedValueRollback filling(_filling, true);
    // A cell that is being bound may replace the list's content.
    do {
        Guarded(this, [this] { FillView(); });
    } while (_stale);
}

void RecyclingList::FillView() {
    // A copy, because `bind` may call `Show` and replace `_content` while this one is in use.
    const ListContent content = _content;
    // Cleared before any binding, so that a failure further down does not by itself make `Refill`
    // loop again.
    const bool rebind = std::exchange(_stale, false);
    // Steps back one row to the one that may be cut by the edge. With 2 lanes, rows at 0, 110, 220
    // and so on, position 250 and a view of 300, this gives cells 4 to 9.
    const qsizetype first = std::max<qsizetype>(RowsStartingBefore(_scrollPosition) - 1, 0) * _lanes;
    const qsizetype end = std::min(RowsStartingBefore(_scrollPosition + ViewLength()) * _lanes, content.count);
    // The row that comes next on the side that the list moves to is bound ahead, a cell a call and only in calls that
    // bind nothing else, so that no frame of a scroll binds a whole row at once.
    const bool forward = _scrollPosition >= std::exchange(_lastPosition, _scrollPosition);
    const qsizetype aheadFirst = rebind || forward ? first : std::max<qsizetype>(first - _lanes, 0);
    const qsizetype aheadEnd = rebind || !forward ? end : std::min(end + _lanes, content.count);

    // `keys` returns a copy, so cells can be taken out during the loop. In a rebind, a cell whose
    // template no longer fits its index goes too.
    for (const qsizetype index : _cells.keys()) {
        if (index < aheadFirst || index >= aheadEnd || (rebind && _cells[index].source != content.templateAt(index))) {
            _spare.append(_cells.take(index));
        }
    }
    const auto fill = [&](qsizetype index) {
        if (!_cells.contains(index)) {
            _cells.insert(index, TakeCell(content.templateAt(index)));
        } else if (!rebind) {
            return false;
        }
        QQuickItem* cell = _cells[index].item;
        Place(cell, index);
        // Activated before `bind`, which needs the components that an inactive cell does not have
        // yet.
        SetActive(cell, true);
        content.bind(cell, index);
        return true;
    };
    bool bound = false;
    for (qsizetype index = first; index < end && !_stale; ++index) {
        // `fill` stands first, as `||` would otherwise skip it once one cell was bound.
        bound = fill(index) || bound;
    }
    for (qsizetype index = aheadFirst; index < aheadEnd && !bound && !_stale; ++index) {
        if ((index < first || index >= end) && fill(index)) {
            break;
        }
    }
    // Only now: a cell that left at one end and came back at the other was never disabled.
    for (const Cell& cell : std::as_const(_spare)) {
        SetActive(cell.item, false);
    }
}

RecyclingList::Cell RecyclingList::TakeCell(QQmlComponent* source) {
    // From the back, where the cells spared in this pass are: they are still active and can move
    // without being disabled.
    for (qsizetype i = _spare.size() - 1; i >= 0; --i) {
        if (_spare[i].source == source) {
            return _spare.takeAt(i);
        }
    }
    QQuickItem* item = Scene::Instantiate(source, cellParent ? cellParent : this, false);
    if (!item) {
        // Thrown before the insertion into `_cells`, so no entry without an item is left there.
        throw std::runtime_error("the list has no cell template that loads");
    }
    return {item, source};
}

void RecyclingList::Place(QQuickItem* cell, qsizetype index) const {
    const qsizetype row = index / _lanes;
    // For a width of 320, padding and spacing 10 and 3 lanes the pitch is 103.33: cells start at
    // 10, 113 and 217 and are 93 wide, so the last ends at 310, on the padding. All is worked out
    // for a vertical list and transposed for a horizontal one.
    const qreal lanePitch = ((horizontal ? height() : width()) - 2 * padding + spacing) / _lanes;
    const QPointF corner(std::round(padding + static_cast<qreal>(index % _lanes) * lanePitch), RowStart(row));
    const QSizeF size(std::floor(lanePitch - spacing), RowStart(row + 1) - RowStart(row) - spacing);
    cell->setPosition(horizontal ? corner.transposed() : corner);
    cell->setSize(horizontal ? size.transposed() : size);
}

KAVO_REGISTER(RecyclingList)

} // namespace kavo

#include "moc_RecyclingList.cpp"
