import Tindral

// The booster dialog's variant of the full cue card, alone.
HomeCueCard {
    objectName: "BoosterHomeCueCard"
    viewType: "HomeCueCardViewForBooster"
}
