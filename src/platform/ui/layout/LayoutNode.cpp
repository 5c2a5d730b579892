/*
 * Flattens one node of a layout into a single list of keys and a list of children. The node's own
 * keys go in first, then those of its piece, then those of its styles; a key that is there already
 * is not replaced, so whatever is folded in earlier wins. Entries only point at JSON held
 * elsewhere: in the source, in the node's own copies of pieces or in the style sheet. Reading a
 * key marks it as taken, and the final check relies on those marks.
 */
#include "platform/ui/layout/LayoutNode.h"

#include <map>
#include <ranges>

#include <fmt/format.h>

#include "platform/storage/Resources.h"
#include "platform/ui/layout/Styles.h"

namespace {

// The number of pieces that one node may fold in, one within another, before it counts as endless.
constexpr size_t DeepestPiece = 16;
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

const Json absent;

const Json& PieceNamed(const std::string& name) {
    static std::map<std::string, Json> pieces;
    const auto known = pieces.find(name);
    // The file is read before the map gets its entry, so a failed read leaves nothing behind.
    // References into the map stay valid as it grows.
    return known != pieces.end() ? known->second
                                 : pieces[name] = Resources::ReadJson(fmt::format("ui/pieces/{}.json", name));
}

/// A text that is nothing but a parameter becomes its value, of whatever kind. Unknown names stay, for an inner repeat.
Json SubstituteInText(std::string_view text, const Json& parameters) {
    // With n = 2, "Row$n" gives "Row2" and "$n" alone gives the number 2. "${n}x" gives "2x",
    // where "$nx" would look for a parameter nx. Inserted values are not searched for parameters
    // again.
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
        const bool braced = text.substr(dollar + 1).starts_with('{');
        const size_t start = dollar + 1 + braced;
        const std::string_view name = text.substr(start, text.find_first_not_of(NameCharacters, start) - start);
        const size_t end = std::min(start + name.size() + braced, text.size());
        const Json& value = parameters[name];
        const bool isKnown = value.GetKind() != Json::Kind::Absent;
        if (isKnown && result.empty() && dollar == 0 && end == text.size()) return value;
        result.append(text.substr(0, isKnown ? dollar : end)).append(value.AsText());
        text.remove_prefix(end);
    }
    return result.append(text);
}

Json Substitute(const Json& json, const Json& parameters) {
    if (json.IsText()) return SubstituteInText(json.AsText(), parameters);
    if (json.Size() == 0) return json;
    Json copy;
    for (size_t i = 0; i < json.Size(); ++i) {
        if (json.IsArray()) {
            copy.Append(Substitute(json[i], parameters));
        } else if (json.Keys()[i] != "params") {
            copy.Set(json.Keys()[i], Substitute(json[i], parameters));
        }
    }
    return copy;
}

}  // namespace

LayoutNode::LayoutNode(const Json& json) {
    if (!json.IsObject()) throw std::runtime_error(fmt::format("{} is not a node", json.Dump()));
    Inherit(json);
    while (Has("piece")) FoldInPiece(Remove("piece").AsText());
    // Decided after the pieces, since one of them may have brought the text or the style.
    const bool isUnstyledText = Has("text") && !Has("style");
    FoldInStyles(isUnstyledText ? Json("label") : Remove("style"));
}

std::vector<Json> LayoutNode::Repeated(const Json& json) {
    const Json& repeat = json["repeat"];
    Json pattern = json;
    pattern.Remove("repeat");
    pattern.Remove("step");
    std::vector<Json> copies;
    const int count = repeat.IsArray() ? static_cast<int>(repeat.Size()) : repeat.AsInt();
    for (int i = 0; i < count; ++i) {
        Json parameters = repeat[i];
        // The index overrides an entry "i" or "n" of the item itself. Substitution reaches down
        // into the children, so within a nested repeat these two are already the outer copy's.
        Json& copy = copies.emplace_back(Substitute(pattern, parameters.Set("i", i).Set("n", i + 1)));
        if (!json.Has("step")) continue;
        // Starts from the copy's own "at", after substitution: [10, 0] with a step of [0, -50]
        // puts the third copy at [10, -100].
        const Vec2 at = copy["at"].AsVec2() + json["step"].AsVec2() * static_cast<float>(i);
        copy.Set("at", Json::Array({at.x, at.y}));
    }
    return copies;
}

void LayoutNode::Inherit(const Json& json) {
    for (size_t i = 0; i < json.Keys().size(); ++i) {
        const std::string& key = json.Keys()[i];
        if (key == "children") {
            // Inserting at the front in reverse keeps the order: a node with [c] and a piece with
            // [a, b] has [a, b, c].
            for (const Json& child : json[i].Items() | std::views::reverse)
                m_Children.insert(m_Children.begin(), &child);
        } else if (json[i].Exists() && !Has(key)) {
            m_Entries.push_back({key, &json[i]});
        }
    }
}

void LayoutNode::FoldInPiece(const std::string& name) {
    if (m_Pieces.size() == DeepestPiece)
        throw std::runtime_error(fmt::format("the piece \"{}\" is made of itself", name));
    const Json& piece = PieceNamed(name);
    Json parameters = piece["params"];
    for (const std::string& key : piece["params"].Keys()) {
        // A key that names a parameter becomes its argument and leaves the node. Other keys stay,
        // and override the piece's own.
        if (Has(key)) parameters.Set(key, Remove(key));
    }
    // The deque does not move its elements when one is added at the end, so entries that point
    // into earlier pieces stay valid.
    Inherit(m_Pieces.emplace_back(Substitute(piece, parameters)));
}

void LayoutNode::FoldInStyles(const Json& names) {
    // Last name first, because the earliest to be folded in wins: in ["title", "red"], red
    // overrides title.
    for (const Json& name : names.Items() | std::views::reverse) FoldInStyles(name);
    if (!names.IsText()) return;
    Inherit(Styles::Get("styles", names.AsText()));
    // A style may name a style to build on. It must be removed at once, or it would block the
    // "style" of the next one folded in.
    FoldInStyles(Remove("style"));
}

// Asking does not count as taking: a key that is only asked for is still reported.
bool LayoutNode::Has(std::string_view key) const {
    return std::ranges::find(m_Entries, key, &Entry::key) != m_Entries.end();
}

const Json& LayoutNode::Take(std::string_view key) {
    const auto entry = std::ranges::find(m_Entries, key, &Entry::key);
    if (entry == m_Entries.end()) return absent;
    entry->taken = true;
    return *entry->value;
}

const Json& LayoutNode::Remove(std::string_view key) {
    // The value lives outside the entries, so the reference outlasts the erasure.
    const Json& value = Take(key);
    std::erase_if(m_Entries, [=](const Entry& entry) { return entry.key == key; });
    return value;
}

void LayoutNode::CheckAllTaken() const {
    for (const Entry& entry : m_Entries) {
        if (!entry.taken)
            throw std::runtime_error(fmt::format("the key \"{}\" is unknown or has no meaning here", entry.key));
    }
}
