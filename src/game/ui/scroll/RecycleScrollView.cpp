/*
 * Shows a window of the item list, starting at _firstShownIndex, through a limited set of
 * elements. The notifier reports an end of the content; the matching handler then moves elements
 * from the far end to the spares, refills them with the next items and shifts the content to make
 * up for the row that left. Elements not refilled are hidden and kept for later. The sums for the
 * current frame keep the two handlers from triggering each other and are cleared in onLateUpdate.
 */
#include "game/ui/scroll/RecycleScrollView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

namespace quorvel {

REGISTER_COMPONENT(RecycleScrollView);

namespace {
constexpr float defaultEndBuffer = 200;
}

void RecycleScrollView::bind(Binder& scene) {
    ScrollView::bind(scene);
    scene.field("_maxShownAtOnce", _maxShownAtOnce);
    scene.field("_entryPrefab", _entryPrefab);
    scene.optional("_bottomChild", _bottomChild);
}

void RecycleScrollView::onWake() {
    _notifier = object()->addComponent<ScrollViewAtEndNotifier>();
    _notifier->scrollRect = this;
    _notifier->endBuffer = defaultEndBuffer;
    _notifier->reachedTop.add(this, &RecycleScrollView::OnReachedTop);
    _notifier->reachedBottom.add(this, &RecycleScrollView::OnReachedBottom);

    _spaceBetweenElements = content()->component<LayoutGroup>()->spacing;
    // Without a cell layout the row length stays 1, which makes the list a single column.
    if (const auto grid = content()->component<CellLayout>())
        _elementsPerRow = std::max(grid->columns, 1);
}

void RecycleScrollView::onLateUpdate() {
    ScrollView::onLateUpdate();
    _bottomExtendedThisFrame = _topExtendedThisFrame = 0;
}

void RecycleScrollView::AddToStart(std::any item) {
    _listItems.push_front(std::move(item));
    // Every item has moved up by one, so the index follows and the same items stay shown. With
    // nothing shown it stays, and filling begins with the new item.
    if (!_currentElements.IsEmpty())
        ++_firstShownIndex;
}

void RecycleScrollView::ClearList() {
    _listItems.clear();
    for (auto* elements : {&_currentElements, &m_spareElements}) {
        for (const auto& element : *elements)
            element->destroy();
        elements->Clear();
    }
    _firstShownIndex = 0;
    _bottomExtendedThisFrame = _topExtendedThisFrame = 0;
}

int RecycleScrollView::itemsBelow() const {
    return static_cast<int>(_listItems.size()) - _firstShownIndex - _currentElements.Count();
}

bool RecycleScrollView::hasRoomFor(int count) const {
    // The limit is rounded down to whole rows, but to no less than one: a maximum of 10 with 3 per
    // row allows 9 elements.
    return _currentElements.Count() + count <= std::max(_maxShownAtOnce / _elementsPerRow, 1) * _elementsPerRow;
}

void RecycleScrollView::OnReachedBottom() {
    // With very high rows a shift can overshoot into the other end's buffer; the two must not call each other for ever.
    if (!_shouldScroll || _topExtendedThisFrame != 0)
        return;
    // With 3 per row, 9 shown elements leave 3 gaps, a new row, and 7 leave 2, the rest of a short
    // row. Fewer are added when the items run out.
    const int gaps = _elementsPerRow - _currentElements.Count() % _elementsPerRow;
    const int count = std::min(gaps, itemsBelow());

    // Whole rows leave, so that the others keep their columns.
    float vacated = 0;
    if (!hasRoomFor(count)) {
        // Read before the row is taken off. The first element's height stands for the whole row.
        vacated = _currentElements.PeekFirst()->height() + _spaceBetweenElements;
        for (int column = 0; column < _elementsPerRow && !_currentElements.IsEmpty(); ++column, ++_firstShownIndex)
            m_spareElements.AddLast(_currentElements.PopFirst());
    }
    for (int added = 0; added < count; ++added) {
        const Ref<SceneObject> element = takeElement();
        element->setAsLastSibling();
        if (_bottomChild)
            _bottomChild->setAsLastSibling();
        _currentElements.AddLast(element);
        // With 10 items and 9 shown, a row of 3 leaves and one element is added: the index is 3 +
        // 7 - 1 = 9, the last item.
        fill(element, _firstShownIndex + _currentElements.Count() - 1);
    }
    hideSpares();
    if (count < gaps)
        reachedBottom();
    if (vacated > 0)
        shift(-vacated, _bottomExtendedThisFrame);
}

void RecycleScrollView::OnReachedTop() {
    if (!_shouldScroll || _bottomExtendedThisFrame != 0)
        return;
    const int count = std::min(_elementsPerRow, _firstShownIndex);
    const bool recycles = !hasRoomFor(count);
    // Takes off no more than needed: at a limit of 9 and 3 to add, a short last row with 7 shown
    // loses 1 element, a full one with 9 shown loses 3.
    while (!hasRoomFor(count))
        m_spareElements.AddLast(_currentElements.PopLast());
    for (int added = 0; added < count; ++added) {
        const Ref<SceneObject> element = takeElement();
        element->setSiblingIndex(0);
        _currentElements.AddFirst(element);
        // Items go in backwards, each before the last: from index 6 come 5, 4 and 3, which then
        // read 3, 4, 5.
        fill(element, --_firstShownIndex);
    }
    hideSpares();
    // The height is read before reachedTop is raised, since a listener may clear the list.
    const float gained = recycles ? _currentElements.PeekFirst()->height() + _spaceBetweenElements : 0;
    if (count < _elementsPerRow)
        reachedTop();
    if (gained > 0)
        shift(gained, _topExtendedThisFrame);
}

Ref<SceneObject> RecycleScrollView::takeElement() {
    if (m_spareElements.IsEmpty())
        return _entryPrefab.instantiate(content());
    Ref<SceneObject> element = m_spareElements.PopLast();
    element->setActive(true);
    return element;
}

void RecycleScrollView::fill(const Ref<SceneObject>& element, int index) {
    // Lets the caller undo what the previous item's setup left on a reused element.
    if (_removeFunction)
        _removeFunction(element);
    _setupFunction(_listItems.at(static_cast<std::size_t>(index)), element);
}

void RecycleScrollView::hideSpares() {
    // Runs after the refill, so an element that is reused at once is not switched off and on.
    for (const auto& element : m_spareElements)
        element->setActive(false);
}

void RecycleScrollView::shift(float distance, float& sumThisFrame) {
    // The sum is stored before CheckEdges, so that a handler for the other end, if called from
    // there, sees it and returns.
    sumThisFrame += distance;
    shiftContent({0, distance});
    _notifier->CheckEdges(sumThisFrame);
}

} // namespace quorvel
