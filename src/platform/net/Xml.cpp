/*
 * Turns XML text into a tree of plain values and back by way of pugixml. Parse lets the library
 * check the text, then Read copies its nodes into elements that own their strings, so the
 * library's document can go. Dump takes the opposite path through Write.
 */
#include "platform/net/Xml.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

constexpr int DeepestNesting = 128;

Xml Read(pugi::xml_node node, int depth) {
    // The root has depth 1, so 128 levels pass and the 129th throws, which bounds the recursion.
    if (depth > DeepestNesting) throw XmlError("the document is nested too deeply");
    Xml element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Read(child, depth + 1));
        } else {
            // Text on both sides of a child element is joined, so the child's place within it is
            // not kept.
            element.text += child.value();
        }
    }
    return element;
}

void Write(const Xml& element, pugi::xml_node parent) {
    if (!element.Exists()) throw XmlError("an element has no name");
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const Xml& child : element.children) Write(child, node);
}

}  // namespace

Xml Xml::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));
    return Read(parsed.document_element(), 1);
}

std::string Xml::Dump() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream output;
    document.save(output, "  ");
    return std::move(output).str();
}

const Xml& Xml::operator[](std::string_view childName) const {
    // It is static because a reference to it is returned. It has no children, so a chained lookup
    // on it ends here again.
    static const Xml missing;
    const auto found = std::ranges::find(children, childName, &Xml::name);
    return found == children.end() ? missing : *found;
}

std::vector<const Xml*> Xml::FindAll(std::string_view elementName) const {
    std::vector<const Xml*> found;
    for (const Xml& child : children) {
        // Adding a child before its descendants gives document order. The pointers lead into this
        // tree and last only while its child lists stay unchanged.
        if (child.name == elementName) found.push_back(&child);
        std::ranges::copy(child.FindAll(elementName), std::back_inserter(found));
    }
    return found;
}

std::string Xml::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return {};
}
