#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace palace::realm {

struct Context;

using Handler = std::function<void(Context&)>;

/// Handlers that run in the order in which they were added.
class Hooks {
public:
    void add(Handler hook) { hooks_.push_back(std::move(hook)); }
    void run(Context& context) const {
        for (const Handler& hook : hooks_) hook(context);
    }

private:
    std::vector<Handler> hooks_;
};

/// What the features have taught the game server.
struct Registry {
    struct Command {
        Handler handler;
        Hooks after;
    };
    std::map<std::string, Command, std::less<>> commands;

    /// Sets a role up when it is created.
    Hooks onNewRole;
    /// Then, by chapter: gives what a guide chapter would have, when the role starts with it finished.
    std::map<int, Hooks> onSkippedChapter;
    /// Then, for a veteran only: gives it some of everything.
    Hooks onVeteran;
    /// Then, for a role that starts as one who has paid: a purchase of gold.
    Hooks onPayer;
    /// Then, for a parent only: a child born at the login.
    Hooks onParent;
    /// Resets the daily allowances: last of all for a new role, and before the first command of each later day.
    Hooks onNewDay;
    /// Brings whatever runs on the clock up to now, before every command.
    Hooks onCatchUp;
    /// Adds fields to the login snapshot.
    Hooks onLogin;

    void command(const std::string& code, Handler handler) {
        Handler& slot = commands[code].handler;
        if (slot) throw std::logic_error{"two handlers for command " + code};
        slot = std::move(handler);
    }

    /// Lets a feature follow another's command, as a task that counts levies does.
    void after(const std::string& code, Handler hook) { commands[code].after.add(std::move(hook)); }
};

}  // namespace palace::realm
