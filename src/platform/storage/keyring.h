#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace palace {

/// The desktop's secret service. A call may wait as long as the service does, on an unlock prompt that nobody has
/// answered yet, so the secure storage makes every call on a thread of its own.
class Keyring {
public:
    /// The attributes that name an item.
    using Item = std::map<std::string, std::string>;

    virtual ~Keyring() = default;

    /// Empty when it holds nothing under the name, or will not tell.
    virtual std::optional<std::string> lookUp(const Item& item) = 0;
    /// False when it refused.
    virtual bool store(const Item& item, const std::string& label, const std::string& secret) = 0;
    virtual void clear(const Item& item) = 0;
    /// Asks the call in progress, if any, to give up. Safe from any thread.
    virtual void cancel() = 0;
};

/// The secret service of the desktop session. Its items are named by the attributes "install" and "name".
std::shared_ptr<Keyring> desktopKeyring();

}  // namespace palace
