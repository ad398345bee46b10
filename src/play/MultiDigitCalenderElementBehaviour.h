#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class CalenderElementBehaviour;

// A number on flip digits, element 0 the ones; only as many digits as the
// number needs are shown.
class MultiDigitCalenderElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    std::vector<Platform::Ref<CalenderElementBehaviour>> _calenderElements;
    // ----

    int Number() const { return _number; }
    int DigitCount() const { return _currentDigitCount; }

    // Negative numbers show 0; a number with more digits than there are
    // elements shows its lowest digits.
    void SwitchNumber(int number, bool updateDirectly = false);
    void Initialize();
    // `decimals` digits of number, least significant first; all 0 for number <= 0.
    static std::vector<int> GetDigits(int number, int decimals);
    // 1 for numbers up to 9 (0 and negatives included), else the decimal length.
    static int DigitCountOf(int number);

private:
    int _number = 0;
    int _currentDigitCount = 0;
    bool _initialized = false;
};

}  // namespace Game::Behaviours
