#pragma once

#include <string>

#include "base/json_reader.h"
#include "core/net/form.h"

namespace palace {

// Traffic as JSON text for the simulator's log, with sessions, account ids, passwords and receipts masked.
std::string describeRequest(const Form& data);
std::string describeReply(const JsonReader& reply);

}  // namespace palace
