/*
 * Splits a number into decimal digits and gives each to a flip element, showing only as many
 * elements as needed. SwitchNumber compares the new digit count with the last one to decide which
 * elements to show or hide.
 */
#include "play/MultiDigitCalenderElementBehaviour.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "play/CalenderElementBehaviour.h"

namespace Game::Behaviours {

int MultiDigitCalenderElementBehaviour::DigitCountOf(int number) {
    // Integer arithmetic: a logarithm is undefined for the negative counts a
    // spent budget can reach.
    int digits = 1;
    // 250 becomes 25, then 2, which makes three digits.
    for (long long n = number; n >= 10; n /= 10) ++digits;
    return digits;
}

std::vector<int> MultiDigitCalenderElementBehaviour::GetDigits(int number, int decimals) {
    std::vector<int> digits(static_cast<size_t>(std::max(decimals, 0)), 0);
    long long n = number > 0 ? number : 0;
    // 305 with three decimals gives 5, 0, 3; places beyond the number stay 0.
    for (int& digit : digits) {
        digit = static_cast<int>(n % 10);
        n /= 10;
    }
    return digits;
}

void MultiDigitCalenderElementBehaviour::Initialize() {
    for (const auto& element : _calenderElements)
        if (CalenderElementBehaviour* e = element.Get()) e->gameObject().SetActive(false);
    // With the count at 0, the next SwitchNumber treats every element it needs as newly shown.
    _currentDigitCount = 0;
    _initialized = true;
}

void MultiDigitCalenderElementBehaviour::SwitchNumber(int number, bool updateDirectly) {
    if (!_initialized) Initialize();
    const int available = static_cast<int>(_calenderElements.size());
    // With three elements, 1234 is cut to 4, 3, 2 and reads 234.
    const int count = std::min(DigitCountOf(number), available);
    // New digits are set to 0 directly, so they flip from 0 and not from what they held when
    // hidden. From 99 to 100, element 2 appears at 0 and then turns to 1.
    for (int i = _currentDigitCount; i < count; ++i) {
        if (CalenderElementBehaviour* e = _calenderElements[static_cast<size_t>(i)].Get()) {
            e->gameObject().SetActive(true);
            e->SwitchToNumber(0, true);
        }
    }
    for (int i = count; i < _currentDigitCount; ++i)
        if (CalenderElementBehaviour* e = _calenderElements[static_cast<size_t>(i)].Get())
            e->gameObject().SetActive(false);
    const std::vector<int> digits = GetDigits(number, count);
    for (int i = 0; i < count; ++i)
        if (CalenderElementBehaviour* e = _calenderElements[static_cast<size_t>(i)].Get())
            e->SwitchToNumber(digits[static_cast<size_t>(i)], updateDirectly);
    _currentDigitCount = count;
    _number = number;
}

}  // namespace Game::Behaviours
