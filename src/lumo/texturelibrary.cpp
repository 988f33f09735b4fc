/*
 * Keeps one vector of texture records. FetchTexture reuses a shared record with the same path
 * string and takes one more reference, or loads a new texture and appends its record.
 * ReleaseTexture finds the record by its texture pointer, drops one reference, and destroys and
 * erases it at zero. Both lookups see shared records only.
 */
#include "lumo/texturelibrary.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace lumo {

namespace {

// Records made unshared are invisible to both lookups.
template <typename Matches>
bool FindSharedRecord(const std::vector<Texture>& textures, Matches matches, int& index) {
    // Linear search where the first match wins. Indices shift after an erase, so they are valid
    // only until the next release.
    const auto found = std::find_if(textures.begin(), textures.end(), [&](const Texture& record) {
        return record.shared && matches(record);
    });
    if (found == textures.end()) {
        return false;
    }
    index = static_cast<int>(found - textures.begin());
    return true;
}

}  // namespace

TextureLibrary* TextureLibrary::GetInstance() {
    static TextureLibrary instance;
    return &instance;
}

TextureLibrary::~TextureLibrary() {
    // Only reports what is left over; nothing is destroyed here.
    for (const Texture& record : textures) {
        printf("~TextureLibrary(): texture '%s' left undeleted :( lrn2cleanup!\n",
               record.path.c_str());
    }
}

SDL_Texture* TextureLibrary::FetchTexture(SDL_Renderer* renderer, const std::string& path,
                                          e_FilterMode filterMode, int* width, int* height,
                                          bool shared) {
    assert(width != nullptr && height != nullptr);
    int index = 0;
    // The first shared request fixes the filter, and later requests of that path get the same
    // texture whatever filter they ask for.
    if (shared && FindTexture(path, index)) {
        Texture& record = textures[index];
        record.referenceCount += 1;
        *width = record.width;
        *height = record.height;
        return record.texture;
    }
    Texture record;
    // LoadSDLTexture ends the process on failure, so a record never holds a null texture.
    record.texture = LoadSDLTexture(renderer, path, filterMode, width, height);
    record.path = path;
    record.shared = shared;
    record.referenceCount = 1;
    record.width = *width;
    record.height = *height;
    textures.push_back(record);
    return record.texture;
}

bool TextureLibrary::ReleaseTexture(SDL_Texture* texture) {
    int index = 0;
    if (!FindTexture(texture, index)) {
        return false;
    }
    Texture& record = textures[index];
    record.referenceCount -= 1;
    // Two sprites of one file give a count of 2: the first release leaves 1 and keeps the texture,
    // and the second destroys it.
    if (record.referenceCount > 0) {
        return true;
    }
    printf("erasing texture: %s\n", record.path.c_str());
    SDL_DestroyTexture(record.texture);
    textures.erase(textures.begin() + index);
    return true;
}

bool TextureLibrary::FindTexture(const std::string& path, int& index) const {
    return FindSharedRecord(
        textures, [&path](const Texture& record) { return record.path == path; }, index);
}

bool TextureLibrary::FindTexture(const SDL_Texture* texture, int& index) const {
    return FindSharedRecord(
        textures, [texture](const Texture& record) { return record.texture == texture; }, index);
}

}  // namespace lumo
