#pragma once

#include <string>

#include "framework/utilities/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"

namespace Essentials::Utilities {

// Base of app-wide scene components reached through T::Instance(). Nothing is
// registered at creation and duplicates are not destroyed: Instance() finds
// the first T on an active object of the loaded scenes and keeps a weak
// handle to it until that component is destroyed. Base is the engine
// component class to derive from (Platform::Clonable<T> for copyable ones).
template <typename T, typename Base = Platform::Component>
class SingletonBehaviour : public Base {
public:
    // The scene's T, or null after the line "There is no <T> in scene"; the
    // search and the line repeat on every read while there is none.
    static T* Instance() {
        if (!_instance) {
            // Assigned only when found: a handle is emptied with Reset().
            if (T* found = Platform::FindObjectOfType<T>())
                _instance = found;
            else
                _instance.Reset();
        }
        if (!_instance) Platform::Log::Info("There is no " + SimpleTypeName<T>() + " in scene");
        return _instance.Get();
    }

protected:
    SingletonBehaviour() = default;

private:
    static inline Platform::Ref<T> _instance;
};

}  // namespace Essentials::Utilities
