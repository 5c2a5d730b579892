#pragma once

/// What the game can say about a full-screen advert.
namespace InterstitialsTextValues {
constexpr const char* VideoAdvert = "Video Advert";
constexpr const char* NoContentAvailable = "No Content Available";
constexpr const char* AnErrorHasOccurred = "An Error Has Occurred";
}  // namespace InterstitialsTextValues
