#pragma once

#include <string>
#include <string_view>

/// The texts that must never be logged or shown, such as access tokens, and the one place that blanks them out of
/// text from outside before it is logged, drawn or cut. A secret is found as it is and in the forms in which it
/// travels: with any of its characters written as a percent-escape or a JSON escape such as "\u0041" (in either case,
/// and behind the backslashes of a text quoted again), and with control characters between them, which the screen
/// leaves out.
namespace Secrets {

constexpr std::string_view Mark = "***";

/// From now on this text is written as Mark wherever a text holds it. Its control characters are left out of it; an
/// empty one is ignored.
void Add(std::string_view secret);
/// Every secret in the text replaced by Mark. Without secrets this is the text as it was, at no cost.
std::string Mask(std::string text);
bool Holds(std::string_view text);

}  // namespace Secrets
