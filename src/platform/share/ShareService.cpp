/*
 * Keeps the process's one share service, built on first use and replaceable; after a null is set,
 * the next use builds the platform's again.
 */
#include "platform/share/ShareService.h"

namespace Platform {
namespace {

std::shared_ptr<IShareService>& Slot() {
    static std::shared_ptr<IShareService> service;
    return service;
}

}  // namespace

IShareService& IShareService::Current() {
    if (!Slot()) Slot() = MakePlatformShareService();
    return *Slot();
}

void IShareService::SetCurrent(std::shared_ptr<IShareService> service) {
    Slot() = std::move(service);
}

}  // namespace Platform
