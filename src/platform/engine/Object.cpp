#include "platform/engine/Object.h"

namespace Platform {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

Object::Object(const Object&) : _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    if (_refBlock) {
        _refBlock->target = nullptr;
        if (--_refBlock->count == 0) delete _refBlock;
    }
}

detail::RefBlock* Object::AcquireRefBlock() {
    if (!_refBlock) {
        // The object holds one count of its own so the block outlives neither side.
        _refBlock = new detail::RefBlock{this, 1};
    }
    return _refBlock;
}

}  // namespace Platform
