#pragma once

#include <string>
#include <typeinfo>

/// A type's name as it is written in the source, namespaces included.
std::string FullTypeName(const std::type_info& type);
/// The same without its namespaces and enclosing classes.
std::string PlainTypeName(const std::type_info& type);
