#include "game/home/tabs/HomeScreenView.h"

#include "game/home/tabs/WinRecord.h"

namespace quorvel {

bool HomeScreenView::HasWin() {
    return WinRecord::Instance().hasWin();
}

} // namespace quorvel
