// The names under which analytics events are recorded, grouped by the part of the game that they describe.
#pragma once

#include <string_view>

/// Reports are built on these exact spellings, so none may be tidied.
namespace quorvel::AnalyticsEvents {

namespace FirebaseNavigation {
// Each constant views a string literal, which lives as long as the program, so it can be passed
// around freely. SendFirebaseLogEvent makes its own string copy before an event is cached.
inline constexpr std::string_view Click_Cues_Page = "Click_Cues_Page";
inline constexpr std::string_view Click_Home_Page = "Click_Home_Page";
inline constexpr std::string_view Click_Shop_Page = "Click_Shop_Page";
inline constexpr std::string_view Click_Profile_Page = "Click_Profile_Page";
inline constexpr std::string_view Click_Close_Profile = "Click_Close_Profile";
inline constexpr std::string_view Viewed_Profile_Modal = "Viewed_Profile_Modal";
inline constexpr std::string_view Viewed_Settings_Modal = "Viewed_Settings_Modal";
} // namespace FirebaseNavigation

namespace FirebaseHome {
inline constexpr std::string_view Viewed_Home_Page = "Viewed_Home_Page";
inline constexpr std::string_view Exit_App = "Exit_App";
} // namespace FirebaseHome

namespace FirebaseOnboarding {
inline constexpr std::string_view Accept_Policy = "Accept Policy";
} // namespace FirebaseOnboarding

namespace FirebaseCueInventory {
inline constexpr std::string_view Viewed_Inventory_Page = "Viewed_Inventory_Page";
inline constexpr std::string_view Click_Sort = "Click_Sort";
inline constexpr std::string_view Click_Cue = "Click_Cue";
// Covers rank-ups too, because CueLevelUp and CueRankUp end in the same call. The burnt cue and
// merge level parameters describe the rank-up.
inline constexpr std::string_view Click_Level_Up = "Click_Level_Up";
} // namespace FirebaseCueInventory

namespace FirebaseShop {
inline constexpr std::string_view Viewed_Shop_Page = "Viewed_Shop_Page";
// This click and Click_Swap_Gold are each followed at once by Viewed_Swap_Modal, so modal views
// are the sum of both: 3 case clicks and 2 gold clicks give 5 views.
inline constexpr std::string_view Click_Swap_Case = "Click_Swap_Case";
inline constexpr std::string_view Click_Swap_Gold = "Click_Swap_Gold";
// Leads to Viewed_Purchase_Modal and not to the swap modal: gems are bought at a price with a
// currency code, while a swap is paid for in gems.
inline constexpr std::string_view Click_Purchase_Gems = "Click_Purchase_Gems";
inline constexpr std::string_view Click_Free_Case = "Click_Free_Case";
} // namespace FirebaseShop

namespace FirebasePurchase {
inline constexpr std::string_view Viewed_Swap_Modal = "Viewed_Swap_Modal";
// Shared by gold packages and cue cases, so the name alone does not tell what was bought; its
// parameters have to be read with it.
inline constexpr std::string_view Confirm_Swap = "Confirm_Swap";
inline constexpr std::string_view Viewed_Purchase_Modal = "Viewed_Purchase_Modal";
inline constexpr std::string_view Confirm_Purchase = "Confirm_Purchase";
} // namespace FirebasePurchase

namespace FirebaseLocation {
inline constexpr std::string_view Click_Play = "Click_Play";
inline constexpr std::string_view Click_Case = "Click_Case";
inline constexpr std::string_view Click_Wager_Up = "Click_Wager_Up";
inline constexpr std::string_view Click_Wager_Down = "Click_Wager_Down";
inline constexpr std::string_view Click_Boost = "Click_Boost";
// Carries GemCost on top of the values it shares with Click_Case and Click_Boost.
inline constexpr std::string_view Click_Start_Now = "Click_Start_Now";
} // namespace FirebaseLocation

namespace FirebaseInGame {
inline constexpr std::string_view Game_session = "Game_session";
// Swap here means changing the cue during a match and has nothing to do with the gem swaps in
// FirebasePurchase. Equip_Cue follows it and names the chosen cue.
inline constexpr std::string_view Click_Swap_Cue = "Click_Swap_Cue";
inline constexpr std::string_view Equip_Cue = "Equip_Cue";
inline constexpr std::string_view Click_Close_Inventory_Modal = "Click_Close_Inventory_Modal";
inline constexpr std::string_view Viewed_Post_Match_Page = "Viewed_Post_Match_Page";
// Has the same text as FirebaseNavigation::Click_Home_Page, and both go out with the user's id
// alone, so a total under this name counts the clicks from both places.
inline constexpr std::string_view Click_Home_Page = "Click_Home_Page";
inline constexpr std::string_view Release_Power_Control = "Release_Power_Control";
// Replaces Release_Power_Control for a perfect shot and is not sent besides it, so the number of
// measured releases is the sum of both names.
inline constexpr std::string_view Release_Power_Control_PerfectShot = "Release_Power_Control_PerfectShot";
} // namespace FirebaseInGame

namespace FirebaseOutOfGold {
// Forty characters long, which is the most that Firebase accepts for an event name, so nothing can
// be added to it.
inline constexpr std::string_view Viewed_Out_of_Gold_Modal_from_collection = "Viewed_Out_of_Gold_Modal_from_collection";
inline constexpr std::string_view Viewed_Out_of_Gems_Modal_from_home = "Viewed_Out_of_Gems_Modal_from_home";
} // namespace FirebaseOutOfGold

namespace FirebaseFTUE {
inline constexpr std::string_view Viewed_Aiming_Instructions_S1 = "Viewed_Aiming_Instructions_S1";
inline constexpr std::string_view Engaged_with_Aim_S2 = "Engaged_with_Aim_S2";
inline constexpr std::string_view Viewed_Power_Instruction_S3 = "Viewed_Power_Instruction_S3";
inline constexpr std::string_view Engaged_with_power_S4 = "Engaged_with_power_S4";
// The suffix S4_A fits this step between S4 and S5 while the later steps keep their numbers.
inline constexpr std::string_view FirstTime_On_Home_Screen_S4_A = "FirstTime_On_Home_Screen_S4_A";
inline constexpr std::string_view Viewed_first_game_S5 = "Viewed_first_game_S5";
inline constexpr std::string_view Completes_first_game_S6 = "Completes_first_game_S6";
inline constexpr std::string_view Taps_Collect_reward_S7 = "Taps_Collect_reward_S7";
inline constexpr std::string_view FirstTime_Collection_To_Bronze_S8 = "FirstTime_Collection_To_Bronze_S8";
inline constexpr std::string_view FirstTime_Promotion_Offer_S9 = "FirstTime_Promotion_Offer_S9";
inline constexpr std::string_view FirstTime_Purchase_Promotion_Offer_S10 = "FirstTime_Purchase_Promotion_Offer_S10";
// S10 and S11 are the two answers to the offer in S9, so a player who has one without the other
// has not lost an event.
inline constexpr std::string_view Close_Promotion_Offer_No_Purchase_S11 = "Close_Promotion_Offer_No_Purchase_S11";
inline constexpr std::string_view FirstTime_Shop_Visit_S12 = "FirstTime_Shop_Visit_S12";
inline constexpr std::string_view FirstTime_Open_Free_Case_S13 = "FirstTime_Open_Free_Case_S13";
inline constexpr std::string_view FirstTime_Start_Second_Game_S14 = "FirstTime_Start_Second_Game_S14";
} // namespace FirebaseFTUE

namespace FirebaseWW3 {
inline constexpr std::string_view F01_View_Welcome_popup = "F01_View_Welcome_popup";
inline constexpr std::string_view F02_View_Welcome_Reward = "F02_View_Welcome_Reward";
// Follows F02 directly in this list. The number is part of the recorded name, so closing the gap
// would start a new event in the reports.
inline constexpr std::string_view F04_Welcome_collected = "F04_Welcome_collected";
inline constexpr std::string_view F05_View_Aiming = "F05_View_Aiming";
inline constexpr std::string_view F06_Complete_Aiming = "F06_Complete_Aiming";
inline constexpr std::string_view F07_View_Power = "F07_View_Power";
inline constexpr std::string_view F08_Complete_Power = "F08_Complete_Power";
// The small a and b belong to the recorded names, although the methods that send them end in 09A
// and 09B.
inline constexpr std::string_view F09a_first_game_won = "F09a_first_game_won";
inline constexpr std::string_view F09b_first_game_lost = "F09b_first_game_lost";
inline constexpr std::string_view F10_View_Room0_Case = "F10_View_Room0_Case";
inline constexpr std::string_view F11_Complete_Room0_Case = "F11_Complete_Room0_Case";
inline constexpr std::string_view F12_Promote_Bronze = "F12_Promote_Bronze";
inline constexpr std::string_view F13_FirstTime_Home_Screen = "F13_FirstTime_Home_Screen";
} // namespace FirebaseWW3

namespace FirebaseProfileAttributes {
// The names in this group are parameter keys and not events; appendProfile adds all four, in this
// order.
inline constexpr std::string_view Gold_Balance = "Gold_Balance";
inline constexpr std::string_view Gem_Balance = "Gem_Balance";
inline constexpr std::string_view Player_Level = "Player_Level";
// GameClickChangeCue writes the same key as a literal, so a change here has to be made there as
// well.
inline constexpr std::string_view Number_Of_Cues = "Number_Of_Cues";
} // namespace FirebaseProfileAttributes

} // namespace quorvel::AnalyticsEvents
