#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

/// One node of a layout with its piece and its styles folded in. It notes which keys are read, so that a misspelt one
/// can be reported. The JSON that it is made from must outlive it.
class LayoutNode {
public:
    explicit LayoutNode(const Json& json);
    LayoutNode(const LayoutNode&) = delete;
    LayoutNode& operator=(const LayoutNode&) = delete;

    /// The copies that a node with "repeat" stands for.
    static std::vector<Json> Repeated(const Json& json);

    bool Has(std::string_view key) const;
    /// Absent when the node lacks the key.
    const Json& Take(std::string_view key);
    /// The piece's own come first.
    const std::vector<const Json*>& Children() const { return m_Children; }
    /// Throws for a key that has not been taken.
    void CheckAllTaken() const;

private:
    struct Entry {
        std::string_view key;
        const Json* value;
        bool taken = false;
    };

    /// Adds the keys that it lacks so far.
    void Inherit(const Json& json);
    const Json& Remove(std::string_view key);
    void FoldInPiece(const std::string& name);
    void FoldInStyles(const Json& names);

    std::vector<Entry> m_Entries;
    std::vector<const Json*> m_Children;
    std::deque<Json> m_Pieces;
};
