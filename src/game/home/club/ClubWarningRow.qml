import Tindral

// Bad news about one of the club's members.
ClubNoticeRow {
    tone: Theme.negative
    glyph: "warning"
}
