/*
 * Ties a transaction's begin and end to a scope.
 */
#include "platform/store/PreferenceStore.h"

#include <exception>

namespace Platform {

PreferenceStore::Transaction::Transaction(PreferenceStore& store)
    : _store(store), _exceptions(std::uncaught_exceptions()) {
    _store.BeginTransaction();
}

PreferenceStore::Transaction::~Transaction() {
    // If one exception was already unwinding at the start, 1 > 1 is false and this scope abandons
    // nothing.
    _store.EndTransaction(std::uncaught_exceptions() > _exceptions);
}

}  // namespace Platform
