/*
 * Tests how popups are opened, shared, copied, accepted and closed, and how the two loaders hold
 * their progress until they are finalized. Most tests open a popup, let its intro pass, then tap a
 * named child or call the popup directly, and read the trace for the callbacks that ran. A
 * reference that has turned false means that the popup was destroyed. Loader tests step through
 * measured times and read the figure on screen.
 */
#include "UiTest.h"
#include "game/ui/loader/PleaseWaitDialogAsLoaderView.h"
#include "game/ui/loader/WaitingPopupAsLoader.h"
#include "game/ui/popups/RoomLockedPopup.h"
#include "platform/OpenUrl.h"

#include <QDeadlineTimer>
#include <QThread>

namespace quorvel {
namespace {

class PopupTest : public UiTest {
protected:
    // The word marks the accept callback, while cancel always traces "cancel". The 0.4 s let the
    // popup settle before it is tapped.
    Ref<BasePopup> open(PopupId id, const std::string& word, bool asCopy) {
        auto popup = popups->OpenAndGetPopup(id, note(word), note("cancel"), "Title", "Text", asCopy);
        Application::stepSeconds(0.4);
        return popup;
    }
};

TEST_F(PopupTest, AnIdOpenedTwiceIsOneInstanceButCopiesAreTwo) {
    const auto single = open(PopupId::NoticePopup, "a", false);
    EXPECT_EQ(open(PopupId::NoticePopup, "b", false), single);
    tap(single->object()->findChild("Accept"));
    // Both openings led to one instance, and its single accept runs the callbacks of both.
    EXPECT_EQ(trace, "a b");
    EXPECT_FALSE(single);

    const auto lower = open(PopupId::NoticePopup, "c", true);
    const auto upper = open(PopupId::NoticePopup, "d", true);
    // Both copies lie at the same place, so a tap aimed at the lower one's button lands on the
    // upper: "d" runs and "c" stays open.
    tap(lower->object()->findChild("Accept"));
    EXPECT_EQ(trace, "a b d");
    EXPECT_TRUE(lower);
    EXPECT_FALSE(upper);
}

TEST_F(PopupTest, EveryPopupCanBeClosedWithThePointer) {
    // Walks the ids upwards until one has no name, so a new popup is tested without being listed
    // here, as long as the numbers have no gap.
    for (auto id = PopupId::WaitingPopup; !nameOf(id).empty(); id = PopupId(static_cast<int>(id) + 1)) {
        if (id == PopupId::GameOverPopup) // It needs a match behind it.
            continue;
        SCOPED_TRACE(nameOf(id));
        // This popup is left through Accept, so its accept callback is the one expected.
        const bool reconnects = id == PopupId::DisconnectionPopup;
        trace.clear();
        const auto popup = open(id, "accept", false);
        tap(popup->object()->findChild(reconnects ? "Accept" : "Close"));
        EXPECT_FALSE(popup);
        EXPECT_EQ(trace, reconnects ? "accept" : "cancel");
    }
}

TEST_F(PopupTest, ClosingAllSparesOnlyHiddenSingleInstances) {
    // Made but not shown, and not a copy: the one kind that must survive.
    const auto hidden = popups->GetPopup(PopupId::NoticePopup);
    // A shown copy, a shown single instance and a hidden copy, all of which must go.
    const std::vector others{open(PopupId::NoticePopup, "a", true), open(PopupId::ErrorPopup, "b", false),
                             popups->GetPopupAsCopy(PopupId::ErrorPopup)};
    popups->CloseAllPopup();
    Application::step();
    for (const auto& popup : others)
        EXPECT_FALSE(popup);
    EXPECT_EQ(popups->GetPopup(PopupId::NoticePopup), hidden);
    // Closing all runs neither accept nor cancel.
    EXPECT_EQ(trace, "");
}

TEST_F(PopupTest, AGoldPurchaseIsAcceptedOnceAndBlocksTheScreenAMomentLonger) {
    const auto popup = open(PopupId::PurchaseConfirmationGoldPopup, "buy", true);
    const auto accept = popup->object()->findChild("Accept");
    tap(accept);
    // Called directly, since the button is no longer there to tap. The trace must still hold "buy"
    // just once.
    popup->OnClickAccept();
    Application::stepSeconds(0.5);
    EXPECT_TRUE(popup);
    // The popup outlives its button, so it still blocks the screen after 0.5 s and is gone 0.15 s
    // later.
    EXPECT_FALSE(accept->isActiveInHierarchy());
    Application::stepSeconds(0.15);
    EXPECT_FALSE(popup);
    EXPECT_EQ(trace, "buy");
}

TEST_F(PopupTest, AcceptingAnUpdateLeavesForTheStore) {
    std::string address;
    // Keeps the address instead of opening it and reports success if there is one.
    setUrlOpener([&](const std::string& url) { return !(address = url).empty(); });
    open(PopupId::GameUpdatePopup, "accept", false)->OnClickAccept();
    // The opener refers to a local variable, so it must be removed before the test returns.
    setUrlOpener({});
    EXPECT_THAT(address, testing::HasSubstr("/store/apps/details?id=com."));
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(trace, "accept");
}

TEST_F(PopupTest, ALockedRoomMarksMissingGoldInRed) {
    const auto popup = popups->GetPopup<RoomLockedPopup>(PopupId::RoomLockedPopup);
    // Exactly enough gold is enough: 1,500 of 1,500 has no colour, whereas 499 of 500 below turns
    // the first amount red.
    popup->SetSpecsInfo(1500, 1500);
    EXPECT_EQ(textOf(popup->object(), "Specs"), "1,500 <sprite name=smallCoin> / 1,500 <sprite name=smallCoin>");
    popup->SetSpecsInfo(499, 500);
    EXPECT_THAT(textOf(popup->object(), "Specs"), testing::StartsWith("<color=#FF0000>499</color> <sprite"));
}

TEST_F(PopupTest, AReviewFailsWithoutAStoreAndNeedsFreshInformationEachTime) {
    struct Store : ReviewService {
        // Each request hands out the next number as its token: "1", then "2".
        std::shared_ptr<const ReviewOperation> requestReviewInfo() override {
            return std::make_shared<ReviewOperation>(
                ReviewOperation{.isDone = true, .info = {std::to_string(++requests)}});
        }
        std::shared_ptr<const ReviewOperation> launchReviewFlow(const std::optional<ReviewInfo>& info) override {
            // The second launch expects "2", so information kept from the first would fail here.
            EXPECT_EQ(info.value().token, std::to_string(++launches));
            return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true});
        }
        int requests = 0;
        int launches = 0;
    };
    popups->RateFailure.add(note("anyFailure"));
    // No store is set yet: the call's own failure callback runs first, then the manager's general
    // one.
    popups->OpenRateUsPopup(note("rated"), note("failed"));
    ReviewService::setCurrent(std::make_unique<Store>());
    popups->OpenRateUsPopup(note("rated"), note("failed"));
    popups->OpenRateUsPopup(note("rated"), note("failed"));
    EXPECT_EQ(trace, "failed anyFailure rated rated");
}

