/*
 * Both conditions must hold for "qvt"; an AppStore channel gives "91" whatever its sdkid.
 */
#include "core/edition.h"

#include "core/runtime_record.h"

namespace palace {

std::string_view getSdkName(const RuntimeRecord& rt) {
    const bool soldOutsideTheStores = rt.companyChannel != "AppStore" && rt.sdkid <= Channel::MyCard;
    return soldOutsideTheStores ? "qvt" : "91";
}

}  // namespace palace
