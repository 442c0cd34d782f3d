/*
 * Holds each reported transaction until it is finished and replays the unfinished ones to every
 * new listener, so a purchase cut off by a relaunch is reported again.
 */
#include "playtest/scripted_store.h"

#include <algorithm>

namespace palace::playtest {

void ScriptedStore::report(StoreTransaction transaction) {
    if (transaction.identifier.empty()) transaction.identifier = std::to_string(++lastIdentifier_);
    unfinished_.push_back(transaction);
    if (listener_) listener_(transaction);
}

void ScriptedStore::init(StoreKind, Listener listener) {
    listener_ = std::move(listener);
    // Walks a copy, because the listener may finish a transaction and so erase from the list.
    for (const StoreTransaction& transaction : std::vector{unfinished_}) listener_(transaction);
}

void ScriptedStore::purchase(const std::vector<std::string>& productIds) {
    purchases_.insert(purchases_.end(), productIds.begin(), productIds.end());
}

void ScriptedStore::finishTransaction(const StoreTransaction& transaction) {
    std::erase_if(unfinished_, [&](const StoreTransaction& kept) { return kept.identifier == transaction.identifier; });
}

}  // namespace palace::playtest
