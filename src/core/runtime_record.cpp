/*
 * Builds the state of one login from the build's settings and finds the chosen server in the route
 * list.
 */
#include "core/runtime_record.h"

#include <utility>

namespace palace {

namespace {

const char* channelName(Channel channel) {
    switch (channel) {
        case Channel::MyCard: return "MyCard";
        case Channel::AppStore: return "AppStore";
        case Channel::GooglePlay:
        case Channel::GooglePlayWithMyCard: return "GooglePlay";
    }
    return "";
}

}  // namespace

RuntimeRecord::RuntimeRecord(const Settings& settings)
    : sdkid(settings.sdkid),
      companyChannel(channelName(settings.sdkid)),
      runCompany(settings.runCompany),
      testUrl(settings.testUrl) {}

// `routeId` counts from 1: with three servers, 3 gives `url[2]`, while 0 and 4 give null. The
// pointer leads into `routeData`, so it must not be kept once that is replaced.
const ServerEntry* RuntimeRecord::server() const {
    if (!routeData || routeId < 1 || std::cmp_greater(routeId, routeData->url.size())) return nullptr;
    return &routeData->url[routeId - 1];
}

}  // namespace palace
