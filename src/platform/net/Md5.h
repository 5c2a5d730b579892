#pragma once

#include <string>
#include <string_view>

/// The MD5 digest as 32 lower-case hexadecimal digits. For checksums that a protocol asks for, not for security.
std::string Md5(std::string_view bytes);
