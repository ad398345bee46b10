#include "platform/device/Connectivity.h"

#include <arpa/nameser.h>
#include <netdb.h>
#include <resolv.h>

#include <array>

namespace Platform {

bool Connectivity::ResolverAnswers() {
    struct __res_state state {};
    if (res_ninit(&state) != 0) return false;
    // One quick try per server: a resolver that does not answer within a
    // second is as good as none for a player waiting on a button.
    state.retrans = 1;
    state.retry = 1;
    std::array<unsigned char, NS_PACKETSZ> answer{};
    const int length = res_nquery(&state, ".", ns_c_in, ns_t_soa, answer.data(), answer.size());
    const int error = state.res_h_errno;
    res_nclose(&state);
    // No such name or no such record: the resolver did answer.
    return length >= 0 || error == HOST_NOT_FOUND || error == NO_DATA;
}

}  // namespace Platform
