#pragma once

namespace Essentials::Utilities {

// A plain object with one process-wide instance, made at the first read with
// T's parameterless constructor (T may keep it private and befriend
// Singleton<T>). The instance is never destroyed during the run: it must stay
// usable from anything that still runs at process exit.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (_instance == nullptr) _instance = new T();
        return *_instance;
    }

    static bool HasInstance() { return _instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Ends the instance so the next read makes a new one; for tests only.
    static void DestroyInstance() {
        T* instance = _instance;
        _instance = nullptr;
        delete instance;
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace Essentials::Utilities
