"""The colours of the five rarities, as (highlight, body, shade). The bodies are those of QuorvelTools::GetRarityColors."""

RARITIES = {
    1: ("#d6ffdc", "#5dc36e", "#1f7536"),
    2: ("#cdf2ff", "#199ec4", "#0c5680"),
    3: ("#efd9ff", "#9f4aff", "#561ca8"),
    4: ("#ffcdbd", "#e02500", "#821304"),
    5: ("#fff6bd", "#ffcc00", "#bf7a06"),
}
