/*
 * Tries the extensions in a fixed order and returns the first image that decodes.
 */
#include "foundation/resources/TextureResource.h"

#include "platform/storage/Resources.h"

std::shared_ptr<const Texture> LoadTextureResource(const std::string& path) {
    for (const std::string extension : {".png", ".jpg", ".svg"}) {
        const auto bytes = Resources::Read(path + extension);
        if (!bytes) continue;
        auto pixels = extension == ".svg" ? Bitmap::FromSvg(*bytes) : Bitmap::Decode(*bytes);
        // A file that cannot be decoded does not end the search; the next extension follows.
        if (pixels) return std::make_shared<Texture>(std::move(*pixels));
    }
    return nullptr;
}
