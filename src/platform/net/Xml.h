#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML element. Reading is forgiving: a missing child is an element without a name, a missing attribute is empty.
struct Xml {
    std::string name;
    /// The text and character data directly inside it.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;

    /// The document's root element. Throws an XmlError that says where the text goes wrong. Entities that the document
    /// defines are not expanded, and nothing outside it is read.
    static Xml Parse(std::string_view document);
    /// A whole document in UTF-8, with this as its root.
    std::string Dump() const;

    bool Exists() const { return !name.empty(); }
    /// The first child of this name.
    const Xml& operator[](std::string_view childName) const;
    /// Every element of this name below it, at any depth, in document order.
    std::vector<const Xml*> FindAll(std::string_view elementName) const;
    std::string Attribute(std::string_view attributeName) const;

    bool operator==(const Xml&) const = default;
};
