import Tindral

// PENDING(cues): the collection, under a CueScreenView that derives from TabView.
TabPage {
    objectName: "CuesTab"
    icon: "nav_cues"
    titleTerm: "HOME_TAB_CUES"

    Script { type: "TabView" }
    ClosedNotice {
        term: "HOME_NOT_OPEN_CUES"
        glow: Theme.gem

        CardArt { x: 50; y: 70; width: 200; rotation: -14; card: "cue_card_203"; border: "cue_border_3" }
        CardArt { x: 310; y: 70; width: 200; rotation: 14; card: "cue_card_104"; border: "cue_border_4" }
        CardArt { x: 165; y: 30; width: 230; card: "cue_card_405"; border: "cue_border_5" }
    }
}
