#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/model/records/RecordList.h"

#include <cstdint>
#include <string>

namespace quorvel {

class ShopCardViewV2;
struct vOShopCardDataV2;

/// One reel column of the shop: shows one timed offer at a time, for its duration, and then slides the next one in.
///
/// Where it stands lives in the preferences, so that the rotation goes on after a rebuild or a restart: the index key
/// holds the current card (which the catalogue reads too), the slot key of a started slot holds its own text, and its
/// start key the slot's start in UTC milliseconds, in the form of `ReelSlotStart` (which the interstitial reads too).
class ContainerReelView : public Component {
public:
    static std::string indexKey(int column);
    static std::string slotKey(int column, int index);
    static std::string startKey(const std::string& slotKey) { return slotKey + "_DURATION"; }

    void Initialize();
    void Show() { Initialize(); }
    void Hide();

    /// Nothing when the column has no container.
    Ref<ShopCardViewV2> AddChild(const Template& cardTemplate, const std::shared_ptr<vOShopCardDataV2>& data);
    /// Places the cards and resumes the stored slot, or starts one.
    void ArrangeChildren();
    void StartMove();
    /// One tick of the count-down; `now` in UTC milliseconds.
    void CalculateTime(std::int64_t now);
    void Forward();
    void ProcessIndex();
    void EmptyChildren();

    int ColumnId = -1;

    int currentIndex() const { return m_index; }
    bool isCounting() const { return m_canCompute; }
    Ref<ShopCardViewV2> currentCard() const { return currentView; }
    const std::vector<Ref<ShopCardViewV2>>& cards() const { return m_cardList; }

protected:
    void bind(Binder& scene) override;

private:
    void PresenterCardDoneTween(const Ref<SceneObject>& card);
    void OnDoneTween(const Ref<SceneObject>& card);
    void readIndex(bool withFirstSlotKey);
    void makeCurrent();
    Vec2 point(int which) const;

    Ref<SceneObject> m_reelContainer;
    std::vector<Ref<SceneObject>> m_refPoints;
    bool m_didInitialized = false;
    std::vector<Ref<ShopCardViewV2>> m_cardList;
    int m_index = -1;
    bool m_canCompute = false;
    std::string m_keyString;
    std::int64_t m_durationStart = 0;
    std::int64_t m_currentDuration = 0;
    Ref<ShopCardViewV2> currentView;
    std::shared_ptr<vOShopCardDataV2> currentShopData;
};

} // namespace quorvel
