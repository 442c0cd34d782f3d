#pragma once

#include "bake/script/parser.h"

namespace palace::bake {

/// Every template, parsed. Once filled, it draws on any number of threads.
class Templates {
public:
    using Step = std::function<void(Scope&)>;

    /// A template file, or one of its `define`s.
    struct Piece {
        std::vector<Binding> parameters;  ///< With their defaults.
        std::vector<Step> steps;
    };

    Templates() = default;
    Templates(const Templates&) = delete;  // Its steps point back at it.
    Templates& operator=(const Templates&) = delete;

    /// `file` is the path under the templates' folder, without ".svg". Its defines are named `file.name`.
    void add(const std::string& file, std::string_view source);

    /// Appends a piece to the scope's drawing. `callerFile` is where short names are looked for first.
    void draw(const Call& call, const Scope& caller, std::string_view callerFile = {}) const;

    /// Defines what the drawing refers to as url(#id) and "kit/defs" has a piece for.
    void addSharedDefinitions(const Scope& scope) const;

private:
    const Piece& find(const std::string& name, std::string_view callerFile) const;

    std::map<std::string, Piece, std::less<>> pieces_;
};

/// Runs `action` for each element of the loop's list, in a scope that names it.
void forEachTurn(const Loop& loop, const Scope& scope, const std::function<void(Scope&)>& action);

}  // namespace palace::bake