using LoaderTest = UiTest;

TEST_F(LoaderTest, TheLoginLoaderHoldsAtNinetyUntilItIsFinalized) {
    dialogs->OpenDialog(DialogId::PleaseWaitDialogAsLoader);
    const auto loader = dialogs->GetDialog<PleaseWaitDialogAsLoaderView>(DialogId::PleaseWaitDialogAsLoader);
    const auto figureAfter = [&](double seconds) {
        Application::stepSeconds(seconds);
        return textOf(loader->object(), "Progress");
    };
    // One frame is enough for 50 %; the next two steps reach 70 % and, about 2 s in, the 90 % at
    // which it holds.
    EXPECT_EQ(figureAfter(Clock::frameSeconds), "50%");
    EXPECT_EQ(figureAfter(0.75), "70%");
    EXPECT_EQ(figureAfter(1.25), "90%");
    EXPECT_EQ(figureAfter(9.9), "90%");
    EXPECT_FALSE(popups->IsDisplayed(PopupId::NoticePopup));
    // Brings the time from about 11.9 s to 12.1 s, and the notice must appear in between.
    Application::stepSeconds(0.2);
    EXPECT_TRUE(popups->IsDisplayed(PopupId::NoticePopup));

    loader->Finalize();
    EXPECT_EQ(figureAfter(Clock::frameSeconds), "100%");
    // It stays at 100 % until the pictures on screen (here the notice's) are read off the main thread: frames in which
    // no game time passes close it once they are in.
    const QDeadlineTimer deadline(2000);
    while (loader && !deadline.hasExpired()) {
        // Gives the reading threads time to work.
        QThread::msleep(1);
        Application::step(0);
    }
    EXPECT_FALSE(Screen::readingPictures());
    EXPECT_FALSE(loader);
    Application::stepSeconds(11);
    // The earlier notice is gone, and a finished loader must not raise another.
    EXPECT_FALSE(popups->IsDisplayed(PopupId::NoticePopup));
}

TEST_F(LoaderTest, TheLoaderPopupHoldsAtSeventyFiveUntilItIsFinalized) {
    popups->OpenPopup(PopupId::WaitingPopupAsLoaderDesign);
    const auto loader = popups->GetPopup<WaitingPopupAsLoader>(PopupId::WaitingPopupAsLoaderDesign);
    Application::stepSeconds(16);
    EXPECT_EQ(textOf(loader->object(), "Progress"), "75");
    loader->Finalize();
    Application::stepSeconds(0.5);
    // Finalizing takes about 1 s from 75 to 100; halfway is 87.5, shown without its fraction.
    EXPECT_EQ(textOf(loader->object(), "Progress"), "87");
    Application::stepSeconds(0.6);
    EXPECT_FALSE(loader);
}

} // namespace
} // namespace quorvel
