#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Essentials::PoolSystem {

// Common base of every pool, so pools of different kinds share one table.
// (C++ cannot give a class and a class template one name, hence "Base".)
class PoolBase {
public:
    virtual ~PoolBase() = default;
};

// Plain objects made up front and reused in first-in order. The pool owns
// every object it made; callers borrow them between GetObject and
// ReturnObjectToPool and must not keep them past the pool's life.
template <typename TType>
class Pool : public PoolBase {
public:
    using Initializer = std::function<void(TType&)>;

    explicit Pool(int initialObjectCount = 1, Initializer initializer = {})
        : _initializer(std::move(initializer)) {
        for (int i = 0; i < initialObjectCount; ++i) _deactiveObjects.push_back(Make());
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    TType* GetObject() {
        if (_deactiveObjects.empty()) _deactiveObjects.push_back(Make());
        TType* obj = _deactiveObjects.front();
        _deactiveObjects.erase(_deactiveObjects.begin());
        _activeObjects.push_back(obj);
        return obj;
    }

    // Only a handed-out object goes back. A second return of the same object
    // is ignored, since listing it twice would hand it to two borrowers at
    // once; an object this pool did not make is not adopted (it cannot own it).
    void ReturnObjectToPool(TType* obj) {
        auto active = std::find(_activeObjects.begin(), _activeObjects.end(), obj);
        if (active == _activeObjects.end()) return;
        _activeObjects.erase(active);
        _deactiveObjects.push_back(obj);
    }

    // Handed out, in hand-out order.
    const std::vector<TType*>& ActiveObjects() const { return _activeObjects; }
    // Ready for reuse, first-in first.
    const std::vector<TType*>& DeactiveObjects() const { return _deactiveObjects; }

private:
    TType* Make() {
        _objects.push_back(std::make_unique<TType>());
        TType* obj = _objects.back().get();
        if (_initializer) _initializer(*obj);
        return obj;
    }

    Initializer _initializer;
    std::vector<TType*> _activeObjects;
    std::vector<TType*> _deactiveObjects;
    std::vector<std::unique_ptr<TType>> _objects;
};

}  // namespace Essentials::PoolSystem
