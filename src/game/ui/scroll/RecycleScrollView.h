#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "game/model/tools/Deque.h"
#include "game/ui/scroll/ScrollViewAtEndNotifier.h"

#include <any>

namespace quorvel {

/// Shows a long list with a small pool of elements, refilling the row that leaves one end for the other:
/// `RecyclingList.qml`. Its content has a `VerticalLayout` or a `CellLayout` with fixed `columns`.
///
/// Give it a setup function and the items, then call `EnableScrollFunctionality`; rows appear one a frame.
class RecycleScrollView : public ScrollView {
public:
    using SetupFunction = Action<const std::any&, const Ref<SceneObject>&>;
    using RemoveFunction = Action<const Ref<SceneObject>&>;

    void SetSetupFunction(SetupFunction setup) { _setupFunction = std::move(setup); }
    /// Runs before every setup, also of a new element.
    void SetRemoveFunction(RemoveFunction remove) { _removeFunction = std::move(remove); }
    void EnableScrollFunctionality() { _shouldScroll = true; }

    /// What is shown stays, until the player scrolls to the top.
    void AddToStart(std::any item);
    void AddToEnd(std::any item) { _listItems.push_back(std::move(item)); }
    void ClearList();

    /// Both need the view to have woken.
    float endBuffer() const { return _notifier->endBuffer; }
    void SetEndBuffer(float buffer) { _notifier->endBuffer = buffer; }

    /// Raised in every frame that the view spends at that end of the whole list.
    Event<> reachedTop;
    Event<> reachedBottom;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onLateUpdate() override;

private:
    void OnReachedBottom();
    void OnReachedTop();

    int itemsBelow() const;
    bool hasRoomFor(int count) const;
    Ref<SceneObject> takeElement();
    void fill(const Ref<SceneObject>& element, int index);
    void hideSpares();
    void shift(float distance, float& sumThisFrame);

    int _maxShownAtOnce = 1;
    Template _entryPrefab;
    /// A footer that stays last.
    Ref<SceneObject> _bottomChild;
    float _spaceBetweenElements = 0;
    int _elementsPerRow = 1;
    SetupFunction _setupFunction;
    RemoveFunction _removeFunction;
    Ref<ScrollViewAtEndNotifier> _notifier;
    bool _shouldScroll = false;

    std::deque<std::any> _listItems;
    /// They show the items from `_firstShownIndex` on.
    Deque<Ref<SceneObject>> _currentElements;
    int _firstShownIndex = 0;
    /// Taken off and not yet refilled: a grid's last row may be shorter than the row that made way for it.
    Deque<Ref<SceneObject>> m_spareElements;
    float _bottomExtendedThisFrame = 0;
    float _topExtendedThisFrame = 0;
};

} // namespace quorvel
