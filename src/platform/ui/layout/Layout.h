#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/controls/Button.h"

/// Objects built from a layout file (docs/ui.md), and the means to find them by name; cheap to copy. Whatever goes
/// wrong throws an error that names the file and the widget.
class Layout {
public:
    Layout() = default;
    /// Looks into objects that exist already.
    explicit Layout(SceneObject& root) : m_Root(&root), m_Source(root.name) {}

    /// Builds "ui/<name>.json" as a canvas layer that fills the view.
    static Layout Load(const std::string& name, SceneObject* parent = nullptr);
    /// Builds "ui/pieces/<name>.json" as the parent's last child. `keys` are what a layout would write beside "piece".
    static Layout Piece(const std::string& name, SceneObject& parent, const Json& keys = {});
    /// Builds one node; without a parent it becomes a canvas layer. `source` names it in errors.
    static Layout Build(const Json& node, SceneObject* parent = nullptr, const std::string& source = "layout");

    SceneObject& Root() const { return *m_Root; }
    /// The shallowest object of this name, the root included. "A/B" finds a B below an A; "" is the root.
    SceneObject& Object(std::string_view path) const;
    bool Has(std::string_view path) const { return Find(path) != nullptr; }

    /// The component on the named object or else the first one below it, so a button's name also gives its label.
    template <class T>
    T& Get(std::string_view path = "") const {
        if constexpr (std::same_as<T, SceneObject>) {
            return Object(path);
        } else {
            T* found = Object(path).GetInChildren<T>();
            if (!found) Fail(path, "is not the kind of widget that it is bound to");
            return *found;
        }
    }
    template <class T>
    void Bind(Handle<T>& field, std::string_view path) const {
        field = &Get<T>(path);
    }
    /// Binds "<stem>0", "<stem>1" and so on, as many as there are and at least one.
    template <class T>
    void Bind(std::vector<Handle<T>>& fields, std::string_view stem) const {
        fields.clear();
        do {
            fields.emplace_back(&Get<T>(Numbered(stem, fields.size())));
        } while (Has(Numbered(stem, fields.size())));
    }
    /// The same searches, within the named object.
    Layout Within(std::string_view path) const;

    /// `handler` is a member function of the subscriber, or anything that can be called without arguments.
    template <class T, class Handler>
    Button& OnClick(std::string_view path, T* subscriber, Handler handler) const {
        Button& button = Get<Button>(path);
        button.onClick.Connect(subscriber, std::move(handler));
        return button;
    }

private:
    static std::string Numbered(std::string_view stem, size_t index);
    SceneObject* Find(std::string_view path) const;
    [[noreturn]] void Fail(std::string_view path, std::string_view problem) const;

    Handle<SceneObject> m_Root;
    std::string m_Source;
};
