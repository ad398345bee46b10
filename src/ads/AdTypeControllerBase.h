#pragma once

#include "ads/AdUnitBase.h"
#include "framework/utilities/SingletonBehaviour.h"

namespace Korvanta::Ad {

// The ad unit base of one manager type, reached as T::Instance().
template <class T>
class AdTypeControllerBase : public Essentials::Utilities::SingletonBehaviour<T, AdUnitBase> {
protected:
    AdTypeControllerBase() = default;
};

}  // namespace Korvanta::Ad
