/*
 * Turns list positions into chapter numbers and decides how many boxes the wheel gets, both from
 * the frontier chapter of the chosen mode.
 */
#include "progress/map/ChapterListBank.h"

#include <algorithm>
#include <stdexcept>

#include "record/AppData.h"

namespace Game::Behaviours {

Platform::ListContent& ChapterListBank::GetListContent(int index) {
    const int n = GetContentCount();
    // The double modulo handles negative indices: with 5 chapters, -1 gives -1, then 4, and so
    // chapter 5. Zero chapters would divide by zero.
    _content.No = n == 0 ? index : ((index % n) + n) % n + 1;
    return _content;
}

int ChapterListBank::GetContentCount() {
    if (!ModeIndex(_mode)) throw std::invalid_argument("Mode not found");
    return Essentials::Controllers::AppData::Instance().GetChapter(_mode);
}

int ChapterListBank::BoxCountFor(int contentCount) {
    const int n = contentCount;
    if (n <= 0) return 0;  // nothing reached yet: no box (the list shows none)
    if (n == 2) return 2;
    if (n % 2 == 1 || n > 8) return std::min(n, 9);
    return n - 1;
}

}  // namespace Game::Behaviours
